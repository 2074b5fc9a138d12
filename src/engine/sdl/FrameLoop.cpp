#include "engine/sdl/FrameLoop.h"

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <string>

namespace engine::sdl {

FrameLoop::FrameLoop(Engine& engine, SdlPlatform& platform, LoopClock* clock)
    : engine_(engine), platform_(platform), clock_(clock ? clock : &sdlClock_), input_(engine, platform) {}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        platform_.requestQuit();
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                platform_.refreshWindowSize();
                engine_.refreshViewport();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input_.cancelTouch();
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
                engine_.requestRedraw();  // the window's pixels may be gone
                break;
            default:
                break;
        }
        return;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        platform_.log().line("video: the renderer was reset");
        engine_.requestRedraw();
        return;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0 &&
        !platform_.options().screenshotDir.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%04d.png", ++screenshotCount_);
        requestScreenshot(platform_.options().screenshotDir / name);
        return;
    }
    input_.handle(event);
}

void FrameLoop::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

bool FrameLoop::finished() const {
    const long limit = platform_.options().maxFrames;
    return platform_.quitRequested() || (limit > 0 && frames_ >= limit);
}

bool FrameLoop::step() {
    pollEvents();
    // Asked to quit (the dialog's OK, the window closed): nothing more is drawn, unless the
    // last frame is to be saved.
    if (platform_.quitRequested() && platform_.options().screenshotOnExit.empty()) return false;

    const std::uint64_t now = clock_->ticks();
    const std::uint64_t longest = static_cast<std::uint64_t>(maxStepMs) + sleptMs_;
    lastStep_ = lastTicks_ ? static_cast<Ms>(std::min<std::uint64_t>(now - *lastTicks_, longest)) : 0;
    lastTicks_ = now;
    sleptMs_ = 0;
    engine_.advance(lastStep_);

    ++frames_;
    const bool last = finished();
    if (last && !platform_.options().screenshotOnExit.empty()) screenshot_ = platform_.options().screenshotOnExit;
    if (screenshot_) engine_.requestRedraw();
    lastStepDrew_ = engine_.renderIfChanged();
    if (lastStepDrew_) {
        if (screenshot_) {
            const bool saved = platform_.saveScreenshot(*screenshot_);
            if (last && screenshot_ == platform_.options().screenshotOnExit) exitScreenshotFailed_ = !saved;
            screenshot_.reset();
        }
        platform_.present();
        if (++framesDrawn_ == 1) {
            // On the system's monotonic clock, so that a launcher can tell how long it took: the
            // moment the frame went to the display, not the work that followed it.
            char line[96];
            std::snprintf(line, sizeof line, "video: first frame presented at %.1f ms (monotonic clock)",
                          std::chrono::duration<double, std::milli>(platform_.lastPresentTime().time_since_epoch())
                              .count());
            platform_.log().line(line);
        }
    } else {
        platform_.keepFrame();
    }
    // The textures' work, and where the build has no threads the slices of the decoding
    // (taken as the textures ask for pictures) and of the saving.
    platform_.workBetweenFrames(!engine_.scenes().currentName().empty());
    engine_.storage().pumpSaves();
    return !last;
}

bool FrameLoop::framesRunning(double periodMs) const {
    if (lastStepDrew_ || platform_.hasWorkBetweenFrames()) return true;
    const auto due = engine_.nextChangeDue();
    return due && static_cast<double>(*due - engine_.now()) <= periodMs;
}

void FrameLoop::waitForNextTurn() {
    const double frequency = static_cast<double>(clock_->frequency());
    const double periodMs = 1000.0 / std::max(1, platform_.options().framesPerSecond);
    const double period = frequency * periodMs / 1000.0;
    if (!deadline_) deadline_ = static_cast<double>(clock_->counter());
    const bool running = framesRunning(periodMs);
    if (running || platform_.options().maxFrames > 0) {
        // Vsync usually paces the loop already; this keeps it at 60 where it does not. A
        // frame limit counts periods, so an unchanged screen is paced the same way, though
        // asleep.
        *deadline_ += period;
        const double now = static_cast<double>(clock_->counter());
        if (now < *deadline_) {
            const auto ms = static_cast<std::uint32_t>((*deadline_ - now) * 1000.0 / frequency);
            if (running) {
                clock_->delay(ms);
            } else {
                sleepUntilEvent(ms);
            }
        } else if (now - *deadline_ > period) {
            deadline_ = now;  // far behind: start counting again from here
        }
        return;
    }
    // Nothing moves: asleep until an event, or until the next change is due.
    std::optional<std::uint32_t> timeout;
    if (const auto due = engine_.nextChangeDue()) {
        timeout = static_cast<std::uint32_t>(std::clamp<Ms>(*due - engine_.now(), 0, INT32_MAX));
    }
    sleepUntilEvent(timeout);
    deadline_ = static_cast<double>(clock_->counter());
}

void FrameLoop::sleepUntilEvent(std::optional<std::uint32_t> milliseconds) {
    const std::uint64_t before = clock_->ticks();
    clock_->waitForEvent(milliseconds);
    const std::uint64_t after = clock_->ticks();
    sleptMs_ = after > before ? after - before : 0;
}

void FrameLoop::run() {
    while (step()) waitForNextTurn();
}

}  // namespace engine::sdl
