#pragma once
// Registers the menu screens: gui, levelselect, poster, tutorial, stats and dummy.

namespace engine {
class SceneManager;
}

namespace boxing {

struct GameContext;

void registerMenuScreens(engine::SceneManager& scenes, GameContext& context);

}  // namespace boxing
