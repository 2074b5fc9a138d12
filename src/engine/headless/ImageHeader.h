#pragma once
// Reads an image's pixel size from its file header (PNG or JPEG) without decoding it.

#include <filesystem>
#include <optional>

namespace engine::headless {

struct PixelSize {
    int width = 0;
    int height = 0;
};

std::optional<PixelSize> readImageSize(const std::filesystem::path& file);

}  // namespace engine::headless
