/*
 * Holds pictures as tightly packed rows of four bytes per pixel, whatever layout the file or SDL
 * uses. Loading converts and copies out of an SDL surface, and saving wraps the same bytes in a
 * surface again. The cache loads pictures on first request and hands out pointers that it keeps
 * owning.
 */
#include "RgbaImage.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace e2e {

// When decoding or conversion fails, the earlier picture stays as it was, since the members change
// only after both have succeeded.
bool RgbaImage::load(const std::filesystem::path& file)
{
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (raw == nullptr) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (rgba == nullptr) return false;
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height_; ++y) {
        // Copied row by row because pitch, the bytes from one surface row to the next, may be
        // larger than width * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4], row,
                    static_cast<std::size_t>(width_) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool RgbaImage::save(const std::filesystem::path& file) const
{
    if (empty()) return false;
    // The surface borrows pixels_ without copying, so freeing it leaves the vector alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void RgbaImage::resize(int width, int height)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // assign, unlike the vector's resize, also clears old pixels: the picture starts as
    // transparent black.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

Rgba RgbaImage::at(int x, int y) const
{
    if (empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a picture 10 wide, (2,1) starts at byte (1 * 10 + 2) * 4 = 48.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Rgba{pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void RgbaImage::set(int x, int y, Rgba colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
    pixels_[i + 3] = colour.a;
}

const RgbaImage* ImageCache::get(const std::string& file)
{
    auto found = images_.find(file);
    if (found == images_.end()) {
        auto image = std::make_unique<RgbaImage>();
        if (!image->load(assets_ / file)) image.reset();
        // A failed load is stored as null too, so an unreadable file is tried only once. Pointers
        // handed out stay valid as long as the cache lives.
        found = images_.emplace(file, std::move(image)).first;
    }
    return found->second.get();
}

}  // namespace e2e
