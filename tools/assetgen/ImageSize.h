#pragma once
// Reads the pixel size of a written PNG or JPEG file from its header.

#include <optional>
#include <string>

namespace assetgen {

struct PixelSize {
    int width = 0;
    int height = 0;
};

std::optional<PixelSize> readImageSize(const std::string& path);

}  // namespace assetgen
