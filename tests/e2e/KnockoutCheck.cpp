/*
 * Judges a finished knockout from two sides: the twin's draw list says where the opponent lies and
 * what is drawn over him, and the window's screenshot says whether his own colours really show
 * there. The checks run in order, from finding his sprite and the ring in the draw list, through
 * position on the screen and the canvas, to cover and colours point by point. Failures gather in
 * one result, so a single run can report several, but the position and pixel checks start only
 * when the sprite, its sheet and the ring are at hand.
 */
#include "KnockoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "../../tools/assetgen/ArtCatalog.h"

namespace e2e {

namespace {

using engine::headless::DrawCall;

constexpr double tolerance = 28;  // per channel, out of 255, as for the whole screen

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool isRing(const DrawCall& call)
{
    for (const char* ring : {"localring", "nationalring", "worldring"}) {
        if (startsWith(call.file, ring)) return true;
    }
    return false;
}

// The right and bottom edges are outside, so two rectangles that share an edge never both hold a
// point on it.
bool inside(const engine::Rect& r, engine::Point p)
{
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

std::string where(engine::Point p)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f,%.1f)", p.x, p.y);
    return text;
}

std::string span(double from, double to)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.1f to %.1f", from, to);
    return text;
}

// The texture pixel under content point p of a textured call.
Rgba pixelOf(const DrawCall& call, const RgbaImage& image, engine::Point p)
{
    // One factor, taken from the widths, serves both axes, so the picture must be drawn without
    // distortion and with a width above zero. A source 200 pixels wide drawn 100 units wide gives
    // 2: a point 10.5 units from the left edge reads column 21 of the source.
    const double perUnit = call.source.width / call.destination.width;
    const double u = call.source.x + (p.x - call.destination.x) * perUnit;
    const double v = call.source.y + (p.y - call.destination.y) * perUnit;
    return image.at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
}

// What a call drawn over the opponent lays on point p: true where it shows at all.
bool paintsOver(const DrawCall& call, ImageCache& images, engine::Point p)
{
    if (call.alpha <= 0.02) return false;
    switch (call.kind) {
        case DrawCall::Kind::Rect:
            return inside(call.destination, p) && call.color.a * call.alpha > 0.02;
        case DrawCall::Kind::Text:
            // The real font may reach a little past the twin's estimate.
            return inside(engine::Rect{call.destination.x - 3, call.destination.y - 2, call.destination.width + 6,
                                       call.destination.height + 4},
                          p);
        case DrawCall::Kind::Texture: {
            if (!inside(call.destination, p)) return false;
            const RgbaImage* image = images.get(call.file);
            // A picture that cannot be read counts as covering, so a missing file fails the check
            // instead of hiding a cover. Pixels with alpha 8 or less are too faint to count.
            return image == nullptr || pixelOf(call, *image, p).a > 8;
        }
    }
    return false;
}

}  // namespace

CheckResult checkKnockedOut(const RgbaImage& shot, const KnockoutScene& scene, ImageCache& images)
{
    CheckResult result;
    // Records a failure without stopping the check. Each reason gets its own line, and the first
    // one becomes the summary.
    const auto fail = [&result](const std::string& why) {
        result.passed = false;
        result.lines.push_back("FAIL " + why);
        if (result.summary.empty()) result.summary = why;
    };
    if (!scene.lyingStill) fail("the twin's opponent is not lying still at the end of his knockout");

    const auto& calls = scene.calls;
    const auto sprite = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Kind::Texture && startsWith(c.file, "fighter");
    });
    const auto ring = std::find_if(calls.begin(), calls.end(), isRing);
    if (sprite == calls.end()) fail("the twin draws no opponent");
    if (ring == calls.end()) fail("the twin draws no ring");
    const RgbaImage* sheet = sprite == calls.end() ? nullptr : images.get(sprite->file);
    if (sprite != calls.end() && sheet == nullptr) fail("cannot read " + sprite->file);
    // Everything below dereferences sprite, ring and sheet, so this return must stay ahead of it.
    if (!result.passed) return result;

    const engine::Rect pose = sprite->destination;
    const double left = pose.x;
    const double right = pose.x + pose.width;
    const double top = pose.y;
    const double bottom = pose.y + pose.height;
    result.lines.push_back("the knocked-out pose spans x " + span(left, right) + ", y " + span(top, bottom));

    // On the visible screen.
    const engine::Rect screen = scene.viewport.visibleScreen();
    // Room for floating-point rounding, so a pose that ends exactly at the screen's edge still
    // passes.
    constexpr double epsilon = 1e-6;
    if (left < screen.x - epsilon || right > screen.x + screen.width + epsilon || top < screen.y - epsilon ||
        bottom > screen.y + screen.height + epsilon) {
        fail("the knocked-out opponent reaches past the visible screen (x " + span(screen.x, screen.x + screen.width) +
             ", y " + span(screen.y, screen.y + screen.height) + ")");
    }

    // On the ring: between the posts, his lowest point on the canvas.
    const auto& art = assetgen::catalog::ringPicture;
    const engine::Rect r = ring->destination;
    // The ring's measures are in rows of its picture and are turned into content units here. If
    // 320 rows were drawn 160 units high, a row would be 0.5 units and a post inset of 20 rows
    // would be 10 units, sideways as well.
    const double unitsPerRow = r.height / art.height;
    const double postLeft = r.x + art.postInset * unitsPerRow;
    const double postRight = r.x + r.width - art.postInset * unitsPerRow;
    const double canvasTop = r.y + art.canvasTop * unitsPerRow;
    const double canvasFront = r.y + art.canvasFront * unitsPerRow;
    result.lines.push_back("the ring's posts at x " + span(postLeft, postRight) + ", its canvas y " +
                           span(canvasTop, canvasFront));
    if (left < postLeft || right > postRight) fail("the knocked-out opponent lies outside the ring's posts");
    // Only his lowest edge is held to the canvas; y grows downwards, and his upper parts may reach
    // above the canvas's top.
    if (bottom <= canvasTop || bottom > canvasFront) fail("the knocked-out opponent does not lie on the ring's canvas");

    // Nothing covers him, and the screenshot shows his own colours.
    const std::size_t first = static_cast<std::size_t>(sprite - calls.begin()) + 1;
    // 1.6 window pixels in content units: at a scale of 2 this is 0.8 units.
    const double reach = 1.6 / scene.viewport.scale();
    int opaque = 0;
    int covered = 0;
    std::string firstCover;
    struct Sample {
        engine::Point p;
        bool matched;
    };
    std::vector<Sample> samples;
    std::string firstMiss;
    // Samples the middle of each unit square: a pose from x 100 to 140 gives 100.5 to 139.5, 40
    // columns.
    for (double y = top + 0.5; y < bottom; y += 1) {
        for (double x = left + 0.5; x < right; x += 1) {
            const engine::Point p{x, y};
            const Rgba own = pixelOf(*sprite, *sheet, p);
            // A pixel that is not fully opaque would show the background mixed in, so its expected
            // colour could not be read from the sheet alone.
            if (own.a < 255) continue;
            ++opaque;
            for (std::size_t k = first; k < calls.size(); ++k) {
                if (paintsOver(calls[k], images, p)) {
                    ++covered;
                    if (firstCover.empty()) {
                        const std::string what = calls[k].kind == DrawCall::Kind::Texture ? calls[k].file
                                                 : calls[k].kind == DrawCall::Kind::Text  ? "the text \"" + calls[k].text + "\""
                                                                                          : std::string("a rectangle");
                        firstCover = what + " at " + where(p);
                    }
                    // One cover is enough: a point counts once, however many calls lie over it.
                    break;
                }
            }
            // A steady pixel of his: the same colour a little way around, so the window's
            // smoothing leaves it as it is.
            bool steady = true;
            for (int dx = -1; dx <= 1 && steady; ++dx) {
                for (int dy = -1; dy <= 1 && steady; ++dy) {
                    const Rgba around = pixelOf(*sprite, *sheet, engine::Point{x + dx * reach, y + dy * reach});
                    steady = around.a == 255 && difference(colourOf(around), colourOf(own)) <= 6;
                }
            }
            // Unsteady points are still in the opaque and covered counts; they are left out only
            // of the colour samples.
            if (!steady) continue;
            const engine::Point w = scene.viewport.contentToWindow(p);
            const Colour actual = colourOf(shot.at(static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y))));
            const bool matched = difference(actual, colourOf(own)) <= tolerance;
            if (!matched && firstMiss.empty()) firstMiss = "content " + where(p);
            samples.push_back(Sample{p, matched});
        }
    }
    result.lines.push_back(std::to_string(opaque) + " opaque points of his, " + std::to_string(covered) + " covered");
    if (opaque == 0) fail("the knocked-out pose has no opaque pixel");
    if (covered > 0) fail("the knocked-out opponent is covered: " + firstCover);

    // His colours in the screenshot, over all of him and at each of his four edges.
    const auto share = [&samples](const std::function<bool(engine::Point)>& part, int& count) {
        int matched = 0;
        count = 0;
        for (const Sample& s : samples) {
            if (!part(s.p)) continue;
            ++count;
            matched += s.matched ? 1 : 0;
        }
        return count == 0 ? 0.0 : double(matched) / count;
    };
    struct Part {
        const char* name;
        std::function<bool(engine::Point)> contains;
    };
    // The ends are judged apart because a loss there can vanish in the whole. With evenly spread
    // samples, a pose 100 units wide that lost its leftmost 10 would still match 90% overall and
    // pass, but only 50% in its left fifth.
    const double fifthX = pose.width / 5;
    const double fifthY = pose.height / 5;
    const Part parts[] = {
        {"all of him", [](engine::Point) { return true; }},
        {"his left end", [&](engine::Point p) { return p.x < left + fifthX; }},
        {"his right end", [&](engine::Point p) { return p.x > right - fifthX; }},
        {"his top", [&](engine::Point p) { return p.y < top + fifthY; }},
        {"his lowest part", [&](engine::Point p) { return p.y > bottom - fifthY; }},
    };
    for (const Part& part : parts) {
        int count = 0;
        const double matched = share(part.contains, count);
        result.lines.push_back(std::string(part.name) + ": " + std::to_string(int(std::lround(matched * 100))) + "% of " +
                               std::to_string(count) + " steady points show in the window");
        // A part without samples fails, so that nothing passes unseen.
        if (count == 0) {
            fail(std::string("no steady point of his to look at in ") + part.name);
        } else if (matched < 0.9) {
            fail(std::string(part.name) + " does not show in the window (first miss at " + firstMiss + ")");
        }
    }
    if (result.passed) {
        result.summary = "the knocked-out opponent lies whole on the ring's canvas, uncovered, " +
                         std::to_string(samples.size()) + " of his points checked";
    }
    return result;
}

}  // namespace e2e
