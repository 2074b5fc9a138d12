// The game: opens the window with the display settings, builds the engine on it, runs the
// start-up sequence (which registers every screen and goes to the main menu) and then the
// frame loop.

#include <exception>
#include <iostream>

#include "config.h"
#include "engine/Engine.h"
#include "engine/Viewport.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlPlatform.h"
#include "app/App.h"
#include "game/ImageNames.h"

static_assert(boxing::displaySettings.contentWidth == static_cast<int>(engine::Viewport::contentWidth) &&
                  boxing::displaySettings.contentHeight == static_cast<int>(engine::Viewport::contentHeight),
              "the engine letterboxes the game's content area");
static_assert(boxing::displaySettings.scaling == boxing::Scaling::Letterbox);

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
    options.firstImages = boxing::mainMenuImages();
    try {
        engine::sdl::SdlPlatform platform(options);
        engine::Engine engine(platform);
        boxing::App app(engine);
        app.startUp();
        engine.settle();
        return engine::sdl::runFrameLoop(engine, platform);
    } catch (const std::exception& error) {
        std::cerr << "boxing: " << error.what() << '\n';
        return 1;
    }
}
