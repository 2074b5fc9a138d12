#pragma once
// Reads an image's pixel size from its file header (PNG or JPEG) without decoding it: the
// headless backend sizes its images so, and the asset generator checks what it wrote.

#include <filesystem>
#include <optional>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Nothing when the file is missing, unreadable or neither a PNG nor a JPEG.
std::optional<PixelSize> readImageSize(const std::filesystem::path& file);

}  // namespace engine
