#pragma once
// What the shape suite's tables share: a window shape named for the test's list, and the
// bout in which each of the thirty opponents is first met.

#include <ostream>

namespace shapecases {

struct WindowShape {
    const char* what;
    int width, height;
};

inline void PrintTo(const WindowShape& shape, std::ostream* os) { *os << shape.what; }

// The first meeting with each opponent: arts 1-10 in bouts 1-10, 11-20 in 21-30, 21-30 in 41-50.
constexpr int firstBoutOfArt(int art) { return art <= 10 ? art : art <= 20 ? art + 10 : art + 20; }

}  // namespace shapecases
