#pragma once
// Starts the game and runs its frames until it quits. On the desktop that is the frame loop
// of FrameLoop.h, paced by the program itself (sdl/desktop/RunGame.cpp). In the browser, main
// hands the frames to the page, which calls back once a display frame after main has
// returned; the game is built and started there on two frames of their own, once the files it
// reads as it starts have arrived (sdl/web/RunGame.cpp).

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
    // The game's start-up sequence (its saved files, its screens, the way to the first one):
    // once, after the window and the engine exist, before the first frame.
    virtual void startUp() = 0;
    virtual SdlPlatform& platform() = 0;
    virtual Engine& engine() = 0;
};

using StartGame = std::function<std::unique_ptr<RunningGame>(SdlOptions)>;

// The process's exit code; in the browser 0 as soon as the frames are handed over. A failure
// to start throws on the desktop and shows on the page in the browser.
int runGame(SdlOptions options, StartGame start);

}  // namespace engine::sdl
