#include "match/MatchRegistry.h"

namespace boxing {

// The match screen registers itself here once it is built.
void registerMatchScreen(engine::SceneManager&, GameContext&) {}

}  // namespace boxing
