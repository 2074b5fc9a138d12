#pragma once
// The system's sans-serif font, found through fontconfig, opened once per pixel size.

#include <filesystem>
#include <map>

#include "engine/sdl/SdlHandles.h"

namespace engine {
class Logger;
}

namespace engine::sdl {

// The file fontconfig picks for "sans-serif"; empty when there is none.
std::filesystem::path findSansSerifFont(Logger& log);

class FontCache {
public:
    FontCache(std::filesystem::path fontFile, Logger& log);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool hasFont() const { return !file_.empty(); }
    const std::filesystem::path& file() const { return file_; }
    // The font at a pixel size (at least 1); null when no font could be opened.
    TTF_Font* font(int pixelSize);

private:
    std::filesystem::path file_;
    Logger& log_;
    std::map<int, FontPtr> fonts_;
    bool failureLogged_ = false;
};

}  // namespace engine::sdl
