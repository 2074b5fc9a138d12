#include "match/MatchRegistry.h"

#include <memory>

#include "engine/SceneManager.h"
#include "match/MatchImages.h"
#include "match/MatchScreen.h"
#include "game/GameContext.h"
#include "game/GameState.h"

namespace boxing {

void registerMatchScreen(engine::SceneManager& scenes, GameContext& context)
{
    // Entered once the match's images are here (see engine::SceneManager).
    scenes.registerScene(
        "game", [&context] { return std::make_unique<MatchScreen>(context); },
        [&context] { return matchImages(context.state.levelSelect, context.state.champSelection); });
}

}  // namespace boxing
