#pragma once
// The image files each menu screen shows. A screen names those of the screens the player
// may go to next, so that they are read while this one is up (see Platform::prefetchImages).

#include <string>
#include <vector>

#include "game/GameState.h"

namespace boxing {

inline constexpr const char* interfaceSheetImage = "sprites/uispritesheet.png";

std::vector<std::string> mainMenuImages();
std::vector<std::string> levelSelectImages(const std::string& championship);
std::vector<std::string> posterArt();  // the poster's images but the opponent's face and name
std::vector<std::string> posterImages(int bout);
std::vector<std::string> tutorialImages();
std::vector<std::string> statsImages();

// What the main menu names ahead: the bout selection of each open championship and the
// statistics.
std::vector<std::string> afterMainMenu(const GameState& state);
// What the bout selection names ahead: the poster's own art (its two faces depend on the
// bout chosen), the tutorial where the first bout leads there, and the main menu.
std::vector<std::string> afterLevelSelect(const GameState& state);

// What a match names ahead once its result shows: the main menu, and the poster of a new try.
std::vector<std::string> afterMatch(const GameState& state);

}  // namespace boxing
