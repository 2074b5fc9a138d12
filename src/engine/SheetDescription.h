#pragma once
// The geometry of one packed image: what an image sheet needs to cut it into frames.
// Plain data, shared by the engine's image sheets and the game's atlas descriptors.

#include <optional>
#include <vector>

namespace engine {

struct FrameRecord {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Present together on a trimmed frame: where the stored rectangle sits inside the
    // untrimmed frame, and the untrimmed frame's size.
    std::optional<int> sourceX;
    std::optional<int> sourceY;
    std::optional<int> sourceWidth;
    std::optional<int> sourceHeight;

    bool trimmed() const { return sourceWidth.has_value(); }
    int drawnWidth() const { return sourceWidth.value_or(width); }
    int drawnHeight() const { return sourceHeight.value_or(height); }
};

// Frame k is frames[k - 1]; lengths are pixels of the base-size image.
struct SheetDescription {
    std::vector<FrameRecord> frames;
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
};

}  // namespace engine
