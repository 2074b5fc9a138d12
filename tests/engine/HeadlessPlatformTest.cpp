// The headless backend: image sizes from real file headers, "@2x" choice, audio stamped
// with the time of the handler that played it, documents folder lifetime.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

namespace fs = std::filesystem;
using engine::headless::AudioCall;
using engine::headless::Driver;
using engine::headless::HeadlessOptions;
using engine::headless::HeadlessPlatform;

// One row of the table: the file asked for, the scale asked with, and what should come back.
// Width, height and scale are compared only when loaded is set, so failing rows leave them 0.
struct SizeCase {
    std::string title;
    std::string file;
    double imageScale;
    std::string loaded;  // empty: the load fails
    int width, height;
    double scale;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase; without it a failing case is printed as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.title << " (" << c.file << " at scale " << c.imageScale << ")";
}

class ImageSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizes, ComeFromTheFileHeaders) {
    boxing::testkit::ScratchFolder assets{"engine-test"};
    enginetest::writePng(assets.path() / "ring.png", 320, 480);
    enginetest::writePng(assets.path() / "ring@2x.png", 640, 960);
    enginetest::writeJpegHeader(assets.path() / "sprites/papertop.jpg", 380, 150);
    enginetest::writeJpegHeader(assets.path() / "sprites/papertop@2x.jpg", 760, 300);
    enginetest::writeText(assets.path() / "broken.png", "not an image at all");
    HeadlessOptions options;
    options.assetDir = assets.path();
    options.imageScale = GetParam().imageScale;
    HeadlessPlatform platform(options);
    const auto texture = platform.loadTexture(GetParam().file);
    // Both kinds of failure, no file at all and a file that is no image, must look the same to the
    // caller: id -1 and nothing listed as loaded.
    if (GetParam().loaded.empty()) {
        EXPECT_EQ(texture.id, -1);
        EXPECT_TRUE(platform.loadedFiles().empty());
        // A file that could not be read is read again on the next load: once it is a
        // real image, it loads.
        enginetest::writePng(assets.path() / GetParam().file, 12, 34);
        // The same platform is asked again, so a failure remembered from the first load would show
        // here.
        const auto repaired = platform.loadTexture(GetParam().file);
        EXPECT_GE(repaired.id, 0);
        EXPECT_EQ(repaired.pixelWidth, 12);
        // Exactly one entry: the failed attempt before it left none.
        EXPECT_EQ(platform.loadedFiles(), std::vector<std::string>{GetParam().file});
        return;
    }
    EXPECT_GE(texture.id, 0);
    EXPECT_EQ(texture.pixelWidth, GetParam().width);
    EXPECT_EQ(texture.pixelHeight, GetParam().height);
    // The scale belongs to the file chosen, not to the one asked for. Asking at 1.5 gives the
    // double file with scale 2, and 640 / 2 is the same 320 units the plain file has at scale 1.
    EXPECT_DOUBLE_EQ(texture.scale, GetParam().scale);
    EXPECT_EQ(platform.loadedFiles(), std::vector<std::string>{GetParam().loaded});

    // A later visit loads the same file again: the same size and file, listed again.
    platform.releaseTexture(texture);
    const auto again = platform.loadTexture(GetParam().file);
    EXPECT_EQ(again.pixelWidth, texture.pixelWidth);
    EXPECT_EQ(again.pixelHeight, texture.pixelHeight);
    EXPECT_DOUBLE_EQ(again.scale, texture.scale);
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(platform.loadedFiles(), (std::vector<std::string>{GetParam().loaded, GetParam().loaded}));
}

// Titles become test names, so each must be unique and made of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageSizes,
    ::testing::Values(SizeCase{"Png", "ring.png", 1, "ring.png", 320, 480, 1},
                      SizeCase{"PngDoubleAtScaleTwo", "ring.png", 2, "ring@2x.png", 640, 960, 2},
                      SizeCase{"PngDoubleAtOneAndAHalf", "ring.png", 1.5, "ring@2x.png", 640, 960, 2},
                      SizeCase{"JpegInAFolder", "sprites/papertop.jpg", 1, "sprites/papertop.jpg", 380, 150, 1},
                      SizeCase{"JpegDouble", "sprites/papertop.jpg", 2, "sprites/papertop@2x.jpg", 760, 300, 2},
                      SizeCase{"MissingFile", "nothere.png", 1, "", 0, 0, 0},
                      SizeCase{"NotAnImage", "broken.png", 1, "", 0, 0, 0}),
    [](const auto& testCase) { return testCase.param.title; });

TEST(HeadlessAudio, CallsCarryTheTimeOfTheHandlerThatMadeThem) {
    boxing::testkit::ScratchFolder assets{"engine-test"};
    enginetest::writeText(assets.path() / "punch.mp3", "sound");
    HeadlessOptions options;
    options.assetDir = assets.path();
    Driver driver(options);
    auto& audio = driver.engine().audio();
    const auto punch = audio.loadSound("punch.mp3");
    EXPECT_EQ(audio.loadSound("missing.mp3"), -1);
    // Both handlers run inside the single advance to 2000, so a stamp taken when the advance ends
    // would read 2000 instead of 600 and 900.
    driver.engine().scheduler().after(600, [&] { audio.play(punch, 3, 0); });
    driver.engine().scheduler().after(900, [&] { audio.dispose(punch); });
    driver.advance(2000);
    const auto& calls = driver.platform().audioCalls();
    // Stops the test here if calls are missing, since the lines below index entries 2 and 3. The
    // two entries ahead of the play are counted but not looked into.
    ASSERT_EQ(calls.size(), 4U);
    EXPECT_EQ(calls[2].op, "play");
    EXPECT_EQ(calls[2].file, "punch.mp3");
    EXPECT_EQ(calls[2].time, 600);
    EXPECT_EQ(calls[2].channel, 3);
    EXPECT_EQ(calls[3].op, "dispose");
    EXPECT_EQ(calls[3].time, 900);
}

TEST(HeadlessAudio, ASoundLoadsOnEveryVisitAndAMissingOneOnceItIsThere) {
    boxing::testkit::ScratchFolder assets{"engine-test"};
    enginetest::writeText(assets.path() / "punch.mp3", "sound");
    HeadlessOptions options;
    options.assetDir = assets.path();
    HeadlessPlatform platform(options);
    auto& audio = platform.audio();
    const auto first = audio.loadSound("punch.mp3");
    // The first handle is given up before the same file is asked for again; the second load must
    // still return a usable one.
    audio.dispose(first);
    EXPECT_GE(audio.loadSound("punch.mp3"), 0);
    // Fails while the file is absent. The same platform then has to find it once it is written, so
    // a miss must not be remembered.
    EXPECT_EQ(audio.loadStream("bell.mp3"), -1);
    enginetest::writeText(assets.path() / "bell.mp3", "sound");
    EXPECT_GE(audio.loadStream("bell.mp3"), 0);
}

TEST(HeadlessPlatform, OwnTemporaryDocumentsFolderGoesAwayAndAGivenOneStays) {
    // Declared outside the block so the path can still be checked after the platform is destroyed.
    fs::path own;
    {
        HeadlessPlatform platform;
        own = platform.documentsDir();
        // An empty path does not exist either, so without this stop the check after the block
        // could pass for the wrong reason.
        ASSERT_FALSE(own.empty());
        EXPECT_TRUE(fs::is_directory(own));
    }
    EXPECT_FALSE(fs::exists(own));

    boxing::testkit::ScratchFolder given{"engine-test"};
    {
        HeadlessOptions options;
        options.documentsDir = given.path();
        Driver driver(options);
        EXPECT_TRUE(driver.engine().storage().saveJson("myTable.json", nlohmann::json{{"musicOn", false}}));
        EXPECT_EQ(driver.writes(), std::vector<std::string>{"myTable.json"});
        EXPECT_EQ(driver.readSaved("myTable.json"), (nlohmann::json{{"musicOn", false}}));
        EXPECT_TRUE(driver.readSaved("nothing.json").is_null());
    }
    // Checked after the driver has ended but while the scratch folder is still in scope, so only
    // the driver could have removed the file.
    EXPECT_TRUE(fs::exists(given.path() / "myTable.json"));
}

TEST(HeadlessPlatform, TextIsMeasuredPerCharacter) {
    HeadlessPlatform platform;
    const auto size = platform.measureText("Round 1", 20);
    // Seven characters, the space included: 0.55 * 20 * 7 = 77. The height of 24 is 1.2 times the
    // size.
    EXPECT_DOUBLE_EQ(size.width, 0.55 * 20 * 7);
    EXPECT_DOUBLE_EQ(size.height, 24);
    // Counting bytes of the UTF-8 text would give 11 here instead of 5.5.
    EXPECT_DOUBLE_EQ(platform.measureText("é", 10).width, 5.5) << "one character, two bytes";
}

}  // namespace
