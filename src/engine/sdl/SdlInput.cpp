/*
 * Turns SDL mouse, finger and key events into touches and key events for the engine. One touch
 * runs at a time, held by either the left button or a single finger, and it is followed until its
 * release or until cancelTouch ends it. Positions are converted to content coordinates before they
 * are passed on. For the back key, the engine's answers to the press and the release also decide
 * whether the app quits.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>

#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {

std::string keyNameOf(const SDL_Keysym& key) {
    // Escape gets the same name as the phone's back key, so an unhandled Escape quits the app too.
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK || key.scancode == SDL_SCANCODE_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key.sym);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void InputRouter::touch(TouchPhase phase, Point p) {
    last_ = p;
    engine_.touch(phase, p);
}

void InputRouter::cancelTouch() {
    // Without a touch in progress the engine is told nothing. Otherwise the cancel is sent at the
    // last position passed on, since no event supplies one here.
    if (!mouseDown_ && !finger_) return;
    mouseDown_ = false;
    finger_.reset();
    engine_.touch(TouchPhase::Cancelled, last_);
}

void InputRouter::keyEvent(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return;  // a held key is one press
    const std::string name = keyNameOf(key.keysym);
    // SDL gives an empty name to a key it has no name for.
    if (name.empty()) return;
    const KeyPhase phase = key.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up;
    const bool handled = engine_.key(KeyEvent{name, phase});
    if (name != "back") return;
    // As on a phone, a back key that nobody handled, neither its press nor its release,
    // leaves the app.
    if (phase == KeyPhase::Down) {
        // Kept until the release, so that a press the engine used, for example to close a dialog,
        // does not quit the app when its release goes unhandled.
        backDownHandled_ = handled;
    } else if (!handled && !backDownHandled_) {
        platform_.log().line("input: back key not handled, quitting");
        platform_.requestQuit();
    }
}

bool InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a finger as a mouse with this id; passing that on would deliver
            // the same touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            if (finger_ || mouseDown_) return true;
            {
                const Point p = platform_.windowPointToContent(event.button.x, event.button.y);
                if (!platform_.viewport().isOnScreen(p)) return true;  // a press on a bar touches nothing
                mouseDown_ = true;
                touch(TouchPhase::Began, p);
            }
            return true;
        case SDL_MOUSEMOTION:
            // Only a drag with the button held moves the touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return true;
            touch(TouchPhase::Moved, platform_.windowPointToContent(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            if (!mouseDown_) return true;
            mouseDown_ = false;
            // Unlike the press, the release is not tested against the screen, so a drag that ends
            // on a bar still ends its touch.
            touch(TouchPhase::Ended, platform_.windowPointToContent(event.button.x, event.button.y));
            return true;
        case SDL_FINGERDOWN:
            if (finger_ || mouseDown_) return true;  // one touch at a time
            {
                const Point p = platform_.normalizedToContent(event.tfinger.x, event.tfinger.y);
                if (!platform_.viewport().isOnScreen(p)) return true;
                finger_ = event.tfinger.fingerId;
                touch(TouchPhase::Began, p);
            }
            return true;
        case SDL_FINGERMOTION:
            // Other fingers are ignored until the one that began the touch is lifted.
            if (!finger_ || *finger_ != event.tfinger.fingerId) return true;
            touch(TouchPhase::Moved, platform_.normalizedToContent(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != event.tfinger.fingerId) return true;
            finger_.reset();
            touch(TouchPhase::Ended, platform_.normalizedToContent(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyEvent(event.key);
            return true;
        default:
            // False is for other kinds of event only; a press or motion ignored above still
            // returns true.
            return false;
    }
}

}  // namespace engine::sdl
