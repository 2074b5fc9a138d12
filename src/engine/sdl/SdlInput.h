#pragma once
// Turns SDL input events into the engine's touches and keys: the mouse and the first
// finger on the screen become touches in content units; Escape and the Android back key
// are "back", other keys their SDL name in lower case.

#include <optional>
#include <string>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Types.h"

namespace engine::sdl {

class SdlPlatform;

// "back" for Escape and AC Back; otherwise the SDL key name in lower case; empty if none.
std::string keyNameOf(const SDL_Keysym& key);

class InputRouter {
public:
    InputRouter(Engine& engine, SdlPlatform& platform) : engine_(engine), platform_(platform) {}
    // True when the event was an input event (and went to the engine).
    bool handle(const SDL_Event& event);
    // The window lost the focus: a touch in progress is cancelled.
    void cancelTouch();

private:
    void touch(TouchPhase phase, Point p);
    void keyEvent(const SDL_KeyboardEvent& key);

    Engine& engine_;
    SdlPlatform& platform_;
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
    bool backDownHandled_ = false;
    Point last_;
};

}  // namespace engine::sdl
