#pragma once
// A change of the visible screen's shape, and how anchored objects follow it.

#include "engine/Types.h"

namespace engine {

class Group;
class Tweener;

// The visible screen before and after the change, in content units.
struct ShapeChange {
    Rect before;
    Rect after;
};

bool sameRect(const Rect& a, const Rect& b);

// Moves every anchored object under root by how far its edges moved, running position
// transitions included (their start and end move with it), so an object keeps its distance
// to its edges and a tween still ends where it would have. The children of an anchored
// group move with the group and are not moved again; unanchored groups are searched.
void followEdges(Group& root, const ShapeChange& change, Tweener& tweener);

}  // namespace engine
