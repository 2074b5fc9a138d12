#pragma once
// The frame loop of the real game. Each turn takes the window's events, moves the engine's
// clock by the real time that passed (at most 100 ms past what the loop meant to wait, so
// a stall does not leap the game forward), and draws and shows the frame if it changed.
// While anything moves, turns come 60 a second (the display settings' rate); while the
// screen stays as it is, the loop sleeps until the next event or until the next change is
// due (a timer, an animation's frame), so an unchanged screen costs nothing. Nothing in it
// waits for the player: the quit dialog is drawn by the engine like any other object.
// The desktop takes the turns one after another (sdl/desktop/RunGame.cpp); the browser takes
// one a display frame and paces them itself (sdl/web/RunGame.cpp).

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/sdl/LoopClock.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {

class FrameLoop {
public:
    static constexpr Ms maxStepMs = 100;

    // On SDL's clocks unless given another (which must outlive the loop).
    FrameLoop(Engine& engine, SdlPlatform& platform, LoopClock* clock = nullptr);

    // One turn: events, clock, the frame drawn, saved if asked for and presented when it
    // changed, then the work between frames. False once the app should stop (quit asked
    // for, or the frame limit reached); a quit asked for by the turn's events ends it before
    // anything is drawn (unless --screenshot wants that frame).
    bool step();
    // Until the next turn: the rest of a frame period while frames are running (something
    // moves, the last turn drew, work is left between frames); otherwise asleep until an
    // event comes or the next change is due. With a frame limit, never longer than a period:
    // the limit counts periods, drawn or not.
    void waitForNextTurn();
    // Turns until the app stops.
    void run();

    long frames() const { return frames_; }            // turns taken
    long framesDrawn() const { return framesDrawn_; }  // of which drew and presented a frame
    bool lastStepDrew() const { return lastStepDrew_; }
    // Saves the next frame drawn as a PNG file, before it is shown.
    void requestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }
    // The time step of the last frame (for tests).
    Ms lastStep() const { return lastStep_; }
    // The screenshot of --screenshot could not be written.
    bool exitScreenshotFailed() const { return exitScreenshotFailed_; }

private:
    void pollEvents();
    void handle(const SDL_Event& event);
    bool finished() const;
    bool framesRunning(double periodMs) const;
    void sleepUntilEvent(std::optional<std::uint32_t> milliseconds);

    Engine& engine_;
    SdlPlatform& platform_;
    SdlLoopClock sdlClock_;
    LoopClock* clock_;
    InputRouter input_;
    long frames_ = 0;
    long framesDrawn_ = 0;
    bool lastStepDrew_ = false;
    std::optional<std::uint64_t> lastTicks_;
    std::uint64_t sleptMs_ = 0;  // the loop slept this long on purpose since the last turn
    std::optional<double> deadline_;  // on the clock's counter: when the next turn is due
    Ms lastStep_ = 0;
    std::optional<std::filesystem::path> screenshot_;
    int screenshotCount_ = 0;
    bool exitScreenshotFailed_ = false;
};

}  // namespace engine::sdl
