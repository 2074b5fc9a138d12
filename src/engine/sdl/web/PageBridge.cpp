/*
 * Hands the game's calls to the page's JavaScript object, through one thin wrapper each, and keeps
 * no state between them. Strings cross as pointers that UTF8ToString copies during the call, so
 * the c_str() buffers need not outlive it.
 */
#include "engine/sdl/web/PageBridge.h"

#include <emscripten.h>

// The page's side lives in web/shell.js (Module.ringsidePage).
EM_JS(int, ringside_page_ready, (), { return Module.ringsidePage.ready() ? 1 : 0; });
EM_JS(void, ringside_frame_presented, (double frames, const char* scene),
      { Module.ringsidePage.framePresented(frames, UTF8ToString(scene)); });
EM_JS(void, ringside_keep_saves, (), { Module.ringsidePage.keepSaves(); });
EM_JS(void, ringside_game_ended, (), { Module.ringsidePage.ended(); });
EM_JS(void, ringside_game_failed, (const char* reason), { Module.ringsidePage.failed(UTF8ToString(reason)); });

namespace engine::sdl::web {

bool pageReady() { return ringside_page_ready() != 0; }
void framePresented(long frames, const std::string& scene) {
    // The count crosses as a double, which JavaScript receives as an ordinary number, exact up to
    // 2^53.
    ringside_frame_presented(static_cast<double>(frames), scene.c_str());
}
void keepSavesInBrowser() { ringside_keep_saves(); }
void gameEnded() { ringside_game_ended(); }
void gameFailed(const std::string& reason) { ringside_game_failed(reason.c_str()); }

}  // namespace engine::sdl::web
