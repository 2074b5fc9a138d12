#include "screens/ScreenRegistry.h"

namespace boxing {

// The menu screens register themselves here as they are built.
void registerMenuScreens(engine::SceneManager&, GameContext&) {}

}  // namespace boxing
