#pragma once
// The sans-serif font, opened once per pixel size. The desktop finds the system's own through
// fontconfig (sdl/desktop/FontSearch.cpp); the web page brings DejaVu Sans with it.

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/Threading.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// The sans-serif font's file; empty when there is none.
std::filesystem::path findSansSerifFont(Logger& log);

// findSansSerifFont as one slice of work (engine/Threading.h), so that the search (fontconfig
// reads its whole font list) runs while the window opens: where the build has threads, on a
// thread of its own from construction on; where it has none, when file() is asked. Its
// lines go to a log of its own, whose warnings reach the terminal all the same.
class FontSearch final : private SlicedWork {
public:
    // No search when not `wanted` (no font library): file() is empty.
    explicit FontSearch(bool wanted);
    ~FontSearch();  // once a search under way has ended; one not begun is not done
    FontSearch(const FontSearch&) = delete;
    FontSearch& operator=(const FontSearch&) = delete;

    // The font's file once the search has ended; empty when there is none.
    std::filesystem::path file();

private:
    bool step() override;

    Logger log_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool wanted_;
    bool done_ = false;
    std::filesystem::path file_;
    SliceDriver driver_{*this};  // last: drives once everything above exists
};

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
