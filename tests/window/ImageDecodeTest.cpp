// The game's image decoder: PNG files of every layout SDL_image writes give the pixels
// SDL_image reads from them; other formats still decode; a PNG cut short gives the rows
// before the cut, the rest transparent; a damaged or foreign file gives nothing and says
// why, naming the file.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <zlib.h>

#include "Fixtures.h"
#include "engine/sdl/ImageFiles.h"

namespace windowtest {
namespace {

using engine::sdl::SurfacePtr;

// A picture with neighbouring pixels all different, in the given layout.
SurfacePtr pattern(Uint32 format) {
    // The odd sides matter: SDL pads rows to four bytes, so at 37 pixels an RGB row takes 111
    // bytes in a pitch of 112 and a palette row 37 in 40. Code that mistakes width for pitch then
    // skews the picture.
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            // Alpha runs through the whole range: 255 at the top left, down to 0 at x 36, y 1 (252
            // + 3), and then wraps back up. Fully and partly transparent pixels are therefore both
            // covered.
            const auto alpha = static_cast<std::uint8_t>(255 - (x * 7 + y * 3) % 256);
            // Red and green stay within a byte (at most 252 and 242). Blue may wrap, as at x 35, y
            // 20, where 55 * 5 = 275 is stored as 19; the cast makes that well defined.
            row[x] = SDL_MapRGBA(rgba->format, static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                 static_cast<std::uint8_t>((x ^ y) * 5), alpha);
        }
    }
    if (format == SDL_PIXELFORMAT_RGBA32) return rgba;
    // The indices are written directly instead of being converted from the RGBA picture, so the
    // colours in use are exactly the sixteen set here.
    if (format == SDL_PIXELFORMAT_INDEX8) {
        SurfacePtr indexed(SDL_CreateRGBSurfaceWithFormat(0, rgba->w, rgba->h, 8, SDL_PIXELFORMAT_INDEX8));
        SDL_Color colours[16];
        for (int i = 0; i < 16; ++i) {
            colours[i] = SDL_Color{static_cast<Uint8>(i * 16), static_cast<Uint8>(255 - i * 16), static_cast<Uint8>(i * 5), 255};
        }
        SDL_SetPaletteColors(indexed->format->palette, colours, 0, 16);
        for (int y = 0; y < indexed->h; ++y) {
            for (int x = 0; x < indexed->w; ++x) {
                // One byte a pixel. A step right changes the index by 1 and a step down by 3,
                // modulo 16, so neighbours differ here too, and no index reaches past the sixteen
                // colours set.
                static_cast<Uint8*>(indexed->pixels)[y * indexed->pitch + x] = static_cast<Uint8>((x + 3 * y) % 16);
            }
        }
        return indexed;
    }
    // RGB24 has no room for alpha, so the varying alpha above is dropped here. A failed conversion
    // comes back as null.
    return SurfacePtr(SDL_ConvertSurfaceFormat(rgba.get(), format, 0));
}

// Pixels as RGBA bytes, whatever the surface's layout.
std::vector<std::uint8_t> rgbaBytes(SDL_Surface& surface) {
    // RGBA32 means the bytes R, G, B, A in that order on any machine, which lets two surfaces of
    // different layouts be compared byte by byte. The conversion makes a new surface and leaves
    // the argument as it was.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // Copies the pixels only, not the padding up to the pitch, whose content is undefined and
        // would make equal pictures compare unequal.
        bytes.insert(bytes.end(), row, row + rgba->w * 4);
    }
    return bytes;
}

// One parameter of the suite. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct Layout {
    const char* name;
    Uint32 format;
};

class ImageDecodeTest : public ::testing::TestWithParam<Layout> {
protected:
    ScratchFolder dir_{"decode"};
};

// The reference is what SDL_image reads back from the same file, not the pattern itself, so only
// the decoding is under test and not what saving did to the pixels.
TEST_P(ImageDecodeTest, APngGivesThePixelsSdlImageReads) {
    const std::filesystem::path file = dir_.path() / "picture.png";
    SurfacePtr written = pattern(GetParam().format);
    ASSERT_TRUE(written) << SDL_GetError();
    ASSERT_EQ(IMG_SavePNG(written.get(), file.string().c_str()), 0) << IMG_GetError();

    SurfacePtr ours = engine::sdl::decodeImage(file);
    SurfacePtr theirs(IMG_Load(file.string().c_str()));
    // These checks end the test on null, since everything after them dereferences both surfaces.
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

// JPEG is lossy, so the pixels cannot be compared with the pattern. The width and the four-byte
// layout show that the file was decoded and widened from three bytes.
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

// Appends one PNG chunk: length, type, data, checksum. That is 12 bytes around the data, a figure
// the cuts in the test below rely on.
void putChunk(std::string& png, const char* type, const std::string& data) {
    const auto putBig = [&png](std::uint32_t value) {
        // Most significant byte first, as PNG wants its numbers: 512 becomes 00 00 02 00.
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((value >> shift) & 0xFF));
    };
    // The length counts the data alone, while the checksum further down covers the type as well as
    // the data.
    putBig(static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    putBig(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// An RGBA PNG of `surface` whose pixel data is spread over many small IDAT chunks, as large
// pictures are: a cut leaves whole chunks before it.
std::string pngInSmallChunks(SDL_Surface& surface) {
    // The unpacked stream: each row is one filter byte and then its pixels. For a picture 40 wide
    // and 120 high that is 161 bytes a row, 19320 in all.
    std::string raw;
    for (int y = 0; y < surface.h; ++y) {
        raw.push_back('\0');  // no filter
        // Takes the pixels as they lie in memory, so the surface must already be RGBA32.
        raw.append(static_cast<const char*>(surface.pixels) + y * surface.pitch, static_cast<std::size_t>(surface.w) * 4);
    }
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(raw.size())));
    // Goes in as the room available and comes out as the bytes really written, so the loop below
    // stops at packedSize and not at packed.size().
    uLongf packedSize = static_cast<uLongf>(packed.size());
    // Level 0 stores without compressing. The rows then lie in the file in order and at their full
    // size, so the length of a cut file tells roughly how many rows it holds.
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 0);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    for (const int side : {surface.w, surface.h}) {
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<char>((side >> shift) & 0xFF));
    }
    // The explicit length is needed because the text holds zero bytes, at the first of which a
    // plain literal would end. With the two sides before it the header data comes to 13 bytes.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, not interlaced
    putChunk(png, "IHDR", header);
    constexpr std::size_t chunkSize = 512;
    for (std::size_t at = 0; at < packedSize; at += chunkSize) {
        putChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()) + at,
                                          std::min<std::size_t>(chunkSize, packedSize - at)));
    }
    putChunk(png, "IEND", "");
    return png;
}

TEST(ImageDecodeOtherFiles, APngCutShortGivesTheRowsBeforeTheCutAndTheRestTransparent) {
    ScratchFolder dir("decode");
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 40, 120, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
        // Here x counts bytes, not pixels, so every fourth one is alpha and set to 255. A
        // transparent row in the result therefore cannot come from the picture.
        for (int x = 0; x < picture->w * 4; ++x) row[x] = static_cast<std::uint8_t>(x % 4 == 3 ? 255 : (x * 3 + y * 7) % 251);
    }
    const std::string whole = pngInSmallChunks(*picture);
    const std::vector<std::uint8_t> expected = rgbaBytes(*picture);
    const std::size_t rowBytes = static_cast<std::size_t>(picture->w) * 4;
    struct Cut {
        const char* name;
        std::size_t bytes;
        bool someRows;  // whether any row is before the cut
    };
    std::map<std::string, std::size_t> rowsShown;
    // The last 12 bytes are the empty IEND chunk, so losing them costs no row. The 33 bytes are
    // the signature (8) and the whole IHDR chunk (12 + 13): the size is known, but no pixel is. A
    // third of the file has room for roughly 40 of the 120 rows.
    for (const Cut& cut : {Cut{"whole", whole.size(), true}, Cut{"without its end", whole.size() - 12, true},
                           Cut{"at a third", whole.size() / 3, true}, Cut{"at two thirds", whole.size() * 2 / 3, true},
                           Cut{"after the header", 33, false}}) {
        SCOPED_TRACE(cut.name);
        const std::filesystem::path file = dir.path() / "cut.png";
        // The same file is overwritten for every cut. The stream is a temporary, so it is closed
        // and flushed at the end of this statement, before the decoder opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, cut.bytes);
        SurfacePtr decoded = engine::sdl::decodeImage(file);
        ASSERT_TRUE(decoded) << SDL_GetError();
        ASSERT_EQ(decoded->w, picture->w);
        ASSERT_EQ(decoded->h, picture->h);
        const std::vector<std::uint8_t> got = rgbaBytes(*decoded);
        // Rows as the picture has them, then (past at most one row the cut fell inside)
        // transparent ones to the bottom.
        std::size_t rowsAsDrawn = 0;
        // Counts the matching rows from the top down to the first that differs. The bound is
        // tested first, so a complete picture does not compare past its end.
        while (rowsAsDrawn < static_cast<std::size_t>(picture->h) &&
               std::equal(got.begin() + static_cast<long>(rowsAsDrawn * rowBytes),
                          got.begin() + static_cast<long>((rowsAsDrawn + 1) * rowBytes),
                          expected.begin() + static_cast<long>(rowsAsDrawn * rowBytes))) {
            ++rowsAsDrawn;
        }
        const bool all = cut.bytes >= whole.size() - 12;
        if (all) {
            EXPECT_EQ(rowsAsDrawn, static_cast<std::size_t>(picture->h));
        } else {
            EXPECT_LT(rowsAsDrawn, static_cast<std::size_t>(picture->h));
            EXPECT_EQ(rowsAsDrawn > 0, cut.someRows) << rowsAsDrawn << " rows";
            // Starts one row further on, because the row at rowsAsDrawn may be half filled. Only
            // the alpha bytes, at offsets 3, 7, 11 and so on, are looked at.
            for (std::size_t y = rowsAsDrawn + 1; y < static_cast<std::size_t>(picture->h); ++y) {
                for (std::size_t x = 3; x < rowBytes; x += 4) {
                    ASSERT_EQ(got[y * rowBytes + x], 0) << "row " << y << " is not transparent";
                }
            }
        }
        rowsShown[cut.name] = rowsAsDrawn;
    }
    EXPECT_LT(rowsShown["at a third"], rowsShown["at two thirds"]) << "the more of the file, the more rows";
}

TEST(ImageDecodeOtherFiles, ADamagedOrForeignFileGivesNothingAndSaysWhy) {
    ScratchFolder dir("decode");
    const std::filesystem::path good = dir.path() / "good.png";
    writeSolidPng(good, 40, 40, Rgb{10, 200, 30});
    std::ifstream in(good, std::ios::binary);
    // The extra parentheses round the first iterator keep the line from being parsed as a function
    // declaration.
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    struct Damage {
        const char* name;
        std::string bytes;
    };
    std::string flipped = whole;
    // XOR with a value other than zero is certain to change the byte, whatever it was.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
    // Twenty bytes end inside IHDR, just after the width, so not even the size is known. That
    // separates this case from the 33-byte cut above, which still gives a picture.
    const std::vector<Damage> damages = {
        {"cut_inside_its_header.png", whole.substr(0, 20)},
        {"bit_flipped.png", flipped},
        {"not_a_picture.png", "just some words, not a picture at all"},
        {"empty.png", ""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::filesystem::path file = dir.path() / damage.name;
        std::ofstream(file, std::ios::binary) << damage.bytes;
        // SDL keeps its last error until it is cleared, so without this a message from an earlier
        // case would pass for this one's.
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
