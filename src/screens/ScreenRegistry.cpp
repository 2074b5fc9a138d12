#include "screens/ScreenRegistry.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "game/ImageNames.h"
#include "screens/Gui.h"
#include "screens/LevelSelect.h"
#include "screens/Poster.h"
#include "screens/ScreenImages.h"
#include "screens/Stats.h"
#include "screens/Tutorial.h"

namespace boxing {

namespace {

template <class Screen>
void add(engine::SceneManager& scenes, GameContext& context, const char* sceneName,
         engine::SceneManager::ImagesOf images = nullptr) {
    scenes.registerScene(
        sceneName, [&context] { return std::make_unique<Screen>(context.engine, context); }, std::move(images));
}

}  // namespace

void registerMenuScreens(engine::SceneManager& scenes, GameContext& context) {
    // Each screen is entered once the images it shows are here (see engine::SceneManager).
    const GameState& state = context.state;
    // The main menu waits for what it shows, not for the pressed looks of its buttons.
    add<GuiScreen>(scenes, context, "gui", [] { return mainMenuFirstFrameImages(); });
    add<LevelSelectScreen>(scenes, context, "levelselect",
                           [&state] { return levelSelectImages(Championship::chosen(state.champSelection)); });
    add<PosterScreen>(scenes, context, "poster", [&state] { return posterImages(state.levelSelect); });
    add<DummyScreen>(scenes, context, "dummy");
    add<TutorialScreen>(scenes, context, "tutorial", [] { return tutorialImages(); });
    add<StatsScreen>(scenes, context, "stats", [] { return statsImages(); });
}

}  // namespace boxing
