/*
 * Judges a screenshot by sampling points and comparing them with the colours the twin's frame
 * predicts. Points for which the frame gives no steady colour are left out of the tallies, so each
 * tolerance is a share of the known points only. The checks run from coarse to fine: size,
 * blankness, whole window, margins, bars and key objects. Apart from a wrong size, a failure does
 * not end the run, so the report shows all findings.
 */
#include "ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace e2e {

namespace {

constexpr double tolerance = 28;  // per channel, out of 255

std::string describe(Colour c)
{
    char text[40];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", int(std::lround(c.r)), int(std::lround(c.g)),
                  int(std::lround(c.b)));
    return text;
}

// known counts the points with a steady expected colour, and matched those of them that agree.
// black counts expected black, not what the screenshot shows.
struct Tally {
    int known = 0;
    int matched = 0;
    int black = 0;
    std::string firstMiss;
};

// Compares the window pixel under content point p; counts into tally.
void compareAt(const RgbaImage& shot, const ScreenExpectation& e, int px, int py, Tally& tally)
{
    // Two and a half window pixels in content units: at a scale of 2 this is 1.25. Near an edge,
    // smoothing could shift the colour, so such points are not judged.
    const double reach = 2.5 / e.viewport.scale();
    // The half moves from the pixel's corner to its centre.
    const engine::Point p = e.viewport.windowToContent(engine::Point{px + 0.5, py + 0.5});
    const auto expected = e.frame->steadyAt(p, reach);
    if (!expected) return;
    ++tally.known;
    const Colour actual = colourOf(shot.at(px, py));
    if (difference(actual, *expected) <= tolerance) {
        ++tally.matched;
    } else if (tally.firstMiss.empty()) {
        tally.firstMiss = "window (" + std::to_string(px) + "," + std::to_string(py) + ") is " + describe(actual) +
                          ", expected " + describe(*expected);
    }
    // The three channels must add up to less than 24, so (7,8,8) still counts as black.
    if (expected->r + expected->g + expected->b < 3 * 8) ++tally.black;
}

std::string share(const Tally& t)
{
    return std::to_string(t.matched) + "/" + std::to_string(t.known) + " steady points match";
}

}  // namespace

CheckResult checkScreenshot(const RgbaImage& shot, const ScreenExpectation& e)
{
    CheckResult result;
    // Every failure gets its own line, but the summary keeps the first.
    const auto fail = [&result](const std::string& why) {
        result.passed = false;
        result.lines.push_back("FAIL " + why);
        if (result.summary.empty()) result.summary = why;
    };
    // What the twin could not establish fails the screen too, and comes first, so it takes the
    // summary.
    for (const auto& problem : e.problems) fail(problem);

    const int w = e.viewport.windowWidth();
    const int h = e.viewport.windowHeight();
    // The later checks take pixel positions from the window's size, so with another size they
    // would compare the wrong places.
    if (shot.width() != w || shot.height() != h) {
        fail("the screenshot is " + std::to_string(shot.width()) + "x" + std::to_string(shot.height()) +
             ", the window " + std::to_string(w) + "x" + std::to_string(h));
        return result;
    }

    // Not blank.
    std::map<int, int> colours;
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            const Rgba c = shot.at(x, y);
            // Only the top four bits of each channel count, so slight shading does not pass for
            // many colours: (200,100,50) gives 12, 6, 3 and the key 0xC63.
            ++colours[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
        }
    }
    int most = 0;
    int total = 0;
    for (const auto& [key, count] : colours) {
        most = std::max(most, count);
        total += count;
    }
    // With no pixels at all the share is 1, which counts as blank.
    const double commonest = total > 0 ? double(most) / total : 1;
    result.lines.push_back("colours: " + std::to_string(colours.size()) + " kinds, the commonest covers " +
                           std::to_string(int(commonest * 100)) + "%");
    if (colours.size() < 12 || commonest > 0.9) fail("the screenshot is (nearly) blank");

    // The whole window on a grid.
    Tally grid;
    constexpr int columns = 48;
    constexpr int rows = 72;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // The centre of each grid cell, in whole numbers: for a width of 320 the columns run
            // from 320 / 96 = 3 to 95 * 320 / 96 = 316, so no point falls outside.
            compareAt(shot, e, (2 * i + 1) * w / (2 * columns), (2 * j + 1) * h / (2 * rows), grid);
        }
    }
    result.lines.push_back("whole window: " + share(grid));
    // The grid has 48 * 72 = 3456 points. With fewer than 200 of them known, a high share of
    // matches would say little.
    if (grid.known < 200) fail("too little of the screen is known to compare (" + std::to_string(grid.known) + ")");
    // Of 3000 known points, at least 2910 must match.
    if (grid.matched < 0.97 * grid.known) fail("the window differs from the expected screen: " + grid.firstMiss);

    // The letterbox margins: the window outside the 320x480 content area.
    const engine::Point topLeft = e.viewport.contentToWindow(engine::Point{0, 0});
    const engine::Point bottomRight = e.viewport.contentToWindow(
        engine::Point{engine::Viewport::contentWidth, engine::Viewport::contentHeight});
    const int x0 = static_cast<int>(std::lround(topLeft.x));
    const int y0 = static_cast<int>(std::lround(topLeft.y));
    const int x1 = static_cast<int>(std::lround(bottomRight.x));
    const int y1 = static_cast<int>(std::lround(bottomRight.y));
    struct Bar {
        const char* name;
        int left, top, right, bottom;
    };
    std::vector<Bar> bars;
    // Margins thinner than 4 pixels are not checked on their own. The left margin decides for the
    // right one as well, and the top for the bottom.
    if (x0 >= 4) {
        bars.push_back({"left", 0, 0, x0, h});
        bars.push_back({"right", x1, 0, w, h});
    }
    if (y0 >= 4) {
        bars.push_back({"top", 0, 0, w, y0});
        bars.push_back({"bottom", 0, y1, w, h});
    }
    if (bars.empty()) result.lines.push_back("margins: none, the window has the content's shape");
    for (const Bar& bar : bars) {
        Tally tally;
        // 40 points along the longer side and 12 across the shorter, 480 for each margin.
        const bool wide = bar.right - bar.left > bar.bottom - bar.top;
        const int nx = wide ? 40 : 12;
        const int ny = wide ? 12 : 40;
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j) {
                compareAt(shot, e, bar.left + (2 * i + 1) * (bar.right - bar.left) / (2 * nx),
                          bar.top + (2 * j + 1) * (bar.bottom - bar.top) / (2 * ny), tally);
            }
        }
        result.lines.push_back(std::string("margin ") + bar.name + " [" + std::to_string(bar.left) + "," +
                               std::to_string(bar.top) + " - " + std::to_string(bar.right) + "," +
                               std::to_string(bar.bottom) + "): " + share(tally) + ", " +
                               std::to_string(tally.black) + " of them black");
        // Somewhat looser than the whole window: of 480 known points 456 must match. A margin with
        // no known point passes, since 0 is not less than 0.
        if (tally.matched < 0.95 * tally.known) fail(std::string("the ") + bar.name + " margin differs: " + tally.firstMiss);
    }

    // The bars beyond the visible screen: black, whatever the screen draws near them.
    const engine::Rect area = e.viewport.visibleWindowArea();
    int barPoints = 0;
    int blackPoints = 0;
    std::string firstLit;
    for (int y = 1; y < h; y += 7) {
        for (int x = 1; x < w; x += 7) {
            // Points within 2 pixels of the visible area's edge are left out, because rounding may
            // put either side's colour there.
            const bool inBar = x < area.x - 2 || x > area.x + area.width + 2 || y < area.y - 2 ||
                               y > area.y + area.height + 2;
            if (!inBar) continue;
            ++barPoints;
            const Colour c = colourOf(shot.at(x, y));
            // Looks at the screenshot itself, without the twin's frame: (4,4,4) is black enough,
            // (5,4,4) is not. A single lit point fails the screen.
            if (c.r + c.g + c.b <= 3 * 4) {
                ++blackPoints;
            } else if (firstLit.empty()) {
                firstLit = "window (" + std::to_string(x) + "," + std::to_string(y) + ") is " + describe(c);
            }
        }
    }
    if (barPoints == 0) {
        result.lines.push_back("bars: none, the art reaches the window's edges");
    } else {
        result.lines.push_back("bars: " + std::to_string(blackPoints) + "/" + std::to_string(barPoints) +
                               " points black");
        if (blackPoints != barPoints) fail("a bar beyond the art is not black: " + firstLit);
    }

    // Key objects.
    for (const KeyObject& key : e.keys) {
        int matched = 0;
        std::string miss;
        for (const KeySample& s : key.samples) {
            // The samples are kept in content coordinates; the floor picks the window pixel that
            // contains the point.
            const engine::Point wp = e.viewport.contentToWindow(s.content);
            const int px = static_cast<int>(std::floor(wp.x));
            const int py = static_cast<int>(std::floor(wp.y));
            const Colour actual = colourOf(shot.at(px, py));
            if (difference(actual, s.expected) <= tolerance) {
                ++matched;
            } else if (miss.empty()) {
                miss = "window (" + std::to_string(px) + "," + std::to_string(py) + ") is " + describe(actual) +
                       ", expected " + describe(s.expected);
            }
        }
        // With 8 samples 7 must match, with 3 all of them. An object without samples fails, since
        // nothing would prove that it is there.
        const int n = static_cast<int>(key.samples.size());
        result.lines.push_back("key " + key.name + ": " + std::to_string(matched) + "/" + std::to_string(n) +
                               " samples match" + (miss.empty() ? "" : "; " + miss));
        // One stray sample of several is forgiven (an edge the smoothing moved).
        if (n == 0 || matched < n - (n >= 4 ? 1 : 0)) fail("key object '" + key.name + "' is not where it belongs: " + miss);
    }
    if (result.passed) {
        result.summary = share(grid) + ", " + std::to_string(e.keys.size()) + " key objects in place";
    }
    return result;
}

RgbaImage renderExpected(const ScreenExpectation& e)
{
    RgbaImage image;
    const int w = e.viewport.windowWidth();
    const int h = e.viewport.windowHeight();
    image.resize(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Uses at() where the check uses steadyAt(), so that edges are drawn as well and the
            // picture can be compared by eye.
            const auto c = e.frame->at(e.viewport.windowToContent(engine::Point{x + 0.5, y + 0.5}));
            if (!c) {
                image.set(x, y, Rgba{255, 0, 255, 255});
            } else {
                image.set(x, y, Rgba{static_cast<std::uint8_t>(std::lround(c->r)), static_cast<std::uint8_t>(std::lround(c->g)),
                                     static_cast<std::uint8_t>(std::lround(c->b)), 255});
            }
        }
    }
    return image;
}

}  // namespace e2e
