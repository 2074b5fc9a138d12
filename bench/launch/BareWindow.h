#pragma once
// The floor under the game's launch: plain SDL doing the set-up the game does before its
// first frame, and nothing of the engine or the game: the same hints, the same 640 x 960
// window with the same renderer settings, SDL_ttf started, SDL_mixer started and its audio
// device opened as the game opens it; then one frame presented with a texture drawn on it,
// as the game's first frame draws its pictures: the driver's first textured draw is part of
// every program that shows a picture. Torn down in the game's order.

#include <SDL.h>

namespace boxing::bench {

class BareWindow {
public:
    // Starts SDL, opens the window and its renderer, starts the text and sound libraries;
    // false from ok() when the window or renderer could not be made.
    BareWindow(int width, int height);
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // A small texture made and drawn over the whole window and at its own size, then presented.
    void presentOneFrame();

private:
    bool videoStarted_ = false;
    bool ttfStarted_ = false;
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace boxing::bench
