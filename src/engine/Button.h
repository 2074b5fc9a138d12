#pragma once
// Push buttons: a released and a pressed look; they act on release inside their bounds.
// A tap button acts on a tap (a touch that begins and ends on it, moving less than 10
// units); while the finger is on it, it shows its pressed look if it was given one.
//
// A touch that begins on a push button shows the pressed look and keeps the focus; moving
// out shows the released look again; ending inside calls onRelease, ending outside does
// nothing. Hidden (or removed) buttons take no touches.

#include <functional>

#include "engine/Display.h"

namespace engine {

enum class ButtonMode { Release, Tap };

class Button : public DisplayObject {
public:
    Button(Picture released, Picture pressed, ButtonMode mode, std::function<void()> action)
        : released_(std::move(released)), pressed_(std::move(pressed)), mode_(mode), action_(std::move(action)) {}

    Size size() const override { return released_.drawnSize; }
    bool takesTouches() const override { return true; }
    ButtonMode mode() const { return mode_; }
    bool isPressed() const { return pressed_state_; }
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // Called by the touch dispatcher.
    void setPressedLook(bool pressed) { pressed_state_ = pressed; }
    void activate() const {
        if (action_) action_();
    }

    void draw(Renderer& renderer, Point origin, double parentAlpha) const override;

private:
    Picture released_;
    Picture pressed_;
    ButtonMode mode_;
    std::function<void()> action_;
    bool pressed_state_ = false;
};

}  // namespace engine
