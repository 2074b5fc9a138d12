#pragma once
// The frame loop of the real game: 60 frames a second (the display settings' rate); each frame takes the window's
// events, moves the engine's clock by the real time that passed (at most 100 ms, so a
// stall does not leap the game forward), draws and shows the frame. Nothing in it waits
// for the player: the quit dialog is drawn by the engine like any other object.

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

    // One frame: events, clock, drawing, screenshot if asked for, present. False once the
    // app should stop (quit asked for, or the frame limit reached); a quit asked for by the
    // frame's events ends it before anything is drawn (unless --screenshot wants that frame).
    bool step();
    // Frames until the app stops, paced to the options' frame rate.
    void run();

    long frames() const { return frames_; }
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

    Engine& engine_;
    SdlPlatform& platform_;
    SdlLoopClock sdlClock_;
    LoopClock* clock_;
    InputRouter input_;
    long frames_ = 0;
    std::optional<std::uint64_t> lastTicks_;
    Ms lastStep_ = 0;
    std::optional<std::filesystem::path> screenshot_;
    int screenshotCount_ = 0;
    bool exitScreenshotFailed_ = false;
};

// Runs the game until it quits; returns the process exit code (1 when the screenshot asked
// for with --screenshot could not be written).
int runFrameLoop(Engine& engine, SdlPlatform& platform);

}  // namespace engine::sdl
