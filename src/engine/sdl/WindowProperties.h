#pragma once
// What the window tells the desktop about itself, set before the window is first shown.
//
// Provides on the desktop under X11 (sdl/desktop/WindowProperties.cpp): WM_CLASS with the
// instance "ringside" and the class "Ringside" (unless $SDL_VIDEO_X11_WMCLASS names one);
// no WM_TRANSIENT_FOR (SDL sets it to the root window on a server where no client has made
// the _MOTIF_WM_HINTS atom yet, which some window managers take for a dialog); the title as
// UTF-8 in both WM_NAME and _NET_WM_NAME; every icon size given in _NET_WM_ICON. On other
// desktop systems the largest icon through SDL, and SDL's own class and title.
// Does not provide, in the browser (sdl/web/WindowProperties.cpp): anything; the page has
// its own title and icons, and the canvas is never hidden.

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// Flags for SDL_CreateWindow that keep the window from showing before showWindow.
Uint32 hiddenUntilShown();

// Sets the properties above, the icons (square pictures, smallest first) among them, then
// shows the window. Call it once the renderer is made: making an OpenGL renderer for a
// window makes its system window anew, without them.
void showWindow(SDL_Window& window, const std::string& title, const std::vector<SurfacePtr>& icons, Logger& log);

}  // namespace engine::sdl
