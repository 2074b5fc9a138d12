// In the browser the page decodes the images itself, off the main thread (web/files.js and
// web/decode-worker.js); the game copies the pixels into a surface here. assetArrived() is
// true for an image once its pixels are waiting; they are handed over once.

#include <emscripten.h>

#include <SDL_image.h>

#include "engine/sdl/ImageFiles.h"

// The size of the waiting pixels of a file; 0 when none wait, -1 when the browser could not
// decode it (its reason in `reason`, `size` bytes at most).
EM_JS(int, ringside_pixels_size, (const char* file, int* width, int* height, char* reason, int size), {
    var held = Module.ringsideAssets.peekPixels(UTF8ToString(file));
    if (!held) return 0;
    if (held.error) {
        stringToUTF8(held.error, reason, size);
        return -1;
    }
    HEAP32[width >> 2] = held.width;
    HEAP32[height >> 2] = held.height;
    return 1;
});
// Copies them, rows `pitch` bytes apart, and lets them go.
EM_JS(void, ringside_take_pixels, (const char* file, unsigned char* to, int pitch), {
    var held = Module.ringsideAssets.takePixels(UTF8ToString(file));
    if (!held || !held.pixels) return;
    var row = held.width * 4;
    if (pitch === row) {
        HEAPU8.set(held.pixels, to);
        return;
    }
    for (var y = 0; y < held.height; ++y) HEAPU8.set(held.pixels.subarray(y * row, (y + 1) * row), to + y * pitch);
});

namespace engine::sdl {

SurfacePtr decodeImage(const std::filesystem::path& path) {
    const std::string file = path.lexically_normal().string();
    int width = 0;
    int height = 0;
    char reason[256] = {};
    const int found = ringside_pixels_size(file.c_str(), &width, &height, reason, sizeof reason);
    if (found < 0) {
        SDL_SetError("%s: %s", file.c_str(), reason);
        return nullptr;
    }
    if (found == 0 || width <= 0 || height <= 0) {
        SDL_SetError("%s: not decoded yet", file.c_str());
        return nullptr;
    }
    // Every pixel is written below: the buffer is not cleared first (a large picture's clearing
    // costs as much as its copy). The surface owns it from here (SDL_FreeSurface frees it).
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    void* pixels = SDL_malloc(pitch * static_cast<std::size_t>(height));
    if (pixels == nullptr) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, static_cast<int>(pitch),
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    ringside_take_pixels(file.c_str(), static_cast<unsigned char*>(surface->pixels), surface->pitch);
    return surface;
}

int sdlImageFormats() { return IMG_INIT_PNG; }

}  // namespace engine::sdl
