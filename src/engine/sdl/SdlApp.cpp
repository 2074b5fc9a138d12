#include "engine/sdl/SdlApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace engine::sdl {

namespace {

// Everything saved goes to the disk when the game may end: quit, window closed, sent to the
// background, told it will terminate. A watch sees an event as it is raised, before the
// frame loop polls it (a phone may stop the app before that).
class FlushSavesWhenLeaving {
public:
    explicit FlushSavesWhenLeaving(Storage& storage) : storage_(storage) { SDL_AddEventWatch(&watch, this); }
    ~FlushSavesWhenLeaving() { SDL_DelEventWatch(&watch, this); }
    FlushSavesWhenLeaving(const FlushSavesWhenLeaving&) = delete;
    FlushSavesWhenLeaving& operator=(const FlushSavesWhenLeaving&) = delete;

private:
    static int watch(void* self, SDL_Event* event) {
        if (leaving(*event)) static_cast<FlushSavesWhenLeaving*>(self)->storage_.flush();
        // SDL ignores what a watch returns, so the event still reaches the queue that the frame
        // loop polls.
        return 0;
    }
    static bool leaving(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                return true;
            case SDL_WINDOWEVENT:
                return event.window.event == SDL_WINDOWEVENT_CLOSE;
            default:
                return false;
        }
    }

    Storage& storage_;
};

}  // namespace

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
                // The release may never reach a window without focus, so the touch is ended here
                // instead of staying held.
                input_.cancelTouch();
                break;
            default:
                break;
        }
        return;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        platform_.log().line("video: the renderer was reset");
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
    // A frame limit of zero or less means no limit.
    return platform_.quitRequested() || (limit > 0 && frames_ >= limit);
}

bool FrameLoop::step() {
    pollEvents();
    // Asked to quit (the dialog's OK, the window closed): nothing more is drawn, unless the
    // last frame is to be saved.
    if (platform_.quitRequested() && platform_.options().screenshotOnExit.empty()) return false;

    const std::uint64_t now = clock_->ticks();
    lastStep_ = lastTicks_ ? static_cast<Ms>(std::min<std::uint64_t>(now - *lastTicks_, maxStepMs)) : 0;
    lastTicks_ = now;
    engine_.advance(lastStep_);

    engine_.render();
    ++frames_;
    const bool last = finished();
    if (last && !platform_.options().screenshotOnExit.empty()) screenshot_ = platform_.options().screenshotOnExit;
    if (screenshot_) {
        const bool saved = platform_.saveScreenshot(*screenshot_);
        if (last && screenshot_ == platform_.options().screenshotOnExit) exitScreenshotFailed_ = !saved;
        screenshot_.reset();
    }
    platform_.present();
    if (frames_ == 1) {
        // On the system's monotonic clock, so that a launcher can tell how long it took: the
        // moment the frame went to the display, not the texture work that followed it.
        char line[96];
        std::snprintf(line, sizeof line, "video: first frame presented at %.1f ms (monotonic clock)",
                      std::chrono::duration<double, std::milli>(platform_.lastPresentTime().time_since_epoch())
                          .count());
        platform_.log().line(line);
    }
    return !last;
}

void FrameLoop::run() {
    const double frequency = static_cast<double>(clock_->frequency());
    // Counter units per frame: a frequency of 1000000 at 50 frames a second gives 20000. The max
    // keeps a rate of zero from dividing by zero.
    const double period = frequency / std::max(1, platform_.options().framesPerSecond);
    double deadline = static_cast<double>(clock_->counter());
    while (step()) {
        // Vsync usually paces the loop already; this keeps it at 60 where it does not.
        deadline += period;
        // The deadline moves by whole periods, not from the current time, so a frame up to one
        // period late is made up by shorter waits after it.
        const double now = static_cast<double>(clock_->counter());
        if (now < deadline) {
            // The cast drops the fraction, so the wait asked for does not pass the deadline: 5500
            // units left at a frequency of 1000000 are 5.5 ms, and the delay is 5.
            clock_->delay(static_cast<std::uint32_t>((deadline - now) * 1000.0 / frequency));
        } else if (now - deadline > period) {
            deadline = now;  // far behind: start counting again from here
        }
    }
}

int runFrameLoop(Engine& engine, SdlPlatform& platform) {
    platform.refreshWindowSize();
    engine.refreshViewport();
    const FlushSavesWhenLeaving flushOnLeaving(engine.storage());
    FrameLoop loop(engine, platform);
    loop.run();
    platform.closeWindowNow();
    engine.storage().flush();
    engine.log().flush();
    // The screenshot asked for on the command line is what such a run is for.
    return loop.exitScreenshotFailed() ? 1 : 0;
}

}  // namespace engine::sdl
