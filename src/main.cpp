// The game: opens the window with the display settings, builds the engine on it, runs the
// start-up sequence (which registers every screen and goes to the main menu) and then the
// frame loop (the browser's, in the web build: engine/sdl/RunGame.h).

#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "config.h"
#include "engine/Engine.h"
#include "engine/Viewport.h"
#include "engine/sdl/RunGame.h"
#include "engine/sdl/SdlPlatform.h"
#include "app/App.h"
#include "game/ImageNames.h"

static_assert(boxing::displaySettings.contentWidth == static_cast<int>(engine::Viewport::contentWidth) &&
                  boxing::displaySettings.contentHeight == static_cast<int>(engine::Viewport::contentHeight),
              "the engine letterboxes the game's content area");
static_assert(boxing::displaySettings.scaling == boxing::Scaling::Letterbox);

namespace {

// The window, the engine on it and the game, started; destroyed in the reverse order.
class Game final : public engine::sdl::RunningGame {
public:
    explicit Game(engine::sdl::SdlOptions options) : platform_(std::move(options)), engine_(platform_), app_(engine_) {}
    void startUp() override {
        app_.startUp();
        engine_.settle();
    }
    engine::sdl::SdlPlatform& platform() override { return platform_; }
    engine::Engine& engine() override { return engine_; }

private:
    engine::sdl::SdlPlatform platform_;
    engine::Engine engine_;
    boxing::App app_;
};

}  // namespace

int main(int argc, char** argv) {
    auto parsed = engine::sdl::parseOptions(argc, argv);
    if (!parsed.options) {
        (parsed.helpAsked ? std::cout : std::cerr) << parsed.error << '\n';
        return parsed.helpAsked ? 0 : 2;
    }
    engine::sdl::SdlOptions options = *parsed.options;
    options.framesPerSecond = boxing::displaySettings.framesPerSecond;
    options.imageSuffix = boxing::displaySettings.imageSuffix;
    options.imageSuffixScale = boxing::displaySettings.imageSuffixScale;
    options.firstImages = boxing::mainMenuFirstFrameImages();
    options.version = boxing::gameVersion();
    try {
        return engine::sdl::runGame(std::move(options), [](engine::sdl::SdlOptions chosen) {
            return std::make_unique<Game>(std::move(chosen));
        });
    } catch (const std::exception& error) {
        std::cerr << "boxing: " << error.what() << '\n';
        return 1;
    }
}
