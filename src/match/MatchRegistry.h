#pragma once
// Registers the match screen, the scene "game".

namespace engine {
class SceneManager;
}

namespace boxing {

struct GameContext;

void registerMatchScreen(engine::SceneManager& scenes, GameContext& context);

}  // namespace boxing
