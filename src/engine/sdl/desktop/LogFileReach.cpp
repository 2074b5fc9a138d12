// The desktop's log file is in the player's data folder, named on the terminal at start.

#include "engine/sdl/LogFileReach.h"

namespace engine::sdl {

bool playerCanOpenLogFile() { return true; }

}  // namespace engine::sdl
