#include "engine/sdl/SdlFonts.h"

#include "engine/Log.h"

namespace engine::sdl {

FontCache::FontCache(std::filesystem::path fontFile, Logger& log) : file_(std::move(fontFile)), log_(log) {
    if (file_.empty()) log_.warn("text: no font, texts are not drawn");
}

TTF_Font* FontCache::font(int pixelSize) {
    if (file_.empty()) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    FontPtr opened(TTF_OpenFont(file_.string().c_str(), pixelSize));
    if (!opened) {
        if (!failureLogged_) log_.warn("text: cannot open " + file_.string() + ": " + TTF_GetError());
        failureLogged_ = true;
        return nullptr;
    }
    TTF_Font* raw = opened.get();
    fonts_.emplace(pixelSize, std::move(opened));
    return raw;
}

}  // namespace engine::sdl
