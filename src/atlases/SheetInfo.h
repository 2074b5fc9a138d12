#pragma once
// An atlas descriptor: the frames of one packed image and the numbers of its frames by name.
// Frames are numbered from 1 in the ascending byte order of their names, so the order of the
// records is the order of the names, not the order of their places in the image.

#include "engine/SheetDescription.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace atlases {

// One frame as the constant tables write it. A trimmed frame gives the untrimmed size in
// sourceWidth and sourceHeight; an untrimmed frame leaves them 0.
struct FrameEntry {
    std::string_view name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

class SheetInfo {
public:
    // The entries may come in any order; they are numbered by name.
    SheetInfo(std::span<const FrameEntry> entries, int contentWidth, int contentHeight);

    const engine::SheetDescription& getSheet() const { return sheet; }

    // The number of the frame with exactly this name (case-sensitive), or nothing.
    std::optional<int> getFrameIndex(std::string_view name) const;

    int frameCount() const { return static_cast<int>(sheet.frames.size()); }
    // Frame names in frame order: names()[k - 1] is the name of frame k.
    const std::vector<std::string>& names() const { return frameNames; }
    // The record of a named frame, or nullptr when the descriptor has no such frame.
    const engine::FrameRecord* frame(std::string_view name) const;

private:
    engine::SheetDescription sheet;
    std::map<std::string, int, std::less<>> frameIndex;
    std::vector<std::string> frameNames;
};

}  // namespace atlases
