#include "engine/sdl/ImageFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include <SDL_image.h>

#if BOXING_DECODE_PNG_WITH_SPNG
#include <spng.h>
#endif

namespace engine::sdl {

namespace {

// SDL_image reads every format; photographs and opaque art come from it as 24-bit pixels,
// which every renderer takes as 32-bit ones: widened here, or SDL would widen them when
// making the texture, on the game thread.
[[maybe_unused]] SurfacePtr widenedToFourBytes(SurfacePtr surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        SurfacePtr wide(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0));
        if (wide) return wide;
    }
    return surface;
}

#if BOXING_DECODE_PNG_WITH_SPNG

// Larger than any picture of the game; a file claiming more is refused before any memory is
// taken for it.
constexpr std::uint32_t largestSide = 16384;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
struct SpngDeleter {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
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

// libspng: straight 8-bit RGBA whatever the file holds (a transparent colour applied), the
// layout SDL_image gives such files.
SurfacePtr decodePngWithSpng(const std::vector<unsigned char>& bytes, const std::filesystem::path& path) {
    // The zlib checksum of the decoded rows is not worked out again (a third of the decode):
    // each chunk's CRC still checks the very bytes those rows are inflated from.
    std::unique_ptr<spng_ctx, SpngDeleter> png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!png) {
        SDL_OutOfMemory();
        return nullptr;
    }
    spng_ihdr header{};
    std::size_t size = 0;
    int error = spng_set_image_limits(png.get(), largestSide, largestSide);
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
    if (static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(height) != size) {
        SDL_SetError("%s: unexpected row layout", path.string().c_str());
        return nullptr;
    }
    error = spng_decode_image(png.get(), surface->pixels, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (error != 0) {
        SDL_SetError("%s: %s", path.string().c_str(), spng_strerror(error));
        return nullptr;
    }
    return surface;
}

#endif

}  // namespace

std::string suffixedName(const std::string& file, const std::string& suffix) {
    const auto slash = file.find_last_of('/');
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + suffix;
    return file.substr(0, dot) + suffix + file.substr(dot);
}

ImageFile chooseImageFile(const std::filesystem::path& assetDir, const std::string& file, double imageScale,
                          const std::string& suffix, double suffixScale) {
    if (!suffix.empty() && imageScale >= suffixScale) {
        std::error_code ec;
        std::filesystem::path doubled = assetDir / suffixedName(file, suffix);
        if (std::filesystem::is_regular_file(doubled, ec)) return ImageFile{std::move(doubled), 2};
    }
    return ImageFile{assetDir / file, 1};
}

std::vector<ChosenImage> chooseImageFiles(const std::filesystem::path& assetDir, const std::vector<std::string>& files,
                                          double imageScale, const std::string& suffix, double suffixScale) {
    std::vector<ChosenImage> chosen;
    for (const std::string& file : files) {
        ImageFile image = chooseImageFile(assetDir, file, imageScale, suffix, suffixScale);
        const bool seen = std::any_of(chosen.begin(), chosen.end(),
                                      [&image](const ChosenImage& c) { return c.file.path == image.path; });
        if (!seen) chosen.push_back(ChosenImage{file, std::move(image)});
    }
    return chosen;
}

// The one place that picks the decoder: libspng for PNG files where the build has it (the
// desktop), SDL_image for everything else; in the web build the browser, off the main thread.
SurfacePtr decodeImage(const std::filesystem::path& path) {
#if BOXING_DECODE_PNG_WITH_SPNG
    const std::vector<unsigned char> bytes = readWhole(path);
    if (bytes.empty()) {
        SDL_SetError("cannot read %s", path.string().c_str());
        return nullptr;
    }
    if (hasPngSignature(bytes)) return decodePngWithSpng(bytes, path);
    return widenedToFourBytes(SurfacePtr(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
#elif defined(__EMSCRIPTEN__)
    return decodeImageInBrowser(path);
#else
    return widenedToFourBytes(SurfacePtr(IMG_Load(path.string().c_str())));
#endif
}

}  // namespace engine::sdl
