/*
 * Gives the scene manager a factory that makes the match screen on demand.
 */
#include "match/MatchRegistry.h"

#include <memory>

#include "engine/SceneManager.h"
#include "match/MatchScreen.h"

namespace boxing {

void registerMatchScreen(engine::SceneManager& scenes, GameContext& context)
{
    // The context is captured by reference, so it must outlive this factory.
    scenes.registerScene("game", [&context] { return std::make_unique<MatchScreen>(context); });
}

}  // namespace boxing
