#pragma once
// What the shape suite's tests share: a window shape named for the test's list, the bout in
// which each of the thirty opponents is first met, and the frame as the player sees it.

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/MatchHarness.h"

namespace shapecases {

struct WindowShape {
    const char* what;
    int width, height;
};

inline void PrintTo(const WindowShape& shape, std::ostream* os) { *os << shape.what; }

// The first meeting with each opponent: arts 1-10 in bouts 1-10, 11-20 in 21-30, 21-30 in 41-50.
constexpr int firstBoutOfArt(int art) { return art <= 10 ? art : art <= 20 ? art + 10 : art + 20; }

// The frame as the player sees it, one line per picture or text drawn.
inline std::vector<std::string> frameOf(boxing::testing::MatchHarness& h) {
    using engine::headless::DrawCall;
    h.engine().render();
    std::vector<std::string> lines;
    for (const DrawCall& c : h.driver().platform().lastFrame()) {
        if (c.alpha <= 0) continue;
        std::ostringstream line;
        const auto round = [](double v) { return std::round(v * 100) / 100.0; };
        line << (c.kind == DrawCall::Kind::Text ? "text \"" + c.text + "\"" : c.file) << " at "
             << round(c.destination.x) << "," << round(c.destination.y) << " size " << round(c.destination.width)
             << "x" << round(c.destination.height) << " alpha " << round(c.alpha);
        lines.push_back(line.str());
    }
    return lines;
}

}  // namespace shapecases
