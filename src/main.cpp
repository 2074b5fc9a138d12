// The game: opens the window, builds the engine on it, runs the start-up sequence
// (which registers every screen and goes to the main menu) and then the frame loop.

#include <exception>
#include <iostream>

#include "engine/Engine.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/App.h"

int main(int argc, char** argv) {
    auto parsed = engine::sdl::parseOptions(argc, argv);
    if (!parsed.options) {
        (parsed.helpAsked ? std::cout : std::cerr) << parsed.error << '\n';
        return parsed.helpAsked ? 0 : 2;
    }
    try {
        engine::sdl::SdlPlatform platform(*parsed.options);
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
