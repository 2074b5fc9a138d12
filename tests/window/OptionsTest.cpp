// The backend's command line and the "@2x" file names.

#include <gtest/gtest.h>

#include "engine/sdl/SdlOptions.h"
#include "engine/sdl/SdlRenderer.h"

namespace windowtest {
namespace {

using engine::sdl::parseOptions;

TEST(Options, WindowSizeScaleFramesAndScreenshot) {
    auto parsed = parseOptions({"--width", "400", "--height", "600", "--scale", "1.5", "--frames", "12",
                                "--screenshot", "/tmp/x.png", "--assets", "/a", "--documents", "/d"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const auto& o = *parsed.options;
    EXPECT_EQ(o.width, 400);
    EXPECT_EQ(o.height, 600);
    EXPECT_DOUBLE_EQ(o.scale, 1.5);
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_EQ(o.maxFrames, 12);
    EXPECT_EQ(o.screenshotOnExit, "/tmp/x.png");
    EXPECT_EQ(o.assetDir, "/a");
    EXPECT_EQ(o.documentsDir, "/d");
}

TEST(Options, DefaultIsTheContentSizeDoubledAndFittedToTheDisplay) {
    auto parsed = parseOptions(std::vector<std::string>{});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->width, 320);
    EXPECT_EQ(parsed.options->height, 480);
    EXPECT_DOUBLE_EQ(parsed.options->scale, 2);
    EXPECT_FALSE(parsed.options->sizeGiven);
    EXPECT_EQ(parsed.options->maxFrames, 0);
}

TEST(Options, WrongArgumentsAreRefusedWithTheUsage) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--width", "400"},          {"--width", "abc", "--height", "3"}, {"--width", "0", "--height", "3"},
        {"--scale", "-1"},           {"--frames", "0"},                   {"--frames"},
        {"--unknown", "1"},          {"--scale", "2x"},
    };
    for (const auto& args : wrong) {
        auto parsed = parseOptions(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_NE(parsed.error.find("usage"), std::string::npos);
        EXPECT_FALSE(parsed.helpAsked);
    }
    auto help = parseOptions({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_TRUE(help.helpAsked);
}

TEST(Options, HighResolutionNames) {
    using engine::sdl::suffixedName;
    EXPECT_EQ(suffixedName("gui.png", "@2x"), "gui@2x.png");
    EXPECT_EQ(suffixedName("sprites/uispritesheet.png", "@2x"), "sprites/uispritesheet@2x.png");
    EXPECT_EQ(suffixedName("ring.v2/back", "@2x"), "ring.v2/back@2x");
}

}  // namespace
}  // namespace windowtest
