#pragma once
// The floor under the game's launch: plain SDL opening a window of the game's size with
// the game's renderer settings and presenting one cleared frame. Nothing of the engine.

#include <SDL.h>

namespace boxing::bench {

class BareWindow {
public:
    // Starts SDL video and opens the window and its renderer; false from ok() on failure.
    BareWindow(int width, int height);
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    void presentOneFrame();

private:
    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace boxing::bench
