// Image sheets (frame numbering, "@2x" scaling, trimmed frames in register) and
// sprites (sequences by the clock, one-shot passes, pause).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

using engine::FrameRecord;
using engine::Look;
using engine::Ms;
using engine::Rect;
using engine::SequenceData;
using engine::SheetDescription;
using engine::headless::Driver;
using engine::headless::DrawCall;
using engine::headless::HeadlessOptions;

// Empty trim values mean that the cut rectangle is the whole frame.
FrameRecord plain(int x, int y, int w, int h) { return FrameRecord{x, y, w, h, {}, {}, {}, {}}; }
// The first four values are the cut on the sheet; sx and sy are its place inside a whole frame of
// sw x sh.
FrameRecord trimmed(int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
    return FrameRecord{x, y, w, h, sx, sy, sw, sh};
}

// A 200 x 100 sheet: frame 1 plain, frames 2 and 3 trimmed poses of one 60 x 60 frame
// (a standing pose and a low one that only fills the bottom rows).
SheetDescription poses() {
    SheetDescription d;
    d.sheetContentWidth = 200;
    d.sheetContentHeight = 100;
    // Frame numbers start at 1, so the first entry is frame 1. Both trimmed poses reach the bottom
    // of their 60 x 60 frame: 10 + 50 = 60 and 48 + 12 = 60.
    d.frames = {plain(2, 2, 50, 40), trimmed(60, 2, 30, 50, 15, 10, 60, 60), trimmed(100, 2, 44, 12, 8, 48, 60, 60)};
    return d;
}

class SheetFixture {
public:
    explicit SheetFixture(double imageScale) {
        enginetest::writePng(assets_.path() / "poses.png", 200, 100);
        // The double file has twice the pixels of "poses.png". "only.png" is given no double, to
        // test falling back to the base file.
        enginetest::writePng(assets_.path() / "poses@2x.png", 400, 200);
        enginetest::writePng(assets_.path() / "only.png", 200, 100);
        HeadlessOptions options;
        options.assetDir = assets_.path();
        options.imageScale = imageScale;
        // Made last, once the images exist and the options are filled in.
        driver = std::make_unique<Driver>(options);
    }
    engine::Engine& engine() { return driver->engine(); }
    // Draws one frame and returns its single draw call. If nothing was drawn, at() throws rather
    // than reading past the end.
    DrawCall drawOnly() {
        engine().render();
        EXPECT_EQ(driver->platform().lastFrame().size(), 1U);
        return driver->platform().lastFrame().at(0);
    }
    std::unique_ptr<Driver> driver;

private:
    boxing::testkit::ScratchFolder assets_{"engine-test"};
};

// The text says which rectangle was wrong, as the source and the destination go through the same
// checks.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_DOUBLE_EQ(actual.x, expected.x) << what;
    EXPECT_DOUBLE_EQ(actual.y, expected.y) << what;
    EXPECT_DOUBLE_EQ(actual.width, expected.width) << what;
    EXPECT_DOUBLE_EQ(actual.height, expected.height) << what;
}

// The source depends on the file chosen, while the destination and the size are in content units
// and stay the same for either file.
struct FrameCase {
    std::string title;
    double imageScale;
    int frame;
    std::string file;
    Rect source;       // texture pixels
    Rect destination;  // content units, object centred on (100, 100)
    // The size the object reports: that of the whole frame, so a trimmed frame gives 60 x 60 and
    // not the size of its cut.
    double width, height;
};
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.title << " (frame " << c.frame << " of " << c.file << ")";
}

class SheetFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SheetFrames, FramesAreCutScaledOntoTheFileAndDrawnInTheirWholeFrame) {
    const auto& c = GetParam();
    SheetFixture f(c.imageScale);
    // The description is always in the base file's units, even when the double file is the one
    // loaded.
    auto sheet = f.engine().display().newImageSheet("poses.png", poses());
    EXPECT_EQ(sheet->frameCount(), 3);
    auto image = f.engine().display().newImage(f.engine().sceneLayer(), Look::fromSheet(sheet, c.frame), 100, 100);
    EXPECT_DOUBLE_EQ(image->size().width, c.width);
    EXPECT_DOUBLE_EQ(image->size().height, c.height);
    const DrawCall call = f.drawOnly();
    EXPECT_EQ(call.file, c.file);
    expectRect(call.source, c.source, "source");
    expectRect(call.destination, c.destination, "destination");
}

// A 60 x 60 frame centred on (100, 100) starts at (70, 70). Frame 2 lies at (15, 10) inside it and
// is drawn at (85, 80); frame 3 lies at (8, 48) and is drawn at (78, 118). On the double file just
// the source doubles: frame 3's 100, 2, 44, 12 becomes 200, 4, 88, 24. Plain frame 1, 50 x 40,
// starts at 100 - 25 = 75 and 100 - 20 = 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetFrames,
    ::testing::Values(
        FrameCase{"PlainFrameAtBaseSize", 1, 1, "poses.png", {2, 2, 50, 40}, {75, 80, 50, 40}, 50, 40},
        FrameCase{"PlainFrameOnDoubleFile", 2, 1, "poses@2x.png", {4, 4, 100, 80}, {75, 80, 50, 40}, 50, 40},
        FrameCase{"TrimmedFrameSitsInsideItsFrame", 1, 2, "poses.png", {60, 2, 30, 50}, {85, 80, 30, 50}, 60, 60},
        FrameCase{"TrimmedFrameOnDoubleFile", 2, 3, "poses@2x.png", {200, 4, 88, 24}, {78, 118, 44, 12}, 60, 60},
        FrameCase{"ScaleBelowOneAndAHalfKeepsTheBaseFile", 1.4, 2, "poses.png", {60, 2, 30, 50}, {85, 80, 30, 50}, 60,
                  60}),
    [](const auto& testCase) { return testCase.param.title; });

TEST(Sheets, DoubleFileIsOnlyTakenWhenItExistsAndWholeImagesKeepTheirBaseSize) {
    SheetFixture f(2);
    auto& display = f.engine().display();
    auto withDouble = display.newImage(f.engine().sceneLayer(), "poses.png", 0, 0);
    auto withoutDouble = display.newImage(f.engine().sceneLayer(), "only.png", 0, 0);
    // The loaded file is 400 pixels wide, but the image keeps the base width of 200, so layouts do
    // not depend on the scale.
    EXPECT_DOUBLE_EQ(withDouble->size().width, 200);
    EXPECT_DOUBLE_EQ(withDouble->size().height, 100);
    EXPECT_DOUBLE_EQ(withoutDouble->size().width, 200);
    // "poses.png" is not in the list: the base file is not loaded when its double is used.
    EXPECT_EQ(f.driver->platform().loadedFiles(), (std::vector<std::string>{"poses@2x.png", "only.png"}));
}

TEST(Sheets, FramesOutsideTheSheetAndMissingFilesGiveEmptyPicturesAndOneLogLine) {
    SheetFixture f(1);
    auto& display = f.engine().display();
    auto sheet = display.newImageSheet("poses.png", poses());
    // Frames run from 1 to 3, so 0 and 4 are the nearest numbers outside on either side. Both give
    // a frame with the texture id -1 instead of failing.
    EXPECT_EQ(sheet->frame(0).texture.id, -1);
    EXPECT_EQ(sheet->frame(4).texture.id, -1);
    auto& log = f.engine().log();
    // Clears what was logged so far, so the count below covers the missing file alone.
    log.clear();
    auto a = display.newImage(f.engine().sceneLayer(), "nothere.png", 10, 10);
    auto b = display.newImage(f.engine().sceneLayer(), "nothere.png", 10, 10);
    auto button = display.newButton(f.engine().sceneLayer(), Look::fromFile("nothere.png"), {}, [] {}, 10, 10);
    // Two images and a button ask for the same missing file, and one line reports it for all
    // three.
    EXPECT_EQ(log.lines().size(), 1U);
    EXPECT_TRUE(log.contains("nothere.png"));
    // The object is still created, with no size, so callers get something they can use and not a
    // null pointer.
    EXPECT_DOUBLE_EQ(a->size().width, 0);
    f.engine().render();
    // Objects without a picture produce no draw calls at all.
    EXPECT_TRUE(f.driver->platform().lastFrame().empty());
    f.driver->tap(engine::Point{10, 10});  // nothing to hit, nothing breaks
}

TEST(Sprites, TrimmedPosesOfOneFrameKeepTheirCentreAndBottomLine) {
    SheetFixture f(1);
    auto sheet = f.engine().display().newImageSheet("poses.png", poses());
    // The sequence is one pass of 200 ms over two frames, so each shows for 100 ms: frame 2 at the
    // start, frame 3 from 100 on.
    auto sprite = f.engine().display().newSprite(f.engine().sceneLayer(), sheet,
                                                 {SequenceData{"fall", {2, 3}, 200, 1}}, 100, 100);
    sprite->setSequence("fall");
    sprite->play();
    const DrawCall standing = f.drawOnly();
    f.driver->advance(100);
    const DrawCall fallen = f.drawOnly();
    // The cuts start at 60 and 100 on the sheet, which proves that the pose changed before its
    // position is compared.
    EXPECT_NE(standing.source.x, fallen.source.x);
    // Both are drawn within the same 60 x 60 frame centred on the sprite: its bottom is
    // at 130 and the fallen pose fills the bottom rows.
    EXPECT_DOUBLE_EQ(fallen.destination.y + fallen.destination.height, 130);
    // The size stays that of the whole frame, not the 44 x 12 of the fallen cut, so the sprite
    // does not jump between poses.
    EXPECT_DOUBLE_EQ(sprite->size().width, 60);
    EXPECT_DOUBLE_EQ(sprite->size().height, 60);
}

// The time is counted from the call to play(), not from the sample before.
struct SpriteSample {
    Ms at;
    int frame;
    bool playing;
};

struct SpriteCase {
    std::string title;
    SequenceData sequence;
    std::vector<SpriteSample> samples;
};
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.title << " (sequence " << c.sequence.name << ")"; }

class SpriteTiming : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteTiming, FrameFollowsTheClockAndOneShotPassesStayOnTheirLastFrame) {
    SheetFixture f(1);
    SheetDescription many;
    many.sheetContentWidth = 200;
    many.sheetContentHeight = 100;
    // 23 equal frames, enough for the highest number the cases use. Their pictures do not matter,
    // as the test compares frame numbers.
    for (int i = 0; i < 23; ++i) many.frames.push_back(plain(2, 2, 10, 10));
    auto sheet = f.engine().display().newImageSheet("poses.png", many);
    auto sprite = f.engine().display().newSprite(f.engine().sceneLayer(), sheet, {GetParam().sequence});
    sprite->setSequence(GetParam().sequence.name);
    sprite->play();
    Ms last = 0;
    for (const auto& s : GetParam().samples) {
        // Advances by the difference from the sample before, so samples must be listed in rising
        // order of time; one at 0 checks the state right after play().
        f.driver->advance(s.at - last);
        last = s.at;
        EXPECT_EQ(sprite->frame(), s.frame) << "at " << s.at;
        EXPECT_EQ(sprite->isPlaying(), s.playing) << "at " << s.at;
    }
}

// Each frame gets an equal share of a pass. 1280 / 4 = 320, so 319 is still frame 20 and 320 is
// frame 21; 12800 + 960 is ten passes and three shares, frame 23. A limited sequence stops at the
// exact end of its last pass: two passes of 100 end at 200 on frame 7. With 500 / 3 = 166.67 the
// changes fall at 167 and 334, so the share must not be rounded down to 166.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTiming,
    ::testing::Values(SpriteCase{"EndlessLoop",
                                 {"stance", {20, 21, 22, 23}, 1280, 0},
                                 {{0, 20, true}, {319, 20, true}, {320, 21, true}, {1279, 23, true}, {1280, 20, true},
                                  {12800 + 960, 23, true}}},
                      SpriteCase{"OneShotEndsOnItsLastFrame",
                                 {"ko", {1, 2, 3, 4, 5}, 600, 1},
                                 {{0, 1, true}, {119, 1, true}, {120, 2, true}, {599, 5, true}, {600, 5, false},
                                  {60000, 5, false}}},
                      SpriteCase{"TwoPasses",
                                 {"punch", {6, 7}, 100, 2},
                                 {{50, 7, true}, {100, 6, true}, {199, 7, true}, {200, 7, false}}},
                      SpriteCase{"UnevenShare",
                                 {"punched", {16, 17, 18}, 500, 0},
                                 {{166, 16, true}, {167, 17, true}, {333, 17, true}, {334, 18, true}}}),
    [](const auto& testCase) { return testCase.param.title; });

TEST(Sprites, PauseKeepsThePlaceInThePassAndSetSequenceRewindsWithoutPlaying) {
    SheetFixture f(1);
    auto sheet = f.engine().display().newImageSheet("poses.png", poses());
    // 300 ms over three frames and 200 ms over two both give 100 ms a frame.
    std::vector<SequenceData> sequences{{"slow", {1, 2, 3}, 300, 0}, {"other", {3, 2}, 200, 1}};
    auto sprite = f.engine().display().newSprite(f.engine().sceneLayer(), sheet, sequences);
    sprite->setSequence("slow");
    sprite->play();
    // 150 is halfway through the second frame, so 50 ms of it are left after the pause.
    f.driver->advance(150);
    sprite->pause();
    EXPECT_EQ(sprite->frame(), 2);
    f.driver->advance(10000);
    EXPECT_EQ(sprite->frame(), 2);
    EXPECT_FALSE(sprite->isPlaying());
    sprite->play();
    // 150 + 50 = 200 reaches the third frame. Had play() started the pass again, this would still
    // be the first.
    f.driver->advance(50);
    EXPECT_EQ(sprite->frame(), 3);
    // The index counts from 1 within the sequence, so the third entry is 3.
    EXPECT_EQ(sprite->frameIndexInSequence(), 3);

    sprite->setSequence("nonsense");  // ignored
    EXPECT_EQ(sprite->sequence(), "slow");
    sprite->setSequence("other");
    // The first frame of "other" shows as soon as the sequence is set, without play().
    EXPECT_EQ(sprite->frame(), 3);
    f.driver->advance(500);
    EXPECT_EQ(sprite->frame(), 3) << "set but not played yet";
    sprite->play();
    // Longer than the single pass of 200 ms, so the sprite ends on the last frame of "other", 2,
    // and stops by itself.
    f.driver->advance(500);
    EXPECT_EQ(sprite->frame(), 2);
    EXPECT_FALSE(sprite->isPlaying());
    sprite->play();  // a finished pass stays finished
    f.driver->advance(50);
    EXPECT_EQ(sprite->frame(), 2);
}

}  // namespace
