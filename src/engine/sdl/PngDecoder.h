#pragma once
// The PNG decoder the build chose: libspng on the desktop (sdl/desktop/PngDecoder.cpp),
// SDL_image in the browser (sdl/web/PngDecoder.cpp). Safe on any thread.
//
// Provides, on the desktop: straight 8-bit RGBA whatever the file holds (a transparent
// colour applied), the layout SDL_image gives such files; a file cut short inside its
// pixel data gives the rows decoded before the cut, the rest transparent; a file claiming
// more than largestPngSide pixels a side is refused before any memory is taken for it.
// In the browser: what SDL_image gives (24-bit pixels for opaque files); a file cut short
// inside its pixel data is refused.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// Larger than any picture of the game.
inline constexpr std::uint32_t largestPngSide = 16384;

// Decodes `bytes`, the whole of the PNG file at `path` (named in errors). Null on failure,
// with SDL_GetError saying why.
SurfacePtr decodePng(const std::vector<unsigned char>& bytes, const std::filesystem::path& path);

}  // namespace engine::sdl
