#pragma once
// The image files each menu screen shows. A screen names those of the screens the player
// may go to next, so that they are read while this one is up (see Platform::prefetchImages).

#include <string>
#include <vector>

#include "game/Championship.h"
#include "game/GameState.h"
#include "game/ImageNames.h"

namespace boxing {

std::vector<std::string> levelSelectImages(Championship championship);
std::vector<std::string> tutorialImages();
std::vector<std::string> statsImages();

// What the main menu names ahead: the bout selection of each open championship and the
// statistics.
std::vector<std::string> afterMainMenu(const GameState& state);
// What the bout selection names ahead: the poster's own art (its two faces depend on the
// bout chosen), the tutorial where the first bout leads there, the interface sheet of the
// match beyond the poster, and the main menu.
std::vector<std::string> afterLevelSelect(const GameState& state);

}  // namespace boxing
