/*
 * Brings up SDL video, fonts, a window, a renderer and the mixer in turn, then presents a textured
 * frame. The constructor keeps each outcome in a flag or pointer and returns early when video or
 * the window fails. The destructor tests those same members, so a partial set-up is undone only as
 * far as it got.
 */
#include "launch/BareWindow.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace boxing::bench {

namespace {

constexpr int textureSide = 64;

// A small picture of colour ramps, blended as the game blends its pictures.
SDL_Texture* makeTexture(SDL_Renderer* renderer)
{
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, textureSide, textureSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr) return nullptr;
    for (int y = 0; y < textureSide; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface's rows may be padded beyond width
        // * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < textureSide; ++x) {
            // The ramps end at 63 * 4 = 252, within a Uint8; a side above 64 would wrap, as 64 * 4
            // = 256 becomes 0.
            row[x] = SDL_MapRGBA(pixels->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 4), 128, 255);
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

BareWindow::BareWindow(int width, int height)
{
    // SDL reads the scale quality when a texture is created, so this must precede makeTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoStarted_) return;
    ttfStarted_ = TTF_Init() == 0;
    window_ = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) return;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried; if that fails too, renderer_
    // stays null and ok() is false.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // The mixer as the game opens it: MP3 decoding, 44.1 kHz stereo, 16 channels.
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audioStarted_) {
        Mix_Init(MIX_INIT_MP3);
        mixerOpen_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        if (mixerOpen_) Mix_AllocateChannels(16);
    }
}

BareWindow::~BareWindow()
{
    if (mixerOpen_) Mix_CloseAudio();
    if (audioStarted_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void BareWindow::presentOneFrame()
{
    SDL_Event event;
    // Empties the event queue before drawing; the events themselves are dropped.
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Made on the first call and kept, so later frames skip the upload.
    if (texture_ == nullptr) texture_ = makeTexture(renderer_);
    if (texture_ != nullptr) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        const SDL_Rect own{10, 10, textureSide, textureSide};
        SDL_RenderCopy(renderer_, texture_, nullptr, &own);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace boxing::bench
