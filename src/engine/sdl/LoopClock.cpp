/*
 * Forwards each clock call to SDL: milliseconds and delays to its timer, the finer count and its
 * rate to its performance counter.
 */
#include "engine/sdl/LoopClock.h"

#include <SDL.h>

namespace engine::sdl {

std::uint64_t SdlLoopClock::ticks() { return SDL_GetTicks64(); }
std::uint64_t SdlLoopClock::counter() { return SDL_GetPerformanceCounter(); }
std::uint64_t SdlLoopClock::frequency() { return SDL_GetPerformanceFrequency(); }
void SdlLoopClock::delay(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }

}  // namespace engine::sdl
