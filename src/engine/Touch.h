#pragma once
// Touch dispatch: the topmost visible button under the touch gets it. Plain images and
// texts let touches through; opacity does not matter, visibility does.

#include <memory>

#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    // p in content coordinates; root is searched topmost first.
    void handle(Group& root, TouchPhase phase, Point p);
    // The topmost button under p that takes touches, if any.
    static std::shared_ptr<Button> hitTest(const Group& root, Point p);

private:
    std::weak_ptr<Button> focus_;
    Point began_;
    bool wandered_ = false;  // moved past the tap slop at some point of the touch
};

}  // namespace engine
