#include "engine/sdl/SdlFonts.h"

#include <memory>

#include <fontconfig/fontconfig.h>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
}  // namespace

std::filesystem::path findSansSerifFont(Logger& log) {
    // A configuration of our own, so nothing global of fontconfig's is left behind.
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) {
        log.warn("text: fontconfig could not load its configuration");
        return {};
    }
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
    if (!pattern) return {};
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match || result != FcResultMatch) {
        log.warn("text: no sans-serif font found");
        return {};
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        log.warn("text: the sans-serif font has no file");
        return {};
    }
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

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
