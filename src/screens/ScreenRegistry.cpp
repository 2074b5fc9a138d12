/*
 * Gives each menu screen its scene name and a factory that makes a new screen object whenever the
 * scene manager calls it.
 */
#include "screens/ScreenRegistry.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "game/GameContext.h"
#include "screens/Gui.h"
#include "screens/LevelSelect.h"
#include "screens/Poster.h"
#include "screens/Stats.h"
#include "screens/Tutorial.h"

namespace boxing {

namespace {

template <class Screen>
void add(engine::SceneManager& scenes, GameContext& context, const char* sceneName) {
    // The factory holds a reference to the context, not a copy, so the context must outlive every
    // use of the registered scenes.
    scenes.registerScene(sceneName, [&context] { return std::make_unique<Screen>(context.engine, context); });
}

}  // namespace

void registerMenuScreens(engine::SceneManager& scenes, GameContext& context) {
    add<GuiScreen>(scenes, context, "gui");
    add<LevelSelectScreen>(scenes, context, "levelselect");
    add<PosterScreen>(scenes, context, "poster");
    add<DummyScreen>(scenes, context, "dummy");
    add<TutorialScreen>(scenes, context, "tutorial");
    add<StatsScreen>(scenes, context, "stats");
}

}  // namespace boxing
