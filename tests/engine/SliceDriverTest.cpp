// Work in slices where the build has threads: a thread of the driver's own runs the slices
// once woken, a wait returns when the work says it is done, and stop() leaves nothing
// handed over undone. Without threads: tests/threadless.

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

#include "engine/Threading.h"
#include "support/CountedSlices.h"

namespace {

using engine::SliceDriver;
using enginetest::CountedSlices;

static_assert(engine::threadsAvailable, "the desktop build has threads");

TEST(SliceDriverWithThreads, AWokenDriverRunsEverySliceOnItsOwnThreadAndAgainWhenWokenAgain) {
    CountedSlices work;
    SliceDriver driver(work);
    EXPECT_FALSE(driver.stepBetweenFrames()) << "between frames there is nothing to do: the thread does it";
    for (const int target : {5, 12}) {
        work.add(target - work.doneSoFar());
        driver.wake();
        std::unique_lock<std::mutex> lock(work.mutex);
        driver.waitUntil(lock, work.progress, [&] { return work.done == target; });
        EXPECT_EQ(work.done, target);
        EXPECT_EQ(work.left, 0);
    }
    const std::lock_guard<std::mutex> lock(work.mutex);
    ASSERT_EQ(work.ranOn.size(), 1U);
    EXPECT_NE(*work.ranOn.begin(), std::this_thread::get_id());
}

TEST(SliceDriverWithThreads, StopDoesWhatIsLeftFirstAndThenNothingMore) {
    CountedSlices work;
    SliceDriver driver(work);
    work.add(40);
    driver.wake();
    driver.stop();
    EXPECT_EQ(work.doneSoFar(), 40);
    work.add(3);
    driver.wake();
    driver.stop();
    EXPECT_FALSE(driver.stepBetweenFrames());
    EXPECT_EQ(work.doneSoFar(), 40) << "a stopped driver runs no slice";
}

}  // namespace
