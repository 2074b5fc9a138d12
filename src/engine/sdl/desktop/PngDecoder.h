#pragma once
// The desktop's PNG decoder, on libspng. Safe on any thread.
//
// Provides straight 8-bit RGBA whatever the file holds (a transparent colour applied), the
// layout SDL_image gives such files; a file cut short inside its pixel data gives the rows
// decoded before the cut, the rest transparent; a file claiming more than largestPngSide
// pixels a side is refused before any memory is taken for it.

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
