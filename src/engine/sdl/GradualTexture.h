#pragma once
// A large picture (the interface sheet) made into its texture over several frames, so that
// the first frame that shows it waits only for the parts it shows. Until the whole texture
// is in place, each part drawn comes from a small page cut from the decoded pixels around
// it, one pixel wider on every side so that filtering reads the same neighbours it reads
// in the whole texture: every frame looks the same as with the whole texture. The whole
// texture is made after a present, then filled a band of rows at a time; once it is full
// the pages and the decoded pixels go. Game thread only.

#include <cstddef>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class GradualTexture {
public:
    // `pixels` must be in a format the renderer makes textures of (supportsFormat).
    GradualTexture(SDL_Renderer& renderer, SurfacePtr pixels, int bandRows);

    static bool supportsFormat(SDL_Renderer& renderer, Uint32 format);

    // What to draw `area` of the picture from: a page holding it (cut now if none does), or
    // the whole texture once it is full. No texture when the page cannot be made.
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_Rect area{};
    };
    Source source(const SDL_Rect& area);

    // One step of the whole texture: making it, or filling the next band of rows. False
    // when it cannot be made (the pages then go on serving every draw).
    bool step();
    bool full() const { return texture_ != nullptr && filledRows_ >= height_; }
    bool pending() const { return !failed_ && !full(); }
    // The full texture, handed over (the pages and pixels are freed with this object).
    TexturePtr takeFull() { return std::move(texture_); }

    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        SDL_Rect area;  // in the picture, margin included
        TexturePtr texture;
    };
    TexturePtr makeTexture(int width, int height);
    const Page* cutPage(const SDL_Rect& area);

    SDL_Renderer& renderer_;
    SurfacePtr pixels_;
    int width_;
    int height_;
    int bandRows_;
    TexturePtr texture_;
    int filledRows_ = 0;
    bool failed_ = false;
    std::vector<Page> pages_;
};

}  // namespace engine::sdl
