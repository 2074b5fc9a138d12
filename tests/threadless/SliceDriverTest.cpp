// Work in slices as the web build has it: no thread, each slice run on the game thread,
// between frames or by whoever waits for the work. Compiled with the web build's switch.

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

#include "engine/Threading.h"
#include "support/CountedSlices.h"

namespace {

using engine::SliceDriver;
using enginetest::CountedSlices;

static_assert(!engine::threadsAvailable, "this suite is built as the web build is, without threads");

TEST(SliceDriverWithoutThreads, OneSliceBetweenFramesAndTheRestWhenWaitedFor) {
    CountedSlices work;
    SliceDriver driver(work);
    work.add(5);
    driver.wake();
    EXPECT_EQ(work.doneSoFar(), 0) << "nothing runs until the frame loop or a wait asks";
    EXPECT_TRUE(driver.stepBetweenFrames());
    EXPECT_EQ(work.doneSoFar(), 1) << "one bounded slice between two frames";
    {
        std::unique_lock<std::mutex> lock(work.mutex);
        driver.waitUntil(lock, work.progress, [&] { return work.done >= 3; });
        EXPECT_EQ(work.done, 3) << "a wait does only what it waits for";
    }
    EXPECT_TRUE(driver.stepBetweenFrames());
    EXPECT_FALSE(driver.stepBetweenFrames()) << "the last slice says nothing is left";
    EXPECT_FALSE(driver.stepBetweenFrames());
    EXPECT_EQ(work.doneSoFar(), 5);
    {
        // A wait for what can never come returns once no work is left, instead of hanging.
        std::unique_lock<std::mutex> lock(work.mutex);
        driver.waitUntil(lock, work.progress, [&] { return work.done == 6; });
        EXPECT_EQ(work.done, 5);
    }
    EXPECT_EQ(work.ranOn, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(SliceDriverWithoutThreads, StopDoesWhatIsLeftHereAndThenNothingMore) {
    CountedSlices work;
    SliceDriver driver(work);
    work.add(7);
    driver.stop();
    EXPECT_EQ(work.doneSoFar(), 7);
    work.add(2);
    EXPECT_FALSE(driver.stepBetweenFrames());
    driver.stop();
    EXPECT_EQ(work.doneSoFar(), 7);
}

}  // namespace
