/*
 * Drives a SlicedWork on a worker thread or on the caller's, settled when the driver is built.
 * wake and stop set flags under the mutex and signal; run sleeps until one is set, then steps
 * until nothing is left, so a stop still gets a last full pass before the join.
 */
#include "engine/Threading.h"

namespace engine {

SliceDriver::SliceDriver(SlicedWork& work) : work_(work) {
    if constexpr (threadsAvailable) thread_.emplace([this] { run(); });
}

SliceDriver::~SliceDriver() { stop(); }

void SliceDriver::wake() {
    if (!thread_) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
    }
    wake_.notify_one();
}

bool SliceDriver::stepBetweenFrames() {
    if (thread_ || stopped_) return false;
    return work_.step();
}

void SliceDriver::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& progress,
                            const std::function<bool()>& done) {
    if (thread_) {
        progress.wait(lock, done);
        return;
    }
    while (!done()) {
        // step() may need the mutex behind this lock, so holding it across the call could
        // deadlock.
        lock.unlock();
        const bool more = !stopped_ && work_.step();
        lock.lock();
        if (!more) return;
    }
}

void SliceDriver::stop() {
    if (stopped_) return;
    if (thread_) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_->join();
        thread_.reset();
    } else {
        while (work_.step()) {
        }
    }
    stopped_ = true;
}

void SliceDriver::run() {
    for (;;) {
        bool last = false;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return woken_ || stopping_; });
            // Cleared before stepping, so a wake that arrives during the pass starts another one
            // instead of being lost.
            woken_ = false;
            last = stopping_;
        }
        // Woken before this pass began: what was handed over by then is seen by it.
        while (work_.step()) {
        }
        if (last) return;
    }
}

}  // namespace engine
