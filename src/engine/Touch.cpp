/*
 * Turns the phases of a touch into pressed looks and button activations. Began picks the topmost
 * button and remembers it as the focus; Moved and Ended act on that button wherever the touch
 * goes, and Ended or Cancelled lets it go. The focus is a weak pointer, so a button destroyed
 * while held just ends the touch's effect.
 */
#include "engine/Touch.h"

#include <cmath>

namespace engine {

namespace {

// A tap may wander a little between touching down and lifting off.
constexpr double tapSlop = 10;

std::shared_ptr<Button> topmostButton(const Group& group, Point p) {
    if (!group.isVisible || group.isRemoved()) return nullptr;
    const auto& children = group.children();
    // Children are searched from last to first, the last being taken as topmost.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child->isVisible || child->isRemoved()) continue;
        if (const auto* inner = child->asGroup()) {
            if (auto found = topmostButton(*inner, p)) return found;
            // A group without a hit does not block the touch; the siblings beneath it are tried
            // next.
            continue;
        }
        if (!child->takesTouches()) continue;
        if (!child->contentBounds().contains(p)) continue;
        if (auto button = std::dynamic_pointer_cast<Button>(child)) return button;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Button> TouchDispatcher::hitTest(const Group& root, Point p) { return topmostButton(root, p); }

void TouchDispatcher::handle(Group& root, TouchPhase phase, Point p) {
    switch (phase) {
        case TouchPhase::Began: {
            // A new touch may begin before the old one has ended; the old button must not stay
            // pressed.
            if (auto old = focus_.lock()) old->setPressedLook(false);
            auto button = hitTest(root, p);
            focus_ = button;
            began_ = p;
            wandered_ = false;
            if (button) button->setPressedLook(true);
            break;
        }
        case TouchPhase::Moved: {
            auto button = focus_.lock();
            if (!button) break;
            // Stays set even if the touch comes back: from (0, 0), a move to (6, 8) is a distance
            // of 10 and already rules out a tap.
            if (std::hypot(p.x - began_.x, p.y - began_.y) >= tapSlop) wandered_ = true;
            button->setPressedLook(button->isEffectivelyVisible() && button->contentBounds().contains(p));
            break;
        }
        case TouchPhase::Ended: {
            auto button = focus_.lock();
            // Cleared before activate runs, so its handler finds no touch in progress; the local
            // pointer keeps the button alive meanwhile.
            focus_.reset();
            if (!button) break;
            button->setPressedLook(false);
            // Hidden or removed while held: the touch is lost.
            if (!button->isEffectivelyVisible()) break;
            if (button->mode() == ButtonMode::Release) {
                if (button->contentBounds().contains(p)) button->activate();
            } else {
                // A tap is a touch that never strays from where it began.
                const double moved = std::hypot(p.x - began_.x, p.y - began_.y);
                // The lift point is measured too, as it may be far off without a Moved before it.
                // The second hit test rejects a button that something else now covers.
                if (!wandered_ && moved < tapSlop && hitTest(root, p) == button) button->activate();
            }
            break;
        }
        case TouchPhase::Cancelled: {
            if (auto button = focus_.lock()) button->setPressedLook(false);
            focus_.reset();
            break;
        }
    }
}

}  // namespace engine
