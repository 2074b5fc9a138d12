// On the desktop the game starts at once and the program paces its own frames: the frame
// loop's turns one after the other, and when the loop ends, the window closed and every save
// on the disk before the process ends.

#include "engine/sdl/RunGame.h"

#include "engine/sdl/FrameLoop.h"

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
        // Possibly on another thread (a phone's): only what handlers have handed over, which
        // is everything saved outside the handler running now.
        if (leaving(*event)) static_cast<FlushSavesWhenLeaving*>(self)->storage_.flushHandedOver();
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

// Runs the game until it quits; the process exit code (1 when the screenshot asked for with
// --screenshot could not be written).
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

}  // namespace

int runGame(SdlOptions options, StartGame start) {
    const std::unique_ptr<RunningGame> game = start(std::move(options));
    game->startUp();
    return runFrameLoop(game->engine(), game->platform());
}

}  // namespace engine::sdl
