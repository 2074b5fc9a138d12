#pragma once
// A decoded picture, 8-bit RGBA, read and written through SDL_image (PNG and JPEG in,
// PNG out): the same decoders the game draws with.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class RgbaImage {
public:
    bool load(const std::filesystem::path& file);
    bool save(const std::filesystem::path& file) const;
    void resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Rgba at(int x, int y) const;  // clamped to the picture
    void set(int x, int y, Rgba colour);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Asset pictures by file name, decoded once.
class ImageCache {
public:
    explicit ImageCache(std::filesystem::path assets) : assets_(std::move(assets)) {}
    const RgbaImage* get(const std::string& file);  // null when it cannot be read

private:
    std::filesystem::path assets_;
    std::map<std::string, std::unique_ptr<RgbaImage>> images_;
};

}  // namespace e2e
