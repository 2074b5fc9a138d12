#pragma once
// The built pictures decoded, for checks that look at what a player would see: where a look
// is opaque, and what shows through where one picture lies over another. A look is a whole
// image file or one frame of a packed sheet, at base size or as its "@2x" twin.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace arttest {

// One decoded picture: straight (not premultiplied) 8-bit alpha per pixel.
class Pixels {
public:
    Pixels() = default;
    Pixels(int width, int height) : width_(width), height_(height), alpha_(static_cast<std::size_t>(width * height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // 0 outside the picture.
    int alpha(int x, int y) const;
    void setAlpha(int x, int y, std::uint8_t a) { alpha_[static_cast<std::size_t>(y * width_ + x)] = a; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> alpha_;
};

// A look of the game: `file` alone for an image file, or `frame` of the sheet `file`
// described by the atlas `atlas` ("sprites.uispritesheet", "defended", ...).
struct Look {
    std::string file;
    std::string atlas;
    std::string frame;

    static Look image(std::string file) { return {std::move(file), {}, {}}; }
    static Look sheetFrame(std::string file, std::string atlas, std::string frame) {
        return {std::move(file), std::move(atlas), std::move(frame)};
    }
    std::string describe() const { return frame.empty() ? file : frame; }
};

// The look's pixels at `scale` 1 or 2 (the "@2x" file, frame rectangles doubled). Fails the
// test and gives an empty picture when the file is missing or cannot be decoded.
Pixels decode(const Look& look, int scale);

}  // namespace arttest
