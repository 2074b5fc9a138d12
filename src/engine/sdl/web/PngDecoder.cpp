#include "engine/sdl/PngDecoder.h"

#include <SDL_image.h>

namespace engine::sdl {

SurfacePtr decodePng(const std::vector<unsigned char>& bytes, const std::filesystem::path& path) {
    (void)path;  // SDL_image names no file in its errors
    return SurfacePtr(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
}

}  // namespace engine::sdl
