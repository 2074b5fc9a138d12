// The game's image decoder: PNG files of every layout SDL_image writes give the pixels
// SDL_image reads from them; other formats still decode; a damaged or foreign file gives
// nothing and says why, naming the file.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "engine/sdl/ImageFiles.h"

namespace windowtest {
namespace {

using engine::sdl::SurfacePtr;

// A picture with neighbouring pixels all different, in the given layout.
SurfacePtr pattern(Uint32 format) {
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const auto alpha = static_cast<std::uint8_t>(255 - (x * 7 + y * 3) % 256);
            row[x] = SDL_MapRGBA(rgba->format, static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                 static_cast<std::uint8_t>((x ^ y) * 5), alpha);
        }
    }
    if (format == SDL_PIXELFORMAT_RGBA32) return rgba;
    if (format == SDL_PIXELFORMAT_INDEX8) {
        SurfacePtr indexed(SDL_CreateRGBSurfaceWithFormat(0, rgba->w, rgba->h, 8, SDL_PIXELFORMAT_INDEX8));
        SDL_Color colours[16];
        for (int i = 0; i < 16; ++i) {
            colours[i] = SDL_Color{static_cast<Uint8>(i * 16), static_cast<Uint8>(255 - i * 16), static_cast<Uint8>(i * 5), 255};
        }
        SDL_SetPaletteColors(indexed->format->palette, colours, 0, 16);
        for (int y = 0; y < indexed->h; ++y) {
            for (int x = 0; x < indexed->w; ++x) {
                static_cast<Uint8*>(indexed->pixels)[y * indexed->pitch + x] = static_cast<Uint8>((x + 3 * y) % 16);
            }
        }
        return indexed;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(rgba.get(), format, 0));
}

// Pixels as RGBA bytes, whatever the surface's layout.
std::vector<std::uint8_t> rgbaBytes(SDL_Surface& surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        bytes.insert(bytes.end(), row, row + rgba->w * 4);
    }
    return bytes;
}

struct Layout {
    const char* name;
    Uint32 format;
};

class ImageDecodeTest : public ::testing::TestWithParam<Layout> {
protected:
    ScratchFolder dir_{"decode"};
};

TEST_P(ImageDecodeTest, APngGivesThePixelsSdlImageReads) {
    const std::filesystem::path file = dir_.path() / "picture.png";
    SurfacePtr written = pattern(GetParam().format);
    ASSERT_TRUE(written) << SDL_GetError();
    ASSERT_EQ(IMG_SavePNG(written.get(), file.string().c_str()), 0) << IMG_GetError();

    SurfacePtr ours = engine::sdl::decodeImage(file);
    SurfacePtr theirs(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(ours) << SDL_GetError();
    ASSERT_TRUE(theirs) << IMG_GetError();
    EXPECT_EQ(ours->w, theirs->w);
    EXPECT_EQ(ours->h, theirs->h);
    EXPECT_EQ(SDL_BYTESPERPIXEL(ours->format->format), 4) << "a texture is made of four-byte pixels";
    EXPECT_EQ(rgbaBytes(*ours), rgbaBytes(*theirs));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ImageDecodeTest,
                         ::testing::Values(Layout{"rgba", SDL_PIXELFORMAT_RGBA32}, Layout{"rgb", SDL_PIXELFORMAT_RGB24},
                                           Layout{"palette", SDL_PIXELFORMAT_INDEX8}),
                         [](const ::testing::TestParamInfo<Layout>& param) { return std::string(param.param.name); });

TEST(ImageDecodeOtherFiles, AJpegStillDecodes) {
    ScratchFolder dir("decode");
    const std::filesystem::path file = dir.path() / "photo.jpg";
    SurfacePtr written = pattern(SDL_PIXELFORMAT_RGB24);
    ASSERT_EQ(IMG_SaveJPG(written.get(), file.string().c_str(), 90), 0) << IMG_GetError();
    SurfacePtr decoded = engine::sdl::decodeImage(file);
    ASSERT_TRUE(decoded) << SDL_GetError();
    EXPECT_EQ(decoded->w, 37);
    EXPECT_EQ(SDL_BYTESPERPIXEL(decoded->format->format), 4);
}

TEST(ImageDecodeOtherFiles, ADamagedOrForeignFileGivesNothingAndSaysWhy) {
    ScratchFolder dir("decode");
    const std::filesystem::path good = dir.path() / "good.png";
    writeSolidPng(good, 40, 40, Rgb{10, 200, 30});
    std::ifstream in(good, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    struct Damage {
        const char* name;
        std::string bytes;
    };
    std::string flipped = whole;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
    const std::vector<Damage> damages = {
        {"cut_short.png", whole.substr(0, whole.size() / 2)},
        {"header_only.png", whole.substr(0, 40)},
        {"bit_flipped.png", flipped},
        {"not_a_picture.png", "just some words, not a picture at all"},
        {"empty.png", ""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::filesystem::path file = dir.path() / damage.name;
        std::ofstream(file, std::ios::binary) << damage.bytes;
        SDL_ClearError();
        EXPECT_FALSE(engine::sdl::decodeImage(file));
        EXPECT_STRNE(SDL_GetError(), "");
    }
    SDL_ClearError();
    EXPECT_FALSE(engine::sdl::decodeImage(dir.path() / "missing.png"));
    EXPECT_NE(std::string(SDL_GetError()).find("missing.png"), std::string::npos) << SDL_GetError();
}

}  // namespace
}  // namespace windowtest
