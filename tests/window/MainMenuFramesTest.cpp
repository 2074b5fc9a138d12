// The main menu's switches and crosses ship as images of their own: each file, at base size
// and as "@2x", decoded as the game decodes it, holds exactly the pixels of its frame's
// rectangle in the interface sheet, which the match and the tutorial draw from.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "atlases/Atlases.h"
#include "engine/sdl/ImageFiles.h"
#include "game/ImageNames.h"

namespace windowtest {
namespace {

using engine::sdl::SurfacePtr;

const std::filesystem::path assetDir{BOXING_ASSET_DIR};

std::string doubled(const std::string& name) {
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

// The RGBA bytes of a rectangle of a decoded picture; empty when it lies outside.
std::vector<std::uint8_t> rgbaOf(SDL_Surface& picture, int x, int y, int w, int h) {
    if (x < 0 || y < 0 || x + w > picture.w || y + h > picture.h) return {};
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
    std::vector<std::uint8_t> bytes;
    for (int row = y; row < y + h; ++row) {
        const auto* start = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch + x * 4;
        bytes.insert(bytes.end(), start, start + w * 4);
    }
    return bytes;
}

TEST(MainMenuFrames, EachFileHoldsThePixelsOfItsSheetFrameAtBothScales) {
    const atlases::SheetInfo& ui = atlases::atlas("sprites.uispritesheet");
    for (const int scale : {1, 2}) {
        const std::string sheetName =
            scale == 1 ? std::string(boxing::interfaceSheetImage) : doubled(boxing::interfaceSheetImage);
        SurfacePtr sheet = engine::sdl::decodeImage(assetDir / sheetName);
        ASSERT_TRUE(sheet) << sheetName << ": " << SDL_GetError();
        for (const char* frameName : {"soundbutton", "soundbuttonpressed", "musicbutton", "musicbuttonpressed",
                                      "redcross"}) {
            const std::string file = std::string(frameName) + ".png";
            const std::string name = scale == 1 ? file : doubled(file);
            SCOPED_TRACE(name);
            const engine::FrameRecord* frame = ui.frame(frameName);
            ASSERT_NE(frame, nullptr);
            ASSERT_FALSE(frame->trimmed()) << "the file stands for the whole frame";
            SurfacePtr alone = engine::sdl::decodeImage(assetDir / name);
            ASSERT_TRUE(alone) << SDL_GetError();
            ASSERT_EQ(alone->w, frame->width * scale);
            ASSERT_EQ(alone->h, frame->height * scale);
            const std::vector<std::uint8_t> inSheet = rgbaOf(*sheet, frame->x * scale, frame->y * scale,
                                                             frame->width * scale, frame->height * scale);
            ASSERT_FALSE(inSheet.empty());
            EXPECT_TRUE(rgbaOf(*alone, 0, 0, alone->w, alone->h) == inSheet) << "pixels differ from the sheet's";
        }
    }
}

}  // namespace
}  // namespace windowtest
