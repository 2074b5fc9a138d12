#include "engine/sdl/desktop/PngDecoder.h"

#include <memory>

#include <spng.h>

namespace engine::sdl {

namespace {

struct SpngDeleter {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

}  // namespace

SurfacePtr decodePng(const std::vector<unsigned char>& bytes, const std::filesystem::path& path) {
    // The zlib checksum of the decoded rows is not worked out again (a third of the decode):
    // each chunk's CRC still checks the very bytes those rows are inflated from.
    std::unique_ptr<spng_ctx, SpngDeleter> png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!png) {
        SDL_OutOfMemory();
        return nullptr;
    }
    spng_ihdr header{};
    std::size_t size = 0;
    int error = spng_set_image_limits(png.get(), largestPngSide, largestPngSide);
    if (error == 0) error = spng_set_png_buffer(png.get(), bytes.data(), bytes.size());
    if (error == 0) error = spng_get_ihdr(png.get(), &header);
    if (error == 0) error = spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &size);
    if (error != 0) {
        SDL_SetError("%s: %s", path.string().c_str(), spng_strerror(error));
        return nullptr;
    }
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const std::size_t pitch = static_cast<std::size_t>(surface->pitch);
    if (pitch * static_cast<std::size_t>(height) != size) {
        SDL_SetError("%s: unexpected row layout", path.string().c_str());
        return nullptr;
    }
    // Row by row, so that a file cut short keeps the rows before the cut; what no row
    // reached stays transparent (SDL makes a surface all zeros). Only the end of the bytes
    // is taken as a cut: any other fault (a checksum, a bad filter) refuses the file.
    error = spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    while (error == 0) {
        spng_row_info row{};
        error = spng_get_row_info(png.get(), &row);
        // An interlaced file's passes each fill their own pixels of the row.
        if (error == 0) error = spng_decode_row(png.get(), pixels + static_cast<std::size_t>(row.row_num) * pitch, pitch);
    }
    if (error != SPNG_EOI && error != SPNG_IO_EOF) {
        SDL_SetError("%s: %s", path.string().c_str(), spng_strerror(error));
        return nullptr;
    }
    return surface;
}

}  // namespace engine::sdl
