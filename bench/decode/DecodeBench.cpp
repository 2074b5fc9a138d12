// The interface sheet's decode and the asset folder's size, against the files as they were
// written before (cairo's own PNG writer: libpng's adaptive row filters at zlib level 6),
// side by side in one run. Those files are made again here from the decoded pixels with
// libpng's default filters and level, which is what that writer used.
//
//   SheetDecode/<file>/<decoder>  one decode of "sprites/uispritesheet@2x.png" (2022 x 1900)
//   AssetFolderSize               the folder's bytes now and with every PNG as before

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/ImageFiles.h"
#include "support/Documents.h"

namespace boxing::bench {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

fs::path assets()
{
    if (const char* override = std::getenv("BOXING_ASSETS")) return override;
    return BOXING_ASSET_DIR;
}

Bytes readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Straight RGBA pixels of a PNG file, through libpng's simple reader.
struct Rgba {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    Bytes pixels;
};

Rgba readRgba(const Bytes& file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        throw std::runtime_error(std::string("cannot read a PNG file: ") + image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    Rgba rgba{image.width, image.height, Bytes(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw std::runtime_error(std::string("cannot decode a PNG file: ") + image.message);
    }
    return rgba;
}

void appendBytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
void noFlush(png_structp) {}

// Encodes with libpng's defaults, as the files were written before. Empty on failure.
// Holds nothing that needs destroying between setjmp and the end, since an error jumps back.
bool encodeInto(png_structp png, png_infop info, const Rgba& rgba, Bytes& out)
{
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, rgba.width, rgba.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < rgba.height; ++y) {
        png_write_row(png, rgba.pixels.data() + static_cast<std::size_t>(y) * rgba.width * 4);
    }
    png_write_end(png, nullptr);
    return true;
}

Bytes asWrittenBefore(const Rgba& rgba)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    Bytes out;
    const bool ok = info != nullptr && encodeInto(png, info, rgba, out);
    png_destroy_write_struct(&png, &info);
    if (!ok) throw std::runtime_error("cannot encode a PNG file");
    return out;
}

const std::string sheetName = "sprites/uispritesheet@2x.png";

// The sheet as the game has it now, and as it was written before, both as files.
class SheetFiles {
public:
    SheetFiles() : folder_(documentsFolder("decode"))
    {
        now_ = assets() / sheetName;
        before_ = folder_.path() / "uispritesheet-before.png";
        const Bytes written = asWrittenBefore(readRgba(readFile(now_)));
        std::ofstream(before_, std::ios::binary)
            .write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    }
    const fs::path& now() const { return now_; }
    const fs::path& before() const { return before_; }

private:
    ScratchFolder folder_;
    fs::path now_;
    fs::path before_;
};

const SheetFiles& sheetFiles()
{
    static const SheetFiles files;
    return files;
}

// SDL_image's PNG reader, as the game decoded every PNG before.
engine::sdl::SurfacePtr decodeWithSdlImage(const fs::path& file)
{
    return engine::sdl::SurfacePtr(IMG_Load(file.string().c_str()));
}

enum class SheetFile { before, now };
using Decoder = engine::sdl::SurfacePtr (*)(const fs::path&);

void SheetDecode(benchmark::State& state, SheetFile which, Decoder decode)
{
    fs::path file;
    try {
        file = which == SheetFile::now ? sheetFiles().now() : sheetFiles().before();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    if (!fs::is_regular_file(file)) {
        state.SkipWithError(("no file " + file.string()).c_str());
        return;
    }
    for (auto _ : state) {
        engine::sdl::SurfacePtr surface = decode(file);
        if (!surface) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.counters["file_kib"] = static_cast<double>(fs::file_size(file)) / 1024.0;
}
// Before: the file as it was written, read by SDL_image. Now: the file as written now, read
// as the game reads it (engine::sdl::decodeImage). The other two pairs tell the file's part
// from the decoder's.
BENCHMARK_CAPTURE(SheetDecode, before/sdl_image, SheetFile::before, decodeWithSdlImage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SheetDecode, before/game, SheetFile::before, engine::sdl::decodeImage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SheetDecode, now/sdl_image, SheetFile::now, decodeWithSdlImage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SheetDecode, now/game, SheetFile::now, engine::sdl::decodeImage)->Unit(benchmark::kMillisecond);

void measureFolder(benchmark::State& state, double& now, double& before, double& pngFiles)
{
    for (auto _ : state) {
        now = before = pngFiles = 0;
        for (const auto& entry : fs::recursive_directory_iterator(assets())) {
            if (!entry.is_regular_file()) continue;
            const auto size = static_cast<double>(entry.file_size());
            now += size;
            if (entry.path().extension() != ".png") {
                before += size;
                continue;
            }
            before += static_cast<double>(asWrittenBefore(readRgba(readFile(entry.path()))).size());
            ++pngFiles;
        }
    }
}

// The asset folder's bytes, and what they were with every PNG file written as before.
void AssetFolderSize(benchmark::State& state)
{
    double now = 0;
    double before = 0;
    double pngFiles = 0;
    try {
        measureFolder(state, now, before, pngFiles);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.counters["folder_mib"] = now / (1024.0 * 1024.0);
    state.counters["folder_before_mib"] = before / (1024.0 * 1024.0);
    state.counters["png_files"] = pngFiles;
}
BENCHMARK(AssetFolderSize)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace boxing::bench
