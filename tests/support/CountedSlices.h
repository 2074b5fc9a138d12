#pragma once
// Work in slices for the driver's tests: `left` slices to do, handed over with add(); each
// step() does one, noting the thread it ran on, and says whether more is left.

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Threading.h"

namespace enginetest {

class CountedSlices final : public engine::SlicedWork {
public:
    bool step() override {
        std::unique_lock<std::mutex> lock(mutex);
        if (left == 0) return false;
        --left;
        ++done;
        ranOn.insert(std::this_thread::get_id());
        const bool more = left > 0;
        lock.unlock();
        progress.notify_all();
        return more;
    }
    void add(int slices) {
        const std::lock_guard<std::mutex> lock(mutex);
        left += slices;
    }
    int doneSoFar() {
        const std::lock_guard<std::mutex> lock(mutex);
        return done;
    }

    std::mutex mutex;
    std::condition_variable progress;
    int left = 0;
    int done = 0;
    std::set<std::thread::id> ranOn;
};

}  // namespace enginetest
