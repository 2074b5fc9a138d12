// Touches: the topmost visible button under the finger gets them; images and texts let
// them through; release buttons act on a release inside, tap buttons on a short tap.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

using engine::ButtonMode;
using engine::Look;
using engine::Point;
using engine::TouchPhase;
using engine::headless::Driver;
using engine::headless::HeadlessOptions;

class TouchFixture {
public:
    TouchFixture() {
        // The button images are 40 units wide and high, so a button centred on (100, 100) covers
        // 80 to 120 on both axes. The cover image spans 50 to 150 and hides it completely. The
        // touch points in the case tables are chosen around these edges.
        enginetest::writePng(assets_.path() / "button.png", 40, 40);
        enginetest::writePng(assets_.path() / "pressed.png", 40, 40);
        enginetest::writePng(assets_.path() / "cover.png", 100, 100);
        HeadlessOptions options;
        options.assetDir = assets_.path();
        // The driver is created only once the images exist and the options point to them, which is
        // why it is held by pointer instead of being built as a plain member.
        driver_ = std::make_unique<Driver>(options);
    }
    Driver& driver() { return *driver_; }
    engine::Engine& engine() { return driver_->engine(); }

private:
    boxing::testkit::ScratchFolder assets_{"engine-test"};
    std::unique_ptr<Driver> driver_;
};

// One layer of a scene, bottom first, all centred on (100, 100) unless moved.
// The window is 320 by 480 points on a 320 by 480 content area: a fingertip is 44 units, so
// a 40 by 40 button takes touches 2 units beyond its art, a 100 by 100 one none.
enum class Layer {
    Button,
    TapButton,
    Image,
    Text,
    HiddenButton,
    ClearButton,
    HiddenGroupWithButton,
    ButtonAside,    // 40 by 40 at (130, 100): its art overlaps the first's
    ButtonNearby,   // 40 by 40 at (143, 100): 3 units of gap, margins meeting in it
    BigButton,      // 100 by 100 at (100, 100): larger than a fingertip
    HiddenNearby,   // as ButtonNearby, hidden
};

struct HitCase {
    std::string title;
    std::vector<Layer> layers;
    Point at;
    int expectedLayer;  // index into layers of the button that acts; -1: none
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.title; }

class HitTesting : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTesting, TheTopmostVisibleButtonUnderTheTouchActs) {
    TouchFixture f;
    auto& display = f.engine().display();
    auto& root = f.engine().sceneLayer();
    std::vector<int> acted;
    const auto& layers = GetParam().layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int index = static_cast<int>(i);
        auto act = [&acted, index] { acted.push_back(index); };
        switch (layers[i]) {
            case Layer::Button:
                display.newButton(root, Look::fromFile("button.png"), Look::fromFile("pressed.png"), act, 100, 100);
                break;
            case Layer::TapButton:
                display.newTapButton(root, Look::fromFile("button.png"), act, 100, 100);
                break;
            case Layer::Image:
                display.newImage(root, "cover.png", 100, 100);
                break;
            case Layer::Text:
                display.newText(root, "A LONG LABEL OVER IT", 100, 100, 30);
                break;
            case Layer::HiddenButton:
                display.newButton(root, Look::fromFile("button.png"), {}, act, 100, 100)->isVisible = false;
                break;
            case Layer::ClearButton:
                display.newButton(root, Look::fromFile("button.png"), {}, act, 100, 100)->alpha = 0;
                break;
            case Layer::HiddenGroupWithButton: {
                auto group = display.newGroup(root);
                display.newButton(*group, Look::fromFile("button.png"), {}, act, 100, 100);
                group->isVisible = false;
                break;
            }
            case Layer::ButtonAside:
                display.newButton(root, Look::fromFile("button.png"), {}, act, 130, 100);
                break;
            case Layer::ButtonNearby:
                display.newButton(root, Look::fromFile("button.png"), {}, act, 143, 100);
                break;
            case Layer::BigButton:
                display.newButton(root, Look::fromFile("cover.png"), {}, act, 100, 100);
                break;
            case Layer::HiddenNearby:
                display.newButton(root, Look::fromFile("button.png"), {}, act, 143, 100)->isVisible = false;
                break;
        }
    }
    f.driver().tap(GetParam().at);
    if (GetParam().expectedLayer < 0) {
        EXPECT_TRUE(acted.empty());
    } else {
        EXPECT_EQ(acted, std::vector<int>{GetParam().expectedLayer});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTesting,
    ::testing::Values(
        HitCase{"ImageOnTopLetsTheTouchThrough", {Layer::Button, Layer::Image}, {100, 100}, 0},
        HitCase{"TextOnTopLetsTheTouchThrough", {Layer::TapButton, Layer::Text}, {110, 95}, 0},
        HitCase{"HiddenButtonTakesNoTouch", {Layer::Button, Layer::HiddenButton}, {100, 100}, 0},
        HitCase{"ButtonInHiddenGroupTakesNoTouch", {Layer::Button, Layer::HiddenGroupWithButton}, {100, 100}, 0},
        HitCase{"FullyTransparentButtonStillTakesIt", {Layer::Button, Layer::ClearButton}, {100, 100}, 1},
        HitCase{"TopmostOfOverlappingButtons", {Layer::Button, Layer::ButtonAside}, {115, 100}, 1},
        HitCase{"LowerButtonWhereTheUpperDoesNotReach", {Layer::Button, Layer::ButtonAside}, {85, 100}, 0},
        HitCase{"EdgeOfTheBoundsCounts", {Layer::Button}, {120, 120}, 0},
        HitCase{"ASmallButtonTakesATouchJustOffItsArt", {Layer::Button, Layer::Image}, {121.5, 100}, 0},
        HitCase{"AndJustOffItsArtCornerwise", {Layer::TapButton}, {78.5, 121.5}, 0},
        HitCase{"JustOutsideItsTouchAreaNothingActs", {Layer::Button, Layer::Image}, {122.5, 100}, -1},
        HitCase{"ABigButtonTakesNoMargin", {Layer::BigButton}, {151, 100}, -1},
        // Margins never take a neighbour's art, not even from the button drawn over it.
        HitCase{"ANeighboursArtIsNotTakenByAMarginAbove", {Layer::ButtonAside, Layer::Button}, {121, 100}, 0},
        HitCase{"WhereMarginsMeetTheNearerArtTakesIt", {Layer::Button, Layer::ButtonNearby}, {121.2, 100}, 0},
        HitCase{"AndOnTheOtherSideOfTheGapTheOther", {Layer::Button, Layer::ButtonNearby}, {122.6, 100}, 1},
        HitCase{"AHiddenNeighbourTakesNothing", {Layer::Button, Layer::HiddenNearby}, {121.8, 100}, 0}),
    [](const auto& testCase) { return testCase.param.title; });

// A gesture is a list of touch phases with their positions, played in order on a single button
// centred on (100, 100).
struct GestureCase {
    std::string title;
    ButtonMode mode;
    std::vector<std::pair<TouchPhase, Point>> touches;
    bool acts;
};
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.title; }

class Gestures : public ::testing::TestWithParam<GestureCase> {};

// The button is built for the mode of the case and the touches are sent one by one. The count has
// to be exactly 0 or 1, so acting twice on one gesture fails as well.
TEST_P(Gestures, ReleaseButtonsActOnReleaseInsideTapButtonsOnAShortTap) {
    TouchFixture f;
    auto& display = f.engine().display();
    int acted = 0;
    if (GetParam().mode == ButtonMode::Release) {
        display.newButton(f.engine().sceneLayer(), Look::fromFile("button.png"), Look::fromFile("pressed.png"),
                          [&] { ++acted; }, 100, 100);
    } else {
        display.newTapButton(f.engine().sceneLayer(), Look::fromFile("button.png"), [&] { ++acted; }, 100, 100);
    }
    for (const auto& [phase, p] : GetParam().touches) f.driver().touch(phase, p);
    EXPECT_EQ(acted, GetParam().acts ? 1 : 0);
}

// Short names keep each gesture in the table below readable on one or two lines.
constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Cancelled;

INSTANTIATE_TEST_SUITE_P(
    Cases, Gestures,
    ::testing::Values(
        GestureCase{"ReleaseInside", ButtonMode::Release, {{B, {100, 100}}, {E, {100, 100}}}, true},
        GestureCase{"ReleaseAfterWanderingFarInside", ButtonMode::Release,
                    {{B, {85, 85}}, {M, {115, 115}}, {E, {115, 115}}}, true},
        GestureCase{"ReleaseOutsideDoesNothing", ButtonMode::Release,
                    {{B, {100, 100}}, {M, {200, 100}}, {E, {200, 100}}}, false},
        GestureCase{"LeaveAndComeBackStillActs", ButtonMode::Release,
                    {{B, {100, 100}}, {M, {200, 100}}, {M, {101, 100}}, {E, {101, 100}}}, true},
        GestureCase{"ReleaseOnButtonWithoutBeganOnItDoesNothing", ButtonMode::Release,
                    {{B, {200, 200}}, {M, {100, 100}}, {E, {100, 100}}}, false},
        GestureCase{"CancelledDoesNothing", ButtonMode::Release, {{B, {100, 100}}, {C, {100, 100}}}, false},
        GestureCase{"TapActs", ButtonMode::Tap, {{B, {100, 100}}, {E, {100, 100}}}, true},
        GestureCase{"TapWithSmallSlipActs", ButtonMode::Tap, {{B, {100, 100}}, {M, {106, 106}}, {E, {106, 106}}},
                    true},
        GestureCase{"TapSlidingTenUnitsIsNoTap", ButtonMode::Tap, {{B, {95, 100}}, {M, {105, 100}}, {E, {105, 100}}},
                    false},
        GestureCase{"TapEndingOffTheButtonIsNoTap", ButtonMode::Tap, {{B, {118, 100}}, {E, {123, 100}}}, false},
        GestureCase{"ReleaseInTheMarginActs", ButtonMode::Release, {{B, {100, 100}}, {M, {121.5, 100}}, {E, {121.5, 100}}},
                    true},
        GestureCase{"ReleasePastTheMarginDoesNothing", ButtonMode::Release,
                    {{B, {100, 100}}, {M, {123, 100}}, {E, {123, 100}}}, false},
        GestureCase{"TapEndingWithoutBeginningOnItIsNoTap", ButtonMode::Tap, {{B, {300, 300}}, {E, {100, 100}}},
                    false}),
    [](const auto& testCase) { return testCase.param.title; });

// The pressed look is shown only while the held finger is over the button, and it returns when the
// finger does. Hiding the button during the hold makes the release do nothing.
TEST(Touches, PressedLookFollowsTheFingerAndAButtonHiddenWhileHeldDoesNotAct) {
    TouchFixture f;
    int acted = 0;
    auto button = f.engine().display().newButton(f.engine().sceneLayer(), Look::fromFile("button.png"),
                                                 Look::fromFile("pressed.png"), [&] { ++acted; }, 100, 100);
    // The look can be checked only in a drawn frame, so each call renders first. The button is the
    // only object in the scene, which makes entry 0 its picture.
    auto drawnFile = [&] {
        f.engine().render();
        return f.driver().platform().lastFrame().at(0).file;
    };
    f.driver().touch(B, {100, 100});
    EXPECT_EQ(drawnFile(), "pressed.png");
    f.driver().touch(M, {300, 100});
    EXPECT_EQ(drawnFile(), "button.png");
    f.driver().touch(M, {100, 100});
    EXPECT_EQ(drawnFile(), "pressed.png");
    button->isVisible = false;
    f.driver().touch(E, {100, 100});
    EXPECT_EQ(acted, 0);
    button->isVisible = true;
    // Checked after the button is shown again: the release has to clear the pressed state even
    // though the button was hidden at that moment, or it would come back looking held.
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(f.driver().tap("missing") == false);
}

// Two tap buttons share one counter, one with a pressed look and one without. Their centres are
// 100 units apart, so no touch reaches both.
TEST(Touches, TapButtonsShowTheirPressedLookWhileHeldIfTheyHaveOne) {
    TouchFixture f;
    int acted = 0;
    auto& display = f.engine().display();
    auto bout = display.newTapButton(f.engine().sceneLayer(), Look::fromFile("button.png"),
                                     Look::fromFile("pressed.png"), [&] { ++acted; }, 100, 100);
    auto plainFace = display.newTapButton(f.engine().sceneLayer(), Look::fromFile("button.png"), [&] { ++acted; },
                                          200, 100);
    // Entries follow the order of creation: 0 is bout and 1 is plainFace. Both are read from the
    // same frame, so a press that changed the wrong button would show.
    auto drawnFiles = [&] {
        f.engine().render();
        const auto& frame = f.driver().platform().lastFrame();
        return std::vector<std::string>{frame.at(0).file, frame.at(1).file};
    };
    f.driver().touch(B, {100, 100});
    EXPECT_EQ(drawnFiles(), (std::vector<std::string>{"pressed.png", "button.png"}));
    f.driver().touch(E, {100, 100});
    EXPECT_EQ(drawnFiles(), (std::vector<std::string>{"button.png", "button.png"}));
    // Without a pressed look the normal picture stays while the button is held. The touch still
    // counts, which brings the shared counter to 2 after the release.
    f.driver().touch(B, {200, 100});
    EXPECT_EQ(drawnFiles(), (std::vector<std::string>{"button.png", "button.png"}));
    f.driver().touch(E, {200, 100});
    EXPECT_EQ(acted, 2);
    EXPECT_FALSE(bout->isPressed());
    EXPECT_FALSE(plainFace->isPressed());
}

// The callback removes the button from the scene and drops the test's own reference while that
// same callback is still running. The pointer is declared before the button is created so that the
// callback can capture it by reference.
TEST(Touches, AButtonThatRemovesItselfOnReleaseIsSafe) {
    TouchFixture f;
    std::shared_ptr<engine::Button> button;
    int acted = 0;
    button = f.engine().display().newButton(f.engine().sceneLayer(), Look::fromFile("button.png"), {},
                                            [&] {
                                                ++acted;
                                                button->removeSelf();
                                                button.reset();
                                            },
                                            100, 100);
    f.driver().tap(Point{100, 100});
    // The second tap lands where the button used to be and must find nothing, so the count stays
    // at 1.
    f.driver().tap(Point{100, 100});
    EXPECT_EQ(acted, 1);
}

}  // namespace
