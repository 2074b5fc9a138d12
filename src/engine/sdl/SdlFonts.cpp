/*
 * Looks up the sans-serif font file as a slice of work and keeps one opened font per pixel size.
 * step() searches without holding the mutex, then sets file_ and done_ together under it, and
 * file() waits for done_ before reading the path. A FontCache is built from such a path and opens
 * sizes on demand.
 */
#include "engine/sdl/SdlFonts.h"

#include "engine/Log.h"

namespace engine::sdl {

FontSearch::FontSearch(bool wanted) : wanted_(wanted) { driver_.wake(); }

FontSearch::~FontSearch() {
    {
        // Not asked for: not begun now just to be thrown away.
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    driver_.stop();
}

std::filesystem::path FontSearch::file() {
    std::unique_lock<std::mutex> lock(mutex_);
    driver_.waitUntil(lock, ended_, [this] { return done_; });
    return file_;
}

bool FontSearch::step() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Already set when the destructor ran before the first slice: the search is then skipped.
        if (done_) return false;
    }
    std::filesystem::path found = wanted_ ? findSansSerifFont(log_) : std::filesystem::path{};
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        file_ = std::move(found);
        done_ = true;
    }
    ended_.notify_all();
    return false;
}

FontCache::FontCache(std::filesystem::path fontFile, Logger& log) : file_(std::move(fontFile)), log_(log) {
    if (file_.empty()) log_.warn("text: no font, texts are not drawn");
}

TTF_Font* FontCache::font(int pixelSize) {
    if (file_.empty()) return nullptr;
    // Clamped before the lookup, so 0 and -3 share the entry of size 1.
    if (pixelSize < 1) pixelSize = 1;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    FontPtr opened(TTF_OpenFont(file_.string().c_str(), pixelSize));
    if (!opened) {
        // A failed size is not remembered: later calls try it again, but only the first failure is
        // logged.
        if (!failureLogged_) log_.warn("text: cannot open " + file_.string() + ": " + TTF_GetError());
        failureLogged_ = true;
        return nullptr;
    }
    TTF_Font* raw = opened.get();
    fonts_.emplace(pixelSize, std::move(opened));
    return raw;
}

}  // namespace engine::sdl
