#pragma once
// Work done in slices, and the one place the build decides how it is driven.
//
// Where the build has threads, a thread of the work's own runs its slices as soon as it is
// woken. The web build has none (BOXING_NO_THREADS): its page must run from any static host,
// and threads there need a cross-origin isolated page. There the game thread runs the slices
// between frames, and a wait for the work does the work itself.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

#ifdef BOXING_NO_THREADS
inline constexpr bool threadsAvailable = false;
#else
inline constexpr bool threadsAvailable = true;
#endif

// Work that can be done a bounded piece at a time.
class SlicedWork {
public:
    // Does one bounded piece of the work; whether more is left to do now. Called from one
    // thread at a time only (its driver's, or the game thread without threads).
    virtual bool step() = 0;

protected:
    ~SlicedWork() = default;
};

// Runs a SlicedWork's slices: on a thread of its own where the build has threads, on the
// game thread where it has none. The work must outlive the driver, and its owner must call
// stop() before the work's state is gone.
class SliceDriver {
public:
    explicit SliceDriver(SlicedWork& work);
    ~SliceDriver();  // stop()
    SliceDriver(const SliceDriver&) = delete;
    SliceDriver& operator=(const SliceDriver&) = delete;

    // Work was handed over. With a thread: it runs step() until step() says nothing is left.
    // Without: nothing (the slices wait for stepBetweenFrames() or a wait).
    void wake();
    // Between two frames. Without threads: one step() here, and whether more is left. With a
    // thread: nothing, false.
    bool stepBetweenFrames();
    // Returns once `done()` holds, with `lock` (on the mutex the work guards `done`'s state
    // with) held. With a thread: waits on `progress`, which the work notifies as it goes.
    // Without: runs step() here, `lock` released meanwhile, until `done()` holds or no work
    // is left.
    void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& progress,
                   const std::function<bool()>& done);
    // Does whatever work is left (on the thread, which is then joined; without threads,
    // here), then drives no more: step() is never called again. Idempotent.
    void stop();

private:
    void run();

    SlicedWork& work_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    bool stopping_ = false;
    bool stopped_ = false;
    std::optional<std::thread> thread_;  // last: starts once everything above is ready
};

}  // namespace engine
