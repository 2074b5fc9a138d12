// In the browser the log file is in the page's in-memory folder, out of the player's reach: the
// start-up line naming it is an information line, not the console's one warning of a start.

#include "engine/sdl/LogFileReach.h"

namespace engine::sdl {

bool playerCanOpenLogFile() { return false; }

}  // namespace engine::sdl
