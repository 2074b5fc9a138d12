#pragma once
// The engine in a real desktop window (the SDL backend; a virtual X display in the tests):
// the platform, the engine on it and the game's frame loop, for the window tests and the
// window benchmarks. What shows in it is the caller's: a scene of its own, or the game
// (WindowGame). Needs a display: making one throws when SDL cannot open the window.

#include <memory>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/SdlPlatform.h"

namespace boxing::testkit {

class DesktopWindow {
public:
    explicit DesktopWindow(const engine::sdl::SdlOptions& options, std::unique_ptr<engine::RandomSource> random = nullptr);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    engine::sdl::SdlPlatform& platform() { return *platform_; }
    engine::Engine& engine() { return *engine_; }
    // The game's frame loop over this window, made on first use, on SDL's clocks unless
    // useClock gave another.
    engine::sdl::FrameLoop& loop();
    // A fresh loop that reads and waits on `clock` (which must outlive the window).
    void useClock(engine::sdl::LoopClock& clock);

    // Takes in the size the window really has (the window manager may give another).
    void refreshSize();
    // One turn of the game's loop on game time instead of the real clock: `step` ms
    // advanced, the frame drawn and presented when it changed (else the last one kept),
    // then the work between frames.
    void frame(engine::Ms step);

private:
    std::unique_ptr<engine::sdl::SdlPlatform> platform_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::sdl::FrameLoop> loop_;
};

}  // namespace boxing::testkit
