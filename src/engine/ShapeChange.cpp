/*
 * Shifts anchored objects by the distance their edges of the visible rectangle moved, each axis on
 * its own. followEdges walks the tree and shiftOf works out one axis.
 */
#include "engine/ShapeChange.h"

#include "engine/Display.h"
#include "engine/Transitions.h"

namespace engine {

namespace {

double shiftOf(Edge edge, double beforeStart, double beforeSize, double afterStart, double afterSize) {
    switch (edge) {
        case Edge::Near: return afterStart - beforeStart;
        // The far edge is start plus size: going from start 0, size 320 to start -20, size 360
        // moves it from 320 to 340, so Far gives 20 while Near gives -20.
        case Edge::Far: return (afterStart + afterSize) - (beforeStart + beforeSize);
        case Edge::None: break;
    }
    return 0;
}

}  // namespace

bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void followEdges(Group& root, const ShapeChange& change, Tweener& tweener) {
    const Rect& b = change.before;
    const Rect& a = change.after;
    for (const auto& child : root.children()) {
        const Anchor anchor = child->anchor;
        if (anchor == Anchor{}) {
            if (Group* group = child->asGroup()) followEdges(*group, change, tweener);
            continue;
        }
        const double dx = shiftOf(anchor.horizontal, b.x, b.width, a.x, a.width);
        const double dy = shiftOf(anchor.vertical, b.y, b.height, a.y, a.height);
        child->x += dx;
        child->y += dy;
        tweener.shift(*child, dx, dy);
    }
}

}  // namespace engine
