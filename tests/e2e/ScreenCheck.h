#pragma once
// Checks one screenshot of the real window against what the twin says the screen holds:
// - it has the window's size and is not blank (many colours, none covering nearly all);
// - over a grid of the whole window, the colours match wherever the twin's frame is known
//   and steady, the letterbox margins included (black where nothing is drawn there);
// - the bars beyond the visible screen (a window wider or taller than the art) are black;
// - each key object shows its own colours at its own place.

#include <string>
#include <vector>

#include "RgbaImage.h"
#include "Twin.h"

namespace e2e {

struct CheckResult {
    bool passed = true;
    std::vector<std::string> lines;  // what was checked and found, for the report
    std::string summary;             // one line: what failed, or what passed
};

CheckResult checkScreenshot(const RgbaImage& shot, const ScreenExpectation& expected);

// The twin's frame drawn at the window's size (unknown pixels magenta), to compare by eye.
RgbaImage renderExpected(const ScreenExpectation& expected);

}  // namespace e2e
