#pragma once
// The sans-serif font, opened once per pixel size. The desktop finds the system's own through
// fontconfig (sdl/desktop/FontSearch.cpp); the web page brings DejaVu Sans with it.

#include <filesystem>
#include <map>

#include "engine/sdl/SdlHandles.h"

namespace engine {
class Logger;
}

namespace engine::sdl {

// The sans-serif font's file; empty when there is none.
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
