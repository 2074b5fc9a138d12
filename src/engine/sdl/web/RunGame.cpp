// In the browser the page runs the frames: main hands them over and returns, and the browser
// calls back once a display frame. The game is built on one of those frames, once the files it
// reads as it starts (the font, the settings) are here; its start-up sequence and its first
// frame step follow, each in a task of its own, so that none holds the page long. The first
// screen waits for its own images (the engine enters a screen once they are here), and until
// a screen shows the page says that it is loading. Each frame is the desktop's own frame step
// (FrameLoop.h); around it, what the desktop does not need: saved files go on to IndexedDB
// after every batch the save writer finishes and when the page is hidden, the page learns the
// frame count and the scene, and a confirmed quit ends the page's game instead of a process.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/sdl/AssetArrival.h"
#include "engine/sdl/ImageFiles.h"
#include "engine/sdl/RunGame.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/web/PageBridge.h"

namespace engine::sdl {

namespace {

class BrowserLoop {
public:
    BrowserLoop(SdlOptions options, StartGame start) : options_(std::move(options)), start_(std::move(start)) {
        for (const std::string& file : options_.firstImages) {
            first_.push_back(chooseImageFile(options_.assetDir, file, options_.scale, options_.imageSuffix,
                                             options_.imageSuffixScale)
                                 .path);
        }
        askForAssets(first_);
        emscripten_set_visibilitychange_callback(this, false, &BrowserLoop::visibilityChanged);
    }
    BrowserLoop(const BrowserLoop&) = delete;
    BrowserLoop& operator=(const BrowserLoop&) = delete;

    static void frameCallback(void* self) { static_cast<BrowserLoop*>(self)->frame(); }

private:
    void frame() {
        try {
            if (!game_) {
                if (!web::pageReady()) return;
                game_ = start_(options_);
                nextStepSoon();
                return;
            }
            if (!loop_) {
                start();
                nextStepSoon();
                return;
            }
            const bool goOn = loop_->step();
            game_->platform().sdlAudio().openArrivedStream();
            web::framePresented(loop_->frames(), game_->engine().scenes().currentName());
            if (!goOn) end();
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }

    // The next part of the start comes in a task of its own right after this one, not a
    // display frame later: the page stays free between the parts, and the first screen is not
    // held back by frames that draw nothing.
    void nextStepSoon() { emscripten_async_call(&BrowserLoop::frameCallback, this, 0); }

    void start() {
        game_->startUp();
        game_->platform().refreshWindowSize();
        game_->engine().refreshViewport();
        // Every batch the writer has wholly on the disk (written between frames by the frame
        // step) goes on to IndexedDB.
        game_->engine().storage().setAfterBatch([] { web::keepSavesInBrowser(); });
        loop_.emplace(game_->engine(), game_->platform());
    }

    // Everything saved, written now and sent on to IndexedDB.
    void flushSaves() {
        if (!game_) return;
        game_->engine().storage().flush();
        web::keepSavesInBrowser();
    }

    static EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        if (event->hidden) static_cast<BrowserLoop*>(self)->flushSaves();
        return EM_FALSE;
    }

    void end() {
        emscripten_cancel_main_loop();
        flushSaves();
        // The sound stops and the window goes with the game; the page covers the canvas.
        loop_.reset();
        game_.reset();
        web::gameEnded();
    }

    void fail(const std::string& reason) {
        emscripten_cancel_main_loop();
        try {
            flushSaves();
        } catch (const std::exception&) {
            // Nothing more can be kept; the page says what went wrong.
        }
        web::gameFailed(reason);
    }

    SdlOptions options_;
    StartGame start_;
    std::vector<std::filesystem::path> first_;
    std::unique_ptr<RunningGame> game_;
    std::optional<FrameLoop> loop_;
};

}  // namespace

int runGame(SdlOptions options, StartGame start) {
    // The browser calls the loop after main has returned: it lives as long as the page does.
    static std::optional<BrowserLoop> loop;
    loop.emplace(std::move(options), std::move(start));
    emscripten_set_main_loop_arg(&BrowserLoop::frameCallback, &*loop, 0, 0);
    return 0;
}

}  // namespace engine::sdl

// The browser's back (history back, Android's back) is the game's back key: the page calls this.
extern "C" EMSCRIPTEN_KEEPALIVE void ringside_back_key() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&event);
    }
}
