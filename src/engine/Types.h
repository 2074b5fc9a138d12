#pragma once
// Small value types shared by the whole engine.

#include <cstdint>

namespace engine {

// Milliseconds on the engine's one clock.
using Ms = std::int64_t;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

// Axis-aligned rectangle: left, top, width, height.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Colour components in [0, 1].
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
};

}  // namespace engine
