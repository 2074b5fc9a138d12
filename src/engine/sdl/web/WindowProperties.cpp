/*
 * Adds no window flags and makes showing the window a no-op.
 */
#include "engine/sdl/WindowProperties.h"

namespace engine::sdl {

Uint32 hiddenUntilShown() { return 0; }

void showWindow(SDL_Window&, const std::string&, const std::vector<SurfacePtr>&, Logger&) {}

}  // namespace engine::sdl
