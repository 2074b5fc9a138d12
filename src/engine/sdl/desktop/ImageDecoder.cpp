// The desktop's image decoder: PNG files through libspng (PngDecoder.h), everything else
// through SDL_image.

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/sdl/ImageFiles.h"
#include "engine/sdl/desktop/PngDecoder.h"

namespace engine::sdl {

namespace {

// SDL_image reads every format; photographs and opaque art come from it as 24-bit pixels,
// which every renderer takes as 32-bit ones: widened here, or SDL would widen them when
// making the texture, on the game thread.
SurfacePtr widenedToFourBytes(SurfacePtr surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        SurfacePtr wide(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0));
        if (wide) return wide;
    }
    return surface;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool hasPngSignature(const std::vector<unsigned char>& bytes) {
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof signature && std::equal(std::begin(signature), std::end(signature), bytes.begin());
}

std::vector<unsigned char> readWhole(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.string().c_str(), "rb"));
    if (!file) return {};
    std::vector<unsigned char> bytes;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(file.get());
    }
    unsigned char block[64 * 1024];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file.get())) > 0;) {
        bytes.insert(bytes.end(), block, block + got);
    }
    if (std::ferror(file.get()) != 0) return {};
    return bytes;
}

}  // namespace

SurfacePtr decodeImage(const std::filesystem::path& path) {
    const std::vector<unsigned char> bytes = readWhole(path);
    if (bytes.empty()) {
        SDL_SetError("cannot read %s", path.string().c_str());
        return nullptr;
    }
    if (hasPngSignature(bytes)) return widenedToFourBytes(decodePng(bytes, path));
    return widenedToFourBytes(SurfacePtr(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

int sdlImageFormats() { return IMG_INIT_PNG | IMG_INIT_JPG; }

}  // namespace engine::sdl
