// The frame loop on an unchanged screen: it draws and presents nothing and sleeps until
// the next event or the next timer; a tap, a timer or a transition brings frames back at
// once. On a scripted clock, so that nothing depends on the machine's speed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ScriptedClock.h"
#include "TestWindow.h"

namespace windowtest {
namespace {

// The window's own first events (shown, exposed, the pointer entering) are taken and its
// first frames drawn, until a turn draws nothing.
void settle(TestWindow& window, ScriptedClock& clock) {
    for (int turn = 0; turn < 200; ++turn) {
        window.loop().step();
        SDL_PumpEvents();
        if (!window.loop().lastStepDrew() && !window.platform().hasWorkBetweenFrames() &&
            SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE) {
            return;
        }
        clock.pass(16);
    }
    FAIL() << "the window never settled";
}

TEST(IdleLoop, AnUnchangedScreenSleepsUntilTheNextTimerAndItsChangeIsDrawnAtOnce) {
    TestWindow window(320, 480, 1);
    ScriptedClock clock;
    window.useClock(clock);
    settle(window, clock);
    const long drawn = window.loop().framesDrawn();

    // Ten seconds of nothing: no frame, and each wait is for an event, without an end.
    for (int second = 0; second < 10; ++second) {
        window.loop().waitForNextTurn();
        ASSERT_FALSE(clock.eventWaits().empty());
        EXPECT_FALSE(clock.eventWaits().back().has_value());
        clock.pass(1000);  // the player looks at the screen
        window.loop().step();
    }
    EXPECT_EQ(window.loop().framesDrawn(), drawn);
    EXPECT_TRUE(clock.delays().empty());

    // A timer 2 s ahead that hides the button: the loop sleeps exactly until it is due.
    auto button = window.engine().sceneLayer().findByName("button");
    ASSERT_TRUE(button);
    window.engine().appTimers().after(2000, [button] { button->isVisible = false; });
    window.loop().waitForNextTurn();
    ASSERT_TRUE(clock.eventWaits().back().has_value());
    EXPECT_EQ(*clock.eventWaits().back(), 2000u);
    window.loop().step();
    EXPECT_EQ(window.loop().lastStep(), 2000);  // the sleep is not a stall: the clock keeps up
    EXPECT_TRUE(window.loop().lastStepDrew());
    EXPECT_EQ(window.loop().framesDrawn(), drawn + 1);
}

struct WakeCase {
    std::string title;
    // Makes the change; the next turn must draw it.
    std::function<void(TestWindow&)> change;
};
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.title; }

class IdleLoopWakes : public ::testing::TestWithParam<WakeCase> {};

TEST_P(IdleLoopWakes, AndDrawsTheChangeOnTheNextTurn) {
    TestWindow window(320, 480, 1);
    ScriptedClock clock;
    window.useClock(clock);
    settle(window, clock);
    GetParam().change(window);
    const std::size_t waitsBefore = clock.eventWaits().size();
    window.loop().waitForNextTurn();
    window.loop().step();
    EXPECT_TRUE(window.loop().lastStepDrew());
    if (clock.eventWaits().size() > waitsBefore) {
        // Asleep for an event: it ended at once, as one was there.
        EXPECT_EQ(clock.eventWaits().back(), std::optional<std::uint32_t>{}) << "slept without an end";
    }
}

void pushPress(SDL_Window* window, engine::Point content, TestWindow& w) {
    const engine::Point p = w.platform().viewport().contentToWindow(content);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    SDL_PushEvent(&e);
}

const WakeCase wakeCases[] = {
    {"a press on the button", [](TestWindow& w) { pushPress(w.platform().window(), buttonCentre, w); }},
    {"a transition", [](TestWindow& w) {
         engine::TweenTarget t;
         t.time = 500;
         t.y = 100;
         w.engine().tweener().to(w.engine().sceneLayer().findByName("button"), t);
     }},
    {"the window exposed: its pixels may be gone", [](TestWindow& w) {
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.windowID = SDL_GetWindowID(w.platform().window());
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         SDL_PushEvent(&e);
     }},
};
INSTANTIATE_TEST_SUITE_P(Cases, IdleLoopWakes, ::testing::ValuesIn(wakeCases));

TEST(IdleLoop, ARunningTransitionKeepsFramesComingThenTheLoopSleepsAgain) {
    TestWindow window(320, 480, 1);
    ScriptedClock clock;
    window.useClock(clock);
    settle(window, clock);
    engine::TweenTarget t;
    t.time = 200;
    t.y = 100;
    window.engine().tweener().to(window.engine().sceneLayer().findByName("button"), t);
    const std::size_t sleepsBefore = clock.eventWaits().size();
    int drawn = 0;
    for (int turn = 0; turn < 30; ++turn) {
        window.loop().waitForNextTurn();
        window.loop().step();
        if (window.loop().lastStepDrew()) ++drawn;
    }
    // 200 ms at 60 a second: about twelve frames, one after another without sleeping; then
    // the screen stands still again and the loop sleeps.
    EXPECT_GE(drawn, 11);
    EXPECT_LE(drawn, 14);
    EXPECT_GE(clock.delays().size(), 11u);
    EXPECT_GT(clock.eventWaits().size(), sleepsBefore);
    EXPECT_FALSE(clock.eventWaits().back().has_value());
}

}  // namespace
}  // namespace windowtest
