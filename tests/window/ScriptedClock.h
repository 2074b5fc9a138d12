#pragma once
// A frame-loop clock the test moves: it stands still while a frame is made and moves only
// when the loop waits, or when the test says time passed (a slow frame, a stall).

#include <cstdint>
#include <vector>

#include "engine/sdl/LoopClock.h"

namespace windowtest {

class ScriptedClock final : public engine::sdl::LoopClock {
public:
    std::uint64_t ticks() override { return micros_ / 1000; }
    std::uint64_t counter() override { return micros_; }
    std::uint64_t frequency() override { return 1'000'000; }
    void delay(std::uint32_t milliseconds) override {
        delays_.push_back(milliseconds);
        micros_ += std::uint64_t{milliseconds} * 1000;
    }

    void pass(std::uint64_t milliseconds) { micros_ += milliseconds * 1000; }
    double elapsedMs() const { return static_cast<double>(micros_) / 1000.0; }
    const std::vector<std::uint32_t>& delays() const { return delays_; }

private:
    std::uint64_t micros_ = 5'000'000;  // not zero: a clock that has run for a while
    std::vector<std::uint32_t> delays_;
};

}  // namespace windowtest
