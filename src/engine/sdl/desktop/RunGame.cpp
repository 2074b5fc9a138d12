// On the desktop the game starts at once and the program paces its own frames.

#include "engine/sdl/RunGame.h"

#include "engine/sdl/SdlApp.h"

namespace engine::sdl {

int runGame(SdlOptions options, StartGame start) {
    const std::unique_ptr<RunningGame> game = start(std::move(options));
    return runFrameLoop(game->engine(), game->platform());
}

}  // namespace engine::sdl
