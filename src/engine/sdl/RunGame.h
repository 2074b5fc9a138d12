#pragma once
// Starts the game and runs its frames until it quits. On the desktop that is the frame loop
// of FrameLoop.h, paced by the program itself (sdl/desktop/RunGame.cpp). In the browser, main
// hands the frames to the page, which calls back once a display frame after main has
// returned; the game starts there once the first screen's files have arrived
// (sdl/web/RunGame.cpp).

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/sdl/SdlOptions.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {

// The window and the engine with the game on it: what the frame loop runs.
class RunningGame {
public:
    virtual ~RunningGame() = default;
    virtual SdlPlatform& platform() = 0;
    virtual Engine& engine() = 0;
};

using StartGame = std::function<std::unique_ptr<RunningGame>(SdlOptions)>;

// The process's exit code; in the browser 0 as soon as the frames are handed over. A failure
// to start throws on the desktop and shows on the page in the browser.
int runGame(SdlOptions options, StartGame start);

}  // namespace engine::sdl
