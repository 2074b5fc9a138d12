#pragma once
// Whether the player can open this run's log file: on the desktop it lies in their data folder;
// in the browser it lives in the page's memory only (sdl/desktop and sdl/web each say which).

namespace engine::sdl {

bool playerCanOpenLogFile();

}  // namespace engine::sdl
