#include "engine/sdl/LoopClock.h"

#include <algorithm>
#include <climits>

#include <SDL.h>

namespace engine::sdl {

std::uint64_t SdlLoopClock::ticks() { return SDL_GetTicks64(); }
std::uint64_t SdlLoopClock::counter() { return SDL_GetPerformanceCounter(); }
std::uint64_t SdlLoopClock::frequency() { return SDL_GetPerformanceFrequency(); }
void SdlLoopClock::delay(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }

bool SdlLoopClock::waitForEvent(std::optional<std::uint32_t> milliseconds) {
    // A null event leaves the event in the queue for the loop to take.
    if (!milliseconds) return SDL_WaitEvent(nullptr) == 1;
    const int timeout = static_cast<int>(std::min<std::uint32_t>(*milliseconds, INT_MAX));
    return SDL_WaitEventTimeout(nullptr, timeout) == 1;
}

}  // namespace engine::sdl
