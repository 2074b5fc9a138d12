#pragma once
// Every image file the match screen of a bout shows, at entry or later in the bout: named
// by the poster ahead of the match, so that they are read while the poster is up.

#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/ImageNames.h"

namespace boxing {

// The images of bout `bout` in championship `champSelection`, each once.
std::vector<std::string> matchImages(int bout, const std::string& champSelection);

// What a match names ahead once its result shows: the interface sheet of the match a new
// try leads to, the main menu, and the poster of a new try.
std::vector<std::string> afterMatch(const GameState& state);

}  // namespace boxing
