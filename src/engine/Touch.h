#pragma once
// Touch dispatch: the topmost visible button under the touch gets it. Plain images and
// texts let touches through; opacity does not matter, visibility does.
//
// A button whose art is smaller than a fingertip takes touches a little beyond its art,
// up to a fingertip's size around its centre, but never a point that lies on another
// button's art: a touch on art always goes to that art's button, and where the margins of
// two buttons meet, the touch goes to the button whose art is nearer.

#include <memory>

#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// How wide a fingertip is, in screen points.
inline constexpr double fingertipPoints = 44;

class TouchDispatcher {
public:
    // p in content coordinates; root is searched topmost first.
    void handle(Group& root, TouchPhase phase, Point p);
    // A fingertip's width in content units (0: buttons take touches on their art alone).
    void setFingertip(double contentUnits) { fingertip_ = contentUnits; }
    double fingertip() const { return fingertip_; }
    // The button the last touch activated, while it exists.
    std::shared_ptr<Button> lastActivated() const { return activated_.lock(); }

    // The button that takes a touch at p, if any: the topmost whose art lies under p, else
    // the one whose touch margin (for a fingertip of the given width) holds p.
    static std::shared_ptr<Button> hitTest(const Group& root, Point p, double fingertip = 0);
    // Where a button takes touches when no other button is about: its bounds, grown
    // evenly to a fingertip's width and height where they fall short of it.
    static Rect touchArea(const DisplayObject& button, double fingertip);

private:
    bool takes(const Group& root, const Button& button, Point p) const;
    void activate(const std::shared_ptr<Button>& button);

    std::weak_ptr<Button> focus_;
    std::weak_ptr<Button> activated_;
    Point began_;
    bool wandered_ = false;  // moved past the tap slop at some point of the touch
    double fingertip_ = 0;
};

}  // namespace engine
