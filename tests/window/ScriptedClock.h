#pragma once
// A frame-loop clock the test moves: it stands still while a frame is made and moves only
// when the loop waits, or when the test says time passed (a slow frame, a stall). A wait
// for an event ends at once when the window has one queued, else after its whole time; a
// wait without a limit and without an event is noted and ends at once (in the game it
// would sleep until the player does something).

#include <SDL.h>

#include <cstdint>
#include <optional>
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
    bool waitForEvent(std::optional<std::uint32_t> milliseconds) override {
        eventWaits_.push_back(milliseconds);
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
        if (milliseconds) micros_ += std::uint64_t{*milliseconds} * 1000;
        return false;
    }

    void pass(std::uint64_t milliseconds) { micros_ += milliseconds * 1000; }
    double elapsedMs() const { return static_cast<double>(micros_) / 1000.0; }
    const std::vector<std::uint32_t>& delays() const { return delays_; }
    // Each wait for an event, with its limit (none: until an event).
    const std::vector<std::optional<std::uint32_t>>& eventWaits() const { return eventWaits_; }

private:
    std::uint64_t micros_ = 5'000'000;  // not zero: a clock that has run for a while
    std::vector<std::uint32_t> delays_;
    std::vector<std::optional<std::uint32_t>> eventWaits_;
};

}  // namespace windowtest
