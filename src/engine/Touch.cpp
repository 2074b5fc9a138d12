/*
 * Turns the phases of one touch into pressed looks and button activations. Began picks a button
 * through hitTest and keeps it in focus_; Moved and Ended then work on that button, whatever else
 * lies under the finger, until Ended, Cancelled or a new Began lets it go. hitTest looks first for
 * art under the point and, failing that, for the nearest button whose grown area holds it. focus_
 * is weak, so if the button is destroyed during the touch the later phases find nothing to act on.
 */
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// A tap may wander a little between touching down and lifting off.
constexpr double tapSlop = 10;

// Every visible button that takes touches, bottom first.
void visibleButtons(const Group& group, std::vector<std::shared_ptr<Button>>& out) {
    if (!group.isVisible || group.isRemoved()) return;
    for (const auto& child : group.children()) {
        if (!child->isVisible || child->isRemoved()) continue;
        if (const auto* inner = child->asGroup()) {
            visibleButtons(*inner, out);
            continue;
        }
        if (!child->takesTouches()) continue;
        if (auto button = std::dynamic_pointer_cast<Button>(child)) out.push_back(std::move(button));
    }
}

// How far p lies from a rectangle (0 inside it).
double distanceTo(const Rect& r, Point p) {
    // For a span from 10 to 30, x = 36 gives max(-26, 0, 6) = 6; inside the span both outer terms
    // are at most zero, so 0 wins.
    const double dx = std::max({r.x - p.x, 0.0, p.x - (r.x + r.width)});
    const double dy = std::max({r.y - p.y, 0.0, p.y - (r.y + r.height)});
    return std::hypot(dx, dy);
}

std::shared_ptr<Button> topmostButton(const Group& group, Point p) {
    if (!group.isVisible || group.isRemoved()) return nullptr;
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child->isVisible || child->isRemoved()) continue;
        if (const auto* inner = child->asGroup()) {
            // A group without a hit does not block the siblings beneath it; the search goes on.
            if (auto found = topmostButton(*inner, p)) return found;
            continue;
        }
        if (!child->takesTouches()) continue;
        if (!child->contentBounds().contains(p)) continue;
        if (auto button = std::dynamic_pointer_cast<Button>(child)) return button;
    }
    return nullptr;
}

}  // namespace

Rect TouchDispatcher::touchArea(const DisplayObject& button, double fingertip) {
    const Rect art = button.contentBounds();
    // With fingertip 44, art 20 wide at x = 100 grows by 12 on each side and takes touches from 88
    // to 132. Art 60 wide gives -8, clamped to 0, so large art is not shrunk.
    const double growX = std::max(0.0, (fingertip - art.width) / 2);
    const double growY = std::max(0.0, (fingertip - art.height) / 2);
    return Rect{art.x - growX, art.y - growY, art.width + 2 * growX, art.height + 2 * growY};
}

std::shared_ptr<Button> TouchDispatcher::hitTest(const Group& root, Point p, double fingertip) {
    if (auto onArt = topmostButton(root, p)) return onArt;
    if (fingertip <= 0) return nullptr;
    // Off every button's art: the nearest button whose margin reaches p, the topmost of
    // equally near ones.
    std::vector<std::shared_ptr<Button>> buttons;
    visibleButtons(root, buttons);
    std::shared_ptr<Button> nearest;
    double nearestDistance = 0;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (!touchArea(**it, fingertip).contains(p)) continue;
        const double d = distanceTo((*it)->contentBounds(), p);
        // Strictly nearer: the walk runs topmost first, so on a tie the button already found
        // stays.
        if (!nearest || d < nearestDistance) {
            nearest = *it;
            nearestDistance = d;
        }
    }
    return nearest;
}

bool TouchDispatcher::takes(const Group& root, const Button& button, Point p) const {
    // Its own art always; its margin where no other button has the point.
    if (button.contentBounds().contains(p)) return true;
    return hitTest(root, p, fingertip_).get() == &button;
}

void TouchDispatcher::activate(const std::shared_ptr<Button>& button) {
    // Set before the call, so lastActivated() already names this button while activate() runs.
    activated_ = button;
    button->activate();
}

void TouchDispatcher::handle(Group& root, TouchPhase phase, Point p) {
    switch (phase) {
        case TouchPhase::Began: {
            if (auto old = focus_.lock()) old->setPressedLook(false);
            auto button = hitTest(root, p, fingertip_);
            focus_ = button;
            began_ = p;
            wandered_ = false;
            if (button) button->setPressedLook(true);
            break;
        }
        case TouchPhase::Moved: {
            auto button = focus_.lock();
            if (!button) break;
            // Sticks for the rest of the touch: a move of (6, 8) is exactly 10 away and spoils the
            // tap even if the finger comes back.
            if (std::hypot(p.x - began_.x, p.y - began_.y) >= tapSlop) wandered_ = true;
            button->setPressedLook(button->isEffectivelyVisible() && takes(root, *button, p));
            break;
        }
        case TouchPhase::Ended: {
            // Cleared up front, so a touch that ends without activating a button leaves
            // lastActivated() null.
            activated_.reset();
            auto button = focus_.lock();
            // Let go before activation, so a touch begun from inside activate() keeps its own
            // focus; the local pointer keeps the button alive meanwhile.
            focus_.reset();
            if (!button) break;
            button->setPressedLook(false);
            // Hidden or removed while held: the touch is lost.
            if (!button->isEffectivelyVisible()) break;
            if (button->mode() == ButtonMode::Release) {
                if (takes(root, *button, p)) activate(button);
            } else {
                // A tap is a touch that never strays from where it began.
                const double moved = std::hypot(p.x - began_.x, p.y - began_.y);
                // The distance is measured again because the last step may come with Ended and no
                // Moved before it. hitTest, unlike takes(), also refuses a point where another
                // button's art covers this one.
                if (!wandered_ && moved < tapSlop && hitTest(root, p, fingertip_) == button) activate(button);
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
