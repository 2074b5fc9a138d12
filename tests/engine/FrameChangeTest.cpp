// An unchanged screen costs nothing: a frame is drawn only when what it shows differs from
// the last one drawn, whatever changed it; and the engine knows when the screen may next
// change by itself (a timer, a running transition, an animation's next frame), so the
// loop can sleep until then.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

using engine::Look;
using engine::Ms;
using engine::Point;
using engine::SequenceData;
using engine::TouchPhase;
using engine::TweenTarget;
using engine::headless::Driver;
using engine::headless::HeadlessOptions;

// A sheet frame with only a place and a size; the four remaining fields are left empty.
engine::FrameRecord plain(int x, int y, int w, int h) { return engine::FrameRecord{x, y, w, h, {}, {}, {}, {}}; }

// A still screen: a backdrop, an image, a text, a button, a hidden image, and a sprite of
// four 10 ms frames (not playing), all on the scene layer.
class StillScreen {
public:
    // The pictures have to be on the disk before the driver is made and the display asked for
    // them. assets_ is ready by then, because members are initialised before the constructor's
    // body runs.
    StillScreen() {
        enginetest::writePng(assets_.path() / "picture.png", 40, 40);
        enginetest::writePng(assets_.path() / "other.png", 40, 40);
        enginetest::writePng(assets_.path() / "button.png", 80, 40);
        enginetest::writePng(assets_.path() / "pressed.png", 80, 40);
        // 40 by 10 pixels, cut below into four frames of 10 by 10 at x 0, 10, 20 and 30.
        enginetest::writePng(assets_.path() / "strip.png", 40, 10);
        HeadlessOptions options;
        options.assetDir = assets_.path();
        driver = std::make_unique<Driver>(options);
        auto& display = engine().display();
        auto& layer = engine().sceneLayer();
        // Centred at 160, 240 and 320 by 480 in size, so it covers the content area from corner to
        // corner.
        backdrop = display.newRect(layer, 160, 240, 320, 480, engine::Color{0.1, 0.2, 0.3, 1});
        picture = display.newImage(layer, "picture.png", 60, 60);
        text = display.newText(layer, "Ringside", 160, 200, 20);
        button = display.newButton(layer, Look::fromFile("button.png"), Look::fromFile("pressed.png"), [] {}, 160, 400);
        // Uses the same file as `picture` but stays out of sight, so that cases can change an
        // object that is on the layer and not on the screen.
        hidden = display.newImage(layer, "picture.png", 250, 60);
        hidden->isVisible = false;
        engine::SheetDescription strip;
        strip.sheetContentWidth = 40;
        strip.sheetContentHeight = 10;
        strip.frames = {plain(0, 0, 10, 10), plain(10, 0, 10, 10), plain(20, 0, 10, 10), plain(30, 0, 10, 10)};
        // Frame numbers start at 1. The 40 ms are for the whole sequence, so each of the four
        // frames lasts 10 ms, and the final 0 makes it repeat without end; the one-shot case
        // further down passes 1 there.
        sprite = display.newSprite(layer, display.newImageSheet("strip.png", strip),
                                   {SequenceData{"spin", {1, 2, 3, 4}, 40, 0}}, 160, 300);
        sprite->setSequence("spin");
    }
    engine::Engine& engine() { return driver->engine(); }

    std::unique_ptr<Driver> driver;
    std::shared_ptr<engine::RectShape> backdrop;
    std::shared_ptr<engine::Image> picture;
    std::shared_ptr<engine::Text> text;
    std::shared_ptr<engine::Button> button;
    std::shared_ptr<engine::Image> hidden;
    std::shared_ptr<engine::Sprite> sprite;

private:
    boxing::testkit::ScratchFolder assets_{"engine-test"};
};

// Ten seconds pass with nothing running, so no frame is drawn and no change is due. Each way of
// forcing a frame then has to work exactly once: the request is used up by the draw that answers
// it.
TEST(UnchangedScreen, IsDrawnOnceAndThenNotAgainHoweverLongItStays) {
    StillScreen s;
    EXPECT_TRUE(s.engine().renderIfChanged());
    for (int second = 1; second <= 10; ++second) {
        s.driver->advance(1000);
        EXPECT_FALSE(s.engine().renderIfChanged()) << "after " << second << " s";
    }
    EXPECT_FALSE(s.engine().nextChangeDue().has_value());
    // A redraw asked for (the window lost its pixels) draws the same frame again, once.
    s.engine().requestRedraw();
    EXPECT_TRUE(s.engine().renderIfChanged());
    EXPECT_FALSE(s.engine().renderIfChanged());
    // So does a new window size, and a frame drawn on demand.
    s.engine().refreshViewport();
    EXPECT_TRUE(s.engine().renderIfChanged());
    // render() draws without asking whether anything changed, but its frame must count as the last
    // one drawn, or the next call would draw the same screen again.
    s.engine().render();
    EXPECT_FALSE(s.engine().renderIfChanged());
}

// One thing done to the still screen. `change` may also move the clock, as the animation and
// transition cases do.
struct ChangeCase {
    std::string title;
    std::function<void(StillScreen&)> change;
    bool drawn;  // whether the screen now differs
};
// The suites below are instantiated without a name function, so their tests are numbered, and this
// title is what tells one case from another in the output.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.title; }

class ScreenChanges : public ::testing::TestWithParam<ChangeCase> {};

// The first draw sets the frame to compare with, and the second call shows that nothing is left
// over from building the screen. Only then is the change made, so a draw after it can come from
// nothing else.
TEST_P(ScreenChanges, AFrameIsDrawnExactlyWhenWhatItShowsDiffers) {
    StillScreen s;
    ASSERT_TRUE(s.engine().renderIfChanged());
    ASSERT_FALSE(s.engine().renderIfChanged());
    GetParam().change(s);
    EXPECT_EQ(s.engine().renderIfChanged(), GetParam().drawn);
    // Drawn once: the changed screen, left alone, costs nothing again.
    EXPECT_FALSE(s.engine().renderIfChanged());
}

// The cases marked false matter as much as the others: objects are touched, timers fire and time
// passes, yet the picture is the same, so a flag raised by every write to an object would fail
// them. A hidden image counts only once it is shown.
const ChangeCase changeCases[] = {
    {"an image moved", [](StillScreen& s) { s.picture->x += 1; }, true},
    {"an image's opacity", [](StillScreen& s) { s.picture->alpha = 0.5; }, true},
    {"an image hidden", [](StillScreen& s) { s.picture->isVisible = false; }, true},
    {"a hidden image shown", [](StillScreen& s) { s.hidden->isVisible = true; }, true},
    {"an image's picture", [](StillScreen& s) { s.picture->setPicture(s.engine().display().picture(Look::fromFile("other.png"))); }, true},
    {"a text's words", [](StillScreen& s) { s.text->setText("Ring"); }, true},
    {"a text's colour", [](StillScreen& s) { s.text->setColor(engine::Color{1, 0, 0, 1}); }, true},
    {"a rectangle's fill", [](StillScreen& s) { s.backdrop->setFill(engine::Color{0, 0, 0, 1}); }, true},
    {"the drawing order", [](StillScreen& s) { s.picture->toFront(); }, true},
    {"an object removed", [](StillScreen& s) { s.text->removeSelf(); }, true},
    {"an object added", [](StillScreen& s) { s.engine().display().newRect(s.engine().sceneLayer(), 10, 10, 5, 5, {}); }, true},
    {"the scene layer moved", [](StillScreen& s) { s.engine().sceneLayer().y = 5; }, true},
    {"a button pressed", [](StillScreen& s) { s.engine().touch(TouchPhase::Began, Point{160, 400}); }, true},
    {"an alert opened", [](StillScreen& s) { s.engine().alerts().show(engine::AlertRequest{"Quit?", "Sure?", {"No", "Yes"}, {}}); }, true},
    {"an animation's next frame", [](StillScreen& s) { s.sprite->play(); s.driver->advance(10); }, true},
    {"a transition under way", [](StillScreen& s) {
         // After 30 of its 100 ms the picture is on its way from x 60 to 200. The clock then
         // stands still, so the second call in the test finds the same frame and draws nothing.
         TweenTarget t;
         t.time = 100;
         t.x = 200;
         s.engine().tweener().to(s.picture, t);
         s.driver->advance(30);
     }, true},
    {"time passing", [](StillScreen& s) { s.driver->advance(5000); }, false},
    {"a touch on no button", [](StillScreen& s) {
         // Well outside the button, which covers x 120 to 200 and y 380 to 420.
         s.engine().touch(TouchPhase::Began, Point{300, 20});
         s.engine().touch(TouchPhase::Ended, Point{300, 20});
     }, false},
    {"a hidden image moved", [](StillScreen& s) { s.hidden->x += 10; }, false},
    {"a timer firing that changes nothing shown", [](StillScreen& s) {
         s.engine().appTimers().after(100, [&s] { s.hidden->y += 3; });
         s.driver->advance(100);
     }, false},
    {"a text set to the same words", [](StillScreen& s) { s.text->setText("Ringside"); }, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ScreenChanges, ::testing::ValuesIn(changeCases));

// A set-up and the wait expected after it. `dueIn` counts from the moment the set-up ends, because
// some set-ups move the clock themselves.
struct DueCase {
    std::string title;
    std::function<void(StillScreen&)> setUp;
    std::optional<Ms> dueIn;  // from now; none: nothing will change by itself
};
void PrintTo(const DueCase& c, std::ostream* os) { *os << c.title; }

class NextChange : public ::testing::TestWithParam<DueCase> {};

// nextChangeDue gives a point in time, not a wait. With the clock at 1000 a timer of 700 ms is due
// at 1700, and taking off now() gives 700. Starting from a clock that is not at zero shows up any
// mix of the two.
TEST_P(NextChange, TheEngineKnowsWhenTheScreenMayNextChangeByItself) {
    StillScreen s;
    s.driver->advance(1000);  // the clock has run a while
    GetParam().setUp(s);
    const auto due = s.engine().nextChangeDue();
    // Stops the test when one side has a time and the other has none, so that dueIn is read below
    // only when it holds a value.
    ASSERT_EQ(due.has_value(), GetParam().dueIn.has_value());
    if (due) {
        EXPECT_EQ(*due - s.engine().now(), *GetParam().dueIn);
    }
}

// Moves x only, towards 10; the pictures start at 60, so there is real movement to wait for.
TweenTarget slide(Ms time) {
    TweenTarget t;
    t.time = time;
    t.x = 10;
    return t;
}

// What cannot alter the screen must not wake the loop: paused timers, paused transitions, paused
// or hidden animations. A running transition gives 0, as it moves on with every frame. Timers
// count even when their callback is empty, since the engine cannot know what a callback will do.
const DueCase dueCases[] = {
    {"a still screen", [](StillScreen&) {}, std::nullopt},
    {"a timer", [](StillScreen& s) { s.engine().appTimers().after(700, [] {}); }, 700},
    {"the earliest of two timers", [](StillScreen& s) {
         // The later one is added first, so an answer that took the first timer in order of
         // creation would give 700.
         s.engine().appTimers().after(700, [] {});
         s.engine().appTimers().after(300, [] {});
     }, 300},
    {"a paused timer", [](StillScreen& s) {
         const auto id = s.engine().scheduler().after(300, [] {});
         s.engine().scheduler().pause(id);
     }, std::nullopt},
    {"a running transition moves on every frame", [](StillScreen& s) { s.engine().tweener().to(s.picture, slide(500)); }, 0},
    {"a paused transition", [](StillScreen& s) {
         const auto id = s.engine().tweener().to(s.picture, slide(500));
         s.engine().tweener().pause(id);
     }, std::nullopt},
    {"an animation playing: its next frame", [](StillScreen& s) {
         // The set-up leaves the clock at 1025 with the animation started at 1000. Frame 4 is due
         // at 1030, hence 5.
         s.sprite->play();
         s.driver->advance(25);  // frame 3 of 4 shows from 20 ms, frame 4 from 30 ms
     }, 5},
    {"an animation that is hidden", [](StillScreen& s) {
         s.sprite->play();
         s.sprite->isVisible = false;
     }, std::nullopt},
    {"an animation inside a hidden group", [](StillScreen& s) {
         // The sprite itself stays visible; only the group around it is hidden. The engine
         // therefore has to look at the parents as well as at the sprite's own flag.
         auto group = s.engine().display().newGroup(s.engine().sceneLayer());
         group->insert(s.sprite);
         group->isVisible = false;
         s.sprite->play();
     }, std::nullopt},
    {"an animation paused", [](StillScreen& s) {
         s.sprite->play();
         s.driver->advance(15);
         s.sprite->pause();
     }, std::nullopt},
    {"a one-shot animation on its last frame", [](StillScreen& s) {
         // Takes the endless sprite away, so that only the new one could give a time. Two frames
         // in 20 ms are 10 ms each, and a single run stops on the second.
         s.sprite->removeSelf();
         auto& display = s.engine().display();
         engine::SheetDescription strip;
         strip.sheetContentWidth = 40;
         strip.sheetContentHeight = 10;
         strip.frames = {plain(0, 0, 10, 10), plain(10, 0, 10, 10)};
         auto once = display.newSprite(s.engine().sceneLayer(), display.newImageSheet("strip.png", strip),
                                       {SequenceData{"once", {1, 2}, 20, 1}}, 50, 50);
         once->setSequence("once");
         once->play();
         s.driver->advance(10);  // on its last frame, which stays
     }, std::nullopt},
    {"an animation sooner than a timer", [](StillScreen& s) {
         // The sprite's next frame is due in 10 ms and the timer in 700; the nearer of the two
         // wins, although they come from different parts of the engine.
         s.engine().appTimers().after(700, [] {});
         s.sprite->play();
     }, 10},
};
INSTANTIATE_TEST_SUITE_P(Cases, NextChange, ::testing::ValuesIn(dueCases));

// The first draw comes before the loop, so frame 1 is already on the screen and is not counted.
TEST(UnchangedScreen, AnAnimationDrawsOnlyWhenItsFrameChanges) {
    StillScreen s;
    s.sprite->play();
    ASSERT_TRUE(s.engine().renderIfChanged());
    // Frames every 10 ms, the loop at about 60 a second or faster: only a new frame draws.
    int drawn = 0;
    // New frames come at 10, 20, 30 and 40 ms, the last being frame 1 again as the sequence starts
    // over. That makes 4 draws in 40 steps, and the other 36 must draw nothing.
    for (int ms = 1; ms <= 40; ++ms) {
        s.driver->advance(1);
        if (s.engine().renderIfChanged()) ++drawn;
    }
    EXPECT_EQ(drawn, 4);
}

}  // namespace
