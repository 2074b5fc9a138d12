// Transitions: linear tweens, replacement per property, dropping with their object,
// pause keeping the remaining time, completion at the exact end time.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

using engine::Ms;
using engine::TweenTarget;
using engine::headless::Driver;

// Leaves x and y unset, so the tween touches only the opacity and a running move of the same
// object goes on. Without a callback, completion passes silently.
TweenTarget toAlpha(Ms time, double alpha, std::function<void()> done = {}) {
    TweenTarget t;
    t.time = time;
    t.alpha = alpha;
    t.onComplete = std::move(done);
    return t;
}

// The counterpart for moves: alpha stays unset, and a test that wants both in one tween sets it on
// the result.
TweenTarget toPosition(Ms time, double x, double y, std::function<void()> done = {}) {
    TweenTarget t;
    t.time = time;
    t.x = x;
    t.y = y;
    t.onComplete = std::move(done);
    return t;
}

// Expected state at a time counted from the start of the tween, not from the previous sample.
struct Sample {
    Ms at;
    double alpha;
    double x;
};

// One tween carries both properties. After 500 of 2000 ms a quarter is done: alpha is 1 - 0.25 =
// 0.75 and x is 100 + 80 / 4 = 120. The sample at 1999 is still just short of the target, and the
// one at 3000 shows that the end values stay.
TEST(Transitions, TweenOpacityAndPositionLinearlyAndSnapToTheTarget) {
    Driver driver;
    auto& engine = driver.engine();
    auto star = engine.display().newRect(engine.sceneLayer(), 100, 50, 4, 4, {});
    TweenTarget target = toPosition(2000, 180, 50);
    target.alpha = 0.0;
    engine.tweener().to(star, std::move(target));

    const std::vector<Sample> samples{{500, 0.75, 120}, {1000, 0.5, 140}, {1999, 0.0005, 179.96}, {2000, 0, 180},
                                      {3000, 0, 180}};
    Ms last = 0;
    for (const auto& s : samples) {
        // advance takes a duration, so the absolute sample times are turned into steps.
        driver.advance(s.at - last);
        last = s.at;
        EXPECT_NEAR(star->alpha, s.alpha, 1e-9) << "at " << s.at;
        EXPECT_NEAR(star->x, s.x, 1e-9) << "at " << s.at;
        EXPECT_DOUBLE_EQ(star->y, 50);
    }
}

// The timer is registered first and is due at the same 200 ms, yet the tween has to complete
// before it. One advance of 5000 ms covers everything, and the callbacks must still see their own
// due times: the follow-up fade starts at 200 and ends at 200 + 100 = 300.
TEST(Transitions, CompleteAtTheirEndTimeInsideALongAdvanceAndBeforeTimersDueThen) {
    Driver driver;
    auto& engine = driver.engine();
    auto banner = engine.display().newRect(engine.sceneLayer(), 0, 0, 4, 4, {});
    std::vector<std::string> events;
    engine.scheduler().after(200, [&] { events.push_back("timer@" + std::to_string(engine.now())); });
    engine.tweener().to(banner, toAlpha(200, 0, [&] {
        events.push_back("faded@" + std::to_string(engine.now()));
        // A follow-up fade starts from the exact end value at the exact end time.
        engine.tweener().to(banner, toAlpha(100, 1, [&] { events.push_back("back@" + std::to_string(engine.now())); }));
    }));
    driver.advance(5000);
    EXPECT_EQ(events, (std::vector<std::string>{"faded@200", "timer@200", "back@300"}));
}

TEST(Transitions, SameObjectAndPropertyReplacesTheOldOneOtherPropertiesRunOn) {
    Driver driver;
    auto& engine = driver.engine();
    auto star = engine.display().newRect(engine.sceneLayer(), 0, 0, 4, 4, {});
    int oldDone = 0;
    int newDone = 0;
    TweenTarget both = toPosition(1000, 100, 0, [&] { ++oldDone; });
    both.alpha = 0.0;
    engine.tweener().to(star, std::move(both));
    // Halfway through, x is 50 and alpha is 0.5. The new fade starts from that 0.5, so 500 ms
    // later it is halfway to 1, at 0.75, while the old tween reaches x = 100 and completes.
    driver.advance(500);
    // Takes over the opacity only; the move to x = 100 goes on to its own end.
    engine.tweener().to(star, toAlpha(1000, 1, [&] { ++newDone; }));
    driver.advance(500);
    EXPECT_DOUBLE_EQ(star->x, 100);
    EXPECT_DOUBLE_EQ(star->alpha, 0.75);
    EXPECT_EQ(oldDone, 1);

    // Replacing every property drops the old tween without completing it.
    const auto fade = engine.tweener().to(star, toAlpha(1000, 0, [&] { ++oldDone; }));
    // Three fades meet here: the one to 1 is replaced by the fade to 0, and that by this one to
    // 0.5. Only the last may complete, so newDone ends at 1 and oldDone stays at the 1 it got from
    // the move.
    const auto again = engine.tweener().to(star, toAlpha(100, 0.5, [&] { ++newDone; }));
    EXPECT_FALSE(engine.tweener().isRunning(fade));
    EXPECT_TRUE(engine.tweener().isRunning(again));
    driver.advance(2000);
    EXPECT_DOUBLE_EQ(star->alpha, 0.5);
    EXPECT_EQ(oldDone, 1);
    EXPECT_EQ(newDone, 1) << "the first opacity tween was replaced before it could complete";
}

TEST(Transitions, RemovedObjectsTransitionsAreDroppedWithItsGroup) {
    Driver driver;
    auto& engine = driver.engine();
    auto group = engine.display().newGroup(engine.sceneLayer());
    auto star = engine.display().newRect(*group, 0, 0, 4, 4, {});
    auto other = engine.display().newRect(engine.sceneLayer(), 0, 0, 4, 4, {});
    int completed = 0;
    const auto id = engine.tweener().to(star, toAlpha(1000, 0, [&] { ++completed; }));
    engine.tweener().to(other, toAlpha(1000, 0, [&] { ++completed; }));
    // At 300 of 1000 ms the star's alpha is 0.7. It has to stay there after the removal, while the
    // fade of the other object runs on and is the only one to complete.
    driver.advance(300);
    group->removeSelf();  // the star goes with its group
    group->removeSelf();  // again: nothing happens
    EXPECT_FALSE(engine.tweener().isRunning(id));
    EXPECT_EQ(engine.tweener().runningCount(), 1U);
    driver.advance(1000);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(star->alpha, 0.7) << "a removed object is no longer moved";
    // Starting a tween on a removed object is allowed and returns an id, but nothing runs under
    // it.
    EXPECT_FALSE(engine.tweener().isRunning(engine.tweener().to(star, toAlpha(10, 1))))
        << "a removed object takes no new transitions";
    EXPECT_EQ(engine.tweener().runningCount(), 0U);
}

TEST(Transitions, PauseKeepsTheRemainingTime) {
    Driver driver;
    auto& engine = driver.engine();
    auto star = engine.display().newRect(engine.sceneLayer(), 0, 0, 4, 4, {});
    Ms doneAt = -1;
    const auto id = engine.tweener().to(star, toPosition(1000, 100, 0, [&] { doneAt = engine.now(); }));
    driver.advance(250);
    engine.tweener().pause(id);
    driver.advance(5000);
    EXPECT_DOUBLE_EQ(star->x, 25);
    // A paused tween still counts as running; only completing, cancelling or replacing it ends
    // that.
    EXPECT_TRUE(engine.tweener().isRunning(id));
    engine.tweener().resume(id);
    driver.advance(375);
    EXPECT_DOUBLE_EQ(star->x, 62.5);
    driver.advance(1000);
    EXPECT_EQ(doneAt, 6000);
}

// Both moves start together, but only the first goes through the scope. Leaving the block destroys
// the scope and cancels that move before any time has passed, so a stays at 0 while b, started on
// the tweener itself, reaches 50.
TEST(Transitions, ScopeCancelsOnlyItsOwn) {
    Driver driver;
    auto& engine = driver.engine();
    auto a = engine.display().newRect(engine.sceneLayer(), 0, 0, 4, 4, {});
    auto b = engine.display().newRect(engine.sceneLayer(), 0, 0, 4, 4, {});
    {
        engine::TransitionScope scope(engine.tweener());
        scope.to(a, toPosition(100, 50, 0));
        engine.tweener().to(b, toPosition(100, 50, 0));
        EXPECT_EQ(scope.runningCount(), 1U);
    }
    driver.advance(200);
    EXPECT_DOUBLE_EQ(a->x, 0);
    EXPECT_DOUBLE_EQ(b->x, 50);
}

}  // namespace
