// Timers on the engine's clock: order, 0 ms timers, pause and resume, cancelling from
// inside callbacks, and the timer-and-transition manager's all-at-once operations.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

using engine::Ms;
using engine::headless::Driver;

// A timer to make; the delay may be zero or negative.
struct TimerSpec {
    Ms delay;
    std::string label;
};

// The timers are made in list order, which decides between equal due times. Each expected entry is
// the label and the clock at firing, such as "a@100".
struct OrderCase {
    std::string title;
    std::vector<TimerSpec> timers;
    std::vector<std::string> expected;
};
// GoogleTest finds this by its name and prints the title when a case fails, where it would
// otherwise dump the struct's bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.title; }

class TimerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TimerOrder, FiresByDueTimeThenByCreation) {
    Driver driver;
    auto& engine = driver.engine();
    std::vector<std::string> fired;
    for (const auto& timer : GetParam().timers) {
        // The timer is copied into the callback because it runs after the loop has ended. now()
        // gives the timer's own due time there, not the end of the advance: "a@100" although the
        // clock is sent on to 10000.
        engine.scheduler().after(timer.delay, [&fired, &engine, timer] {
            fired.push_back(timer.label + "@" + std::to_string(engine.now()));
        });
    }
    driver.advance(10000);
    EXPECT_EQ(fired, GetParam().expected);
}

// A delay of -5 counts as 0: it fires at 0 and after the zero timer made before it, not ahead of
// it. The titles become test names, so they may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerOrder,
    ::testing::Values(
        OrderCase{"ByDelay", {{300, "c"}, {100, "a"}, {200, "b"}}, {"a@100", "b@200", "c@300"}},
        OrderCase{"SameDueKeepsCreationOrder", {{500, "first"}, {500, "second"}, {500, "third"}},
                  {"first@500", "second@500", "third@500"}},
        OrderCase{"ZeroAndNegativeDelaysFireAtOnceInOrder", {{0, "zero"}, {-5, "negative"}, {1, "one"}},
                  {"zero@0", "negative@0", "one@1"}}),
    [](const auto& testCase) { return testCase.param.title; });

TEST(Timers, ZeroDelayTimerMadeInAHandlerFiresAfterItInTheSameAdvance) {
    Driver driver;
    auto& scheduler = driver.engine().scheduler();
    std::vector<std::string> fired;
    scheduler.after(100, [&] {
        // Due at 100 like the sibling but made last, so it goes behind it. It does not run inside
        // after(), which is why "outer done" is recorded first.
        scheduler.after(0, [&] { fired.push_back("inner"); });
        fired.push_back("outer done");
    });
    // A timer already due at the same instant was made earlier, so it goes first.
    scheduler.after(100, [&] { fired.push_back("sibling"); });
    driver.advance(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer done", "sibling", "inner"}));
}

TEST(Timers, TimerChainsStepThroughOneAdvanceAtTheirOwnTimes) {
    Driver driver;
    auto& engine = driver.engine();
    std::vector<Ms> times;
    // A std::function with a name of its own, so that the callback can hand itself to the
    // scheduler again. It is captured by reference and must outlive the advance.
    std::function<void()> tick = [&] {
        times.push_back(engine.now());
        // The size is checked after the push, so the fourth run at 1000 makes no further timer and
        // the chain ends.
        if (times.size() < 4) engine.scheduler().after(250, tick);
    };
    engine.scheduler().after(250, tick);
    driver.advance(5000);
    EXPECT_EQ(times, (std::vector<Ms>{250, 500, 750, 1000}));
    // The clock goes all the way to the end of the advance, although the last timer fired at 1000.
    EXPECT_EQ(engine.now(), 5000);
}

TEST(Timers, PauseKeepsRemainingTimeAndResumeNeverFiresAtOnce) {
    Driver driver;
    auto& engine = driver.engine();
    auto& scheduler = engine.scheduler();
    std::vector<Ms> fired;
    const auto id = scheduler.after(1000, [&] { fired.push_back(engine.now()); });
    // Records the time negated, so -400 in the list can be told from an entry of the timer that is
    // paused.
    const auto due = scheduler.after(400, [&] { fired.push_back(-engine.now()); });

    driver.advance(400);  // `due` fires exactly now
    scheduler.pause(id);
    // Paused at 400 of 1000, so 600 are left. The 5000 that pass while it is paused must not
    // reduce that.
    EXPECT_EQ(scheduler.remaining(id), 600);
    driver.advance(5000);
    EXPECT_EQ(fired, (std::vector<Ms>{-400}));
    EXPECT_TRUE(scheduler.isPending(id));
    EXPECT_TRUE(scheduler.isPaused(id));

    scheduler.resume(id);
    EXPECT_EQ(fired.size(), 1U) << "resume must not fire synchronously";
    // Resumed at 5400 with 600 left, the timer is due at 6000. This step ends at 5999 and the next
    // one reaches it.
    driver.advance(599);
    EXPECT_EQ(fired.size(), 1U);
    driver.advance(1);
    EXPECT_EQ(fired, (std::vector<Ms>{-400, 6000}));
    EXPECT_FALSE(scheduler.isPending(due));
}

TEST(Timers, PausedAtItsDueTimeItWaitsForTheNextAdvanceAfterResume) {
    Driver driver;
    auto& scheduler = driver.engine().scheduler();
    int fired = 0;
    engine::TimerId id = 0;
    // The id is captured by reference: it is still 0 here and is set by the next line, before the
    // clock moves.
    scheduler.after(300, [&] { scheduler.pause(id); });  // made first, so it runs first at 300
    id = scheduler.after(300, [&] { ++fired; });
    driver.advance(300);
    EXPECT_EQ(fired, 0);
    // Paused at the very moment it was due, it has nothing left to wait for but is still held.
    EXPECT_EQ(scheduler.remaining(id), 0);
    scheduler.resume(id);
    EXPECT_EQ(fired, 0);
    // Advancing by 0 is enough to fire it. Resuming alone is not, so a caller of resume() does not
    // get the callback run underneath it.
    driver.advance(0);
    EXPECT_EQ(fired, 1);
}

TEST(Timers, CallbacksMayCancelThemselvesAndOthers) {
    Driver driver;
    auto& scheduler = driver.engine().scheduler();
    std::vector<std::string> fired;
    engine::TimerId later = 0;
    engine::TimerId self = 0;
    // Both ids are captured by reference, since neither is known yet when the callback is made.
    self = scheduler.after(100, [&] {
        scheduler.cancel(self);  // already firing: harmless
        scheduler.cancel(later);
        scheduler.cancel(12345);  // unknown: harmless
        fired.push_back("canceller");
    });
    // Due at the same instant as the canceller but made later, so it is still waiting when it is
    // cancelled, even though the advance has reached its time.
    later = scheduler.after(100, [&] { fired.push_back("cancelled"); });
    driver.advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"canceller"}));
    EXPECT_EQ(scheduler.pendingCount(), 0U);
}

TEST(Timers, ScopeCancelsAllItMadeAndNothingElse) {
    Driver driver;
    auto& engine = driver.engine();
    int scoped = 0;
    int outside = 0;
    {
        // The inner block sets the scope's lifetime. At 100 one of its timers has fired and the
        // one for 200 is left; the end of the block cancels that one, while the timer for 150 was
        // made on the scheduler directly and still fires.
        engine::TimerScope scope(engine.scheduler());
        scope.after(100, [&] { ++scoped; });
        scope.after(200, [&] { ++scoped; });
        engine.scheduler().after(150, [&] { ++outside; });
        driver.advance(100);
        EXPECT_EQ(scope.pendingCount(), 1U);
    }  // the scope ends: its last timer goes with it
    driver.advance(1000);
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(outside, 1);
}

TEST(Timers, AScopeThatMadeManyTimersStillHoldsEveryOneNotYetFired) {
    Driver driver;
    auto& engine = driver.engine();
    int fired = 0;
    engine::TimerScope scope(engine.scheduler());
    // Sixty long timers come first and ten short ones after them, so that ended timers lie among
    // live ones when the scope grows again.
    for (int i = 0; i < 60; ++i) scope.after(5000, [&] { ++fired; });
    for (int i = 0; i < 10; ++i) scope.after(10, [&] { ++fired; });
    driver.advance(20);
    ASSERT_EQ(fired, 10);
    // The scope forgets ended timers as it grows, and only those.
    for (int i = 0; i < 10; ++i) scope.after(5000, [&] { ++fired; });
    // The 60 made first and the 10 just added; the ten short ones have fired and must not be
    // counted.
    EXPECT_EQ(scope.pendingCount(), 70U);

    // Paused at 20, the first sixty have 4980 left and the last ten 5000. After the resume the
    // clock moves 4000, which is short of both, so nothing fires before cancelAll().
    scope.pauseAll();
    driver.advance(10000);
    EXPECT_EQ(fired, 10);
    scope.resumeAll();
    driver.advance(4000);
    EXPECT_EQ(fired, 10);
    scope.cancelAll();
    driver.advance(10000);
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(engine.scheduler().pendingCount(), 0U);
}

TEST(TimerTransitionManager, PausesResumesAndCancelsEverythingItMadeKeepingRemainingTime) {
    Driver driver;
    auto& engine = driver.engine();
    engine::TimerTransitionManager manager(engine.scheduler(), engine.tweener());
    auto banner = engine.display().newRect(engine.sceneLayer(), 0, 0, 10, 10, {});
    banner->alpha = 0;
    std::vector<std::string> fired;
    int plain = 0;

    manager.addTimer(1000, [&] { fired.push_back("a@" + std::to_string(engine.now())); });
    manager.addTimer(3000, [&] { fired.push_back("b@" + std::to_string(engine.now())); });
    // x and y are left empty, so the banner fades without moving.
    manager.addTransition(banner, {.time = 1000, .alpha = 1.0, .x = {}, .y = {}, .onComplete = {}});
    engine.scheduler().after(2000, [&] { ++plain; });  // a plain timer: nothing pauses it

    // At 400 the fade stands at 0.4, and the timers have 600 and 2600 left.
    driver.advance(400);
    manager.pauseAllTransitions();
    manager.pauseAllTimers();
    driver.advance(10000);
    EXPECT_TRUE(fired.empty());
    // The clock is at 10400. The plain timer fired at 2000 during the pause, as it was not made
    // through the manager.
    EXPECT_EQ(plain, 1);
    EXPECT_DOUBLE_EQ(banner->alpha, 0.4);

    manager.resumeAllTimers();
    manager.resumeAllTransitions();
    // 300 more makes 700 of the fade's 1000, so alpha is 0.7. The time spent paused does not
    // count.
    driver.advance(300);
    EXPECT_DOUBLE_EQ(banner->alpha, 0.7);
    driver.advance(300);
    // Resumed at 10400 with 600 left, the first timer fires at 11000, the instant at which the
    // fade ends too.
    EXPECT_EQ(fired, (std::vector<std::string>{"a@11000"}));
    EXPECT_DOUBLE_EQ(banner->alpha, 1.0);

    // The second timer still has 2000 left here. The advance of 10000 below would fire it if it
    // had survived.
    manager.cancelAllTimers();
    manager.cancelAllTransitions();
    manager.cleanUp();
    EXPECT_EQ(manager.pendingTimers(), 0U);
    driver.advance(10000);
    EXPECT_EQ(fired.size(), 1U);
}

}  // namespace
