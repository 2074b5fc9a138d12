#pragma once
// The time the frame loop reads and waits on: SDL's clocks in the game; a test gives the
// loop a scripted clock of its own, so that its pacing is checked without the machine's
// own speed in the way.

#include <cstdint>
#include <optional>

namespace engine::sdl {

class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual std::uint64_t ticks() = 0;      // milliseconds since some start
    virtual std::uint64_t counter() = 0;    // a finer steady count ...
    virtual std::uint64_t frequency() = 0;  // ... of this many a second
    virtual void delay(std::uint32_t milliseconds) = 0;
    // Sleeps until the window has an event queued, or `milliseconds` have passed (none: no
    // limit); the event stays queued. True when there is one.
    virtual bool waitForEvent(std::optional<std::uint32_t> milliseconds) = 0;
};

class SdlLoopClock final : public LoopClock {
public:
    std::uint64_t ticks() override;
    std::uint64_t counter() override;
    std::uint64_t frequency() override;
    void delay(std::uint32_t milliseconds) override;
    bool waitForEvent(std::optional<std::uint32_t> milliseconds) override;
};

}  // namespace engine::sdl
