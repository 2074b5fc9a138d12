/*
 * Draws the pieces that pictures are put together from: fitted and wrapped text, pictograms,
 * banners, panels, paper texture and card backgrounds. The functions share nothing but the
 * caller's cairo context; where they change its transform, clip, colour or pen, they do so between
 * save and restore. Cairo does not save the current path that way, so shapes use their path up
 * with a fill or stroke, while ellipsePath leaves its path for the caller. Larger pieces rest on
 * smaller ones: paragraph wraps through wrapLines, which measures with textWidth, and badge and
 * labelCard shrink text with fittedSize.
 */
#include "art_common.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace assetgen::art {

using namespace style;

// --- dice -----------------------------------------------------------------------------

std::uint32_t Dice::next() {
    // xorshift32: tiny, fast and the same on every machine.
    state_ ^= state_ << 13;
    // The three shifts work on a non-zero state, since zero would map to itself; the constructor's
    // mix turns seed 0 into 0x9E3779B9. Changing a shift changes each picture drawn from a Dice.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Dividing by 2^32 keeps the fraction below 1, because next() is at most 2^32 - 1. A draw of 2^31
// gives one half, so uniform(20, 70) returns 45.
double Dice::uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(next()) / 4294967296.0); }

// Needs hi >= lo, as the remainder is taken over hi - lo + 1 values. For whole(1, 6) that is
// next() % 6, or 0 to 5, plus 1. With hi equal to lo the result is fixed, but a draw is still used
// up.
int Dice::whole(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }

// --- text -----------------------------------------------------------------------------

double textWidth(cairo_t* cr, const std::string& s, double size, bool bold) {
    // The save and restore keep the measuring font from replacing the one the caller has set.
    cairo_save(cr);
    useFont(cr, size, bold);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    cairo_restore(cr);
    // The advance, unlike the inked width, counts trailing spaces and the gaps beside the letters,
    // so it is the space the text takes up in a line.
    return extents.x_advance;
}

// Measures once and scales in proportion, taking width to grow evenly with size: text 132 wide at
// size 11 with maxWidth 120 comes out at 11 * 120 / 132 = 10. Text that already fits keeps its
// size.
double fittedSize(cairo_t* cr, const std::string& s, double size, double maxWidth, bool bold) {
    const double width = textWidth(cr, s, size, bold);
    // The test for a positive width matters when maxWidth is negative: empty text would then pass
    // the first test and divide by zero.
    return (width > maxWidth && width > 0) ? size * maxWidth / width : size;
}

void outlinedText(cairo_t* cr, const std::string& s, double x, double y, double size, const Color& face,
                  const Color& outline, double outlineWidth, Align align) {
    cairo_save(cr);
    useFont(cr, size, true);
    cairo_text_extents_t capital;
    // The height of a capital H, not of the text itself, sets the vertical position, so strings
    // with and without descenders share a baseline.
    cairo_text_extents(cr, "H", &capital);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    double left = x;
    if (align == Align::Center) {
        left = x - extents.x_advance / 2;
    } else if (align == Align::Right) {
        left = x - extents.x_advance;
    }
    cairo_new_path(cr);
    // y_bearing is negative above the baseline, so this moves the baseline down by half a capital:
    // with a bearing of -14 it lies at y + 7 and the capitals are centred on y.
    cairo_move_to(cr, left, y - capital.y_bearing / 2);
    cairo_text_path(cr, s.c_str());
    setColor(cr, outline);
    // The stroke straddles the letter edge and the fill covers its inner half, so double the width
    // leaves outlineWidth showing outside. The stroke has to come before the fill, or it would eat
    // into the letters.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, face);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fills lines greedily, measuring the whole candidate line each time a word is added. Runs of
// blanks shrink to one space, and empty input gives no lines.
std::vector<std::string> wrapLines(cairo_t* cr, const std::string& s, double size, double maxWidth, bool bold) {
    std::vector<std::string> lines;
    std::stringstream paragraphs(s);
    std::string para;
    while (std::getline(paragraphs, para, '\n')) {
        std::stringstream words(para);
        std::string word;
        std::string line;
        while (words >> word) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // The check for an empty line lets a word wider than maxWidth stand alone on its line;
            // words are not split, and no blank line is put before it.
            if (!line.empty() && textWidth(cr, candidate, size, bold) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Also runs for a paragraph without words, so "a\n\nb" yields "a", "" and "b" and the
        // blank line keeps its height in paragraph().
        lines.push_back(line);
    }
    return lines;
}

double paragraph(cairo_t* cr, const std::string& s, double x, double y, double maxWidth, double size,
                 double lineHeight, const Color& c, Align align, bool bold) {
    double lineY = y;
    bool first = true;
    for (const std::string& line : wrapLines(cr, s, size, maxWidth, bold)) {
        if (!first) {
            // Advancing before a line, rather than after it, makes the returned value the last
            // line's y: three lines from y = 100 at lineHeight 20 return 140. Blank lines advance
            // too, though nothing is drawn, and empty text returns y itself.
            lineY += lineHeight;
        }
        first = false;
        if (!line.empty()) {
            text(cr, line, x, lineY, size, c, align, bold);
        }
    }
    return lineY;
}

// --- shapes ---------------------------------------------------------------------------

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Only the unit circle is drawn under the scale. Restoring before the caller strokes keeps the
    // pen evenly thick, as cairo has already stored the path's points transformed. Both radii must
    // be non-zero, since a zero scale puts the context into an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new subpath, cairo_arc would draw a line from the current point to the start of
    // the circle. The existing path is kept, so several ellipses can be collected before one fill.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

namespace {

// The glove's outline in its own unit space (fist to +x, about 2 wide and 1.5 high).
void gloveShapes(cairo_t* cr) {
    // Adds overlapping parts to the current path without painting them, so glove() can call it
    // once to stroke and again to fill.
    roundedRect(cr, -1.0, -0.40, 0.62, 0.80, 0.14);          // cuff
    ellipsePath(cr, 0.20, 0.04, 0.80, 0.70);                // fist
    cairo_save(cr);                                         // thumb along the top
    cairo_translate(cr, 0.02, -0.50);
    cairo_rotate(cr, -0.18);
    ellipsePath(cr, 0, 0, 0.38, 0.22);
    cairo_restore(cr);
}

}  // namespace

// Draws in a unit space where 1 is half of size, turned by angle. The glove is rotated, not
// mirrored, so at angle pi the thumb is underneath.
void glove(cairo_t* cr, double cx, double cy, double size, double angle, const Color& face) {
    const double s = size / 2;
    // Dividing by s cancels the scale set below, so the minimum of 1.2 holds in the caller's
    // units. At size 40 the line is 2.8 / 20 = 0.14 units; at size 10 it is 1.2 / 5 = 0.24 units.
    const double line = std::max(1.2, size * 0.07) / s;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    // Outline of the union: stroke every part thickly, then fill them all over it.
    cairo_new_path(cr);
    gloveShapes(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    gloveShapes(cr);
    setColor(cr, face);
    cairo_fill(cr);

    // The cuff in a darker shade with a white band, the thumb's seam and a shine.
    cairo_save(cr);
    // The cuff shape serves as the clip, so the plain rectangles below take on its rounded
    // corners. The inner save and restore lift this clip again before the seams are drawn.
    roundedRect(cr, -1.0, -0.40, 0.62, 0.80, 0.14);
    cairo_clip(cr);
    setColor(cr, darker(face, 0.22));
    cairo_rectangle(cr, -1.1, -0.5, 0.62, 1.0);
    cairo_fill(cr);
    setColor(cr, white);
    cairo_rectangle(cr, -0.78, -0.5, 0.16, 1.0);
    cairo_fill(cr);
    cairo_restore(cr);

    setColor(cr, ink);
    cairo_set_line_width(cr, line * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so this runs from the left over the top to the upper right,
    // along the underside of the thumb.
    cairo_arc(cr, 0.10, -0.12, 0.42, pi * 0.95, pi * 1.75);
    cairo_stroke(cr);
    // x = -0.38 is the cuff's right edge, -1.0 + 0.62; the seam has to be redrawn here because the
    // fill above covered it.
    cairo_move_to(cr, -0.38, -0.36);
    cairo_line_to(cr, -0.38, 0.36);
    cairo_stroke(cr);

    setColor(cr, Color{1, 1, 1, 0.45});
    ellipsePath(cr, 0.42, -0.05, 0.26, 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Starts at the bottom tip, curves up the left side to the notch and comes back down the mirrored
// right side. The coordinates are multiplied by s instead of scaling the context, so line widths
// stay in the caller's units: 3.6 at size 40, and the minimum of 1 at size 8.
void heart(cairo_t* cr, double cx, double cy, double size, const Color& face) {
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, s * 0.95);
    cairo_curve_to(cr, -s * 1.25, s * 0.05, -s * 0.95, -s * 1.05, 0, -s * 0.45);
    cairo_curve_to(cr, s * 0.95, -s * 1.05, s * 1.25, s * 0.05, 0, s * 0.95);
    cairo_close_path(cr);
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, std::max(1.0, size * 0.09));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void bolt(cairo_t* cr, double cx, double cy, double size, const Color& face) {
    const double s = size / 2;
    // Corners in order around the outline, in units of half the size; y spans -1 to 1, which makes
    // size the height of the bolt before its rim.
    static constexpr double points[][2] = {{0.20, -1.0}, {-0.62, 0.12}, {-0.04, 0.12}, {-0.24, 1.0},
                                           {0.62, -0.16}, {0.04, -0.16}, {0.30, -1.0}};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    for (const auto& p : points) {
        // With no current point, the first cairo_line_to acts as a move, so the loop needs no
        // special first step. That relies on the cairo_new_path above.
        cairo_line_to(cr, p[0] * s, p[1] * s);
    }
    cairo_close_path(cr);
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, std::max(1.0, size * 0.08));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shield(cairo_t* cr, double cx, double cy, double size, const Color& face) {
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -s);
    // Runs down the right side to the bottom tip and back up the left with the x values negated. A
    // change to one half has to be repeated in the other to keep the shield symmetrical.
    cairo_curve_to(cr, s * 0.35, -s * 0.78, s * 0.7, -s * 0.8, s * 0.86, -s * 0.82);
    cairo_curve_to(cr, s * 0.92, s * 0.05, s * 0.55, s * 0.7, 0, s);
    cairo_curve_to(cr, -s * 0.55, s * 0.7, -s * 0.92, s * 0.05, -s * 0.86, -s * 0.82);
    cairo_curve_to(cr, -s * 0.7, -s * 0.8, -s * 0.35, -s * 0.78, 0, -s);
    cairo_close_path(cr);
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, std::max(1.2, size * 0.08));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A lighter inner field on the left half.
    cairo_new_path(cr);
    // These points lie roughly a quarter of s inside the outline, which leaves the ink rim
    // uncovered although this field is painted after it.
    cairo_move_to(cr, 0, -s * 0.72);
    cairo_curve_to(cr, -s * 0.3, -s * 0.58, -s * 0.52, -s * 0.6, -s * 0.64, -s * 0.62);
    cairo_curve_to(cr, -s * 0.66, s * 0.02, -s * 0.4, s * 0.48, 0, s * 0.74);
    cairo_close_path(cr);
    setColor(cr, Color{1, 1, 1, 0.35});
    cairo_fill(cr);
    cairo_restore(cr);
}

void crossMark(cairo_t* cr, double cx, double cy, double size, const Color& face) {
    const double h = size / 2;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto strokes = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - h, cy - h);
        cairo_line_to(cr, cx + h, cy + h);
        cairo_move_to(cr, cx + h, cy - h);
        cairo_line_to(cr, cx - h, cy + h);
    };
    strokes();
    setColor(cr, ink);
    cairo_set_line_width(cr, size * 0.34);
    cairo_stroke(cr);
    // The path is built again because cairo_stroke has cleared it.
    strokes();
    setColor(cr, face);
    cairo_set_line_width(cr, size * 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void arrow(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Color& face) {
    const double angle = std::atan2(y2 - y1, x2 - x1);
    const double length = std::hypot(x2 - x1, y2 - y1);
    // The head is 2.6 widths long and 1.2 times that across: at width 10 it is 26 by 31.2, and an
    // arrow of length 100 has a shaft of 74. The distance between the points should exceed head,
    // or no shaft is left.
    const double head = width * 2.6;
    cairo_save(cr);
    cairo_translate(cr, x1, y1);
    // From here x runs along the arrow and y across it, so the outline is the same for each
    // direction.
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -width / 2);
    cairo_line_to(cr, length - head, -width / 2);
    cairo_line_to(cr, length - head, -head * 0.6);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, length - head, head * 0.6);
    cairo_line_to(cr, length - head, width / 2);
    cairo_line_to(cr, 0, width / 2);
    cairo_close_path(cr);
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, std::max(1.0, width * 0.3));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void speedLines(cairo_t* cr, double x, double y, double length, double angle, int count, double spacing,
                const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    setColor(cr, c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.0, spacing * 0.45));
    for (int i = 0; i < count; ++i) {
        // Spreads the lines evenly about the axis: with spacing 10, three lines lie at -10, 0 and
        // 10, and four at -15, -5, 5 and 15.
        const double offset = (i - (count - 1) / 2.0) * spacing;
        // Odd lines lose 30% at the far end, while the ends at x = 0 stay level.
        const double shorten = (i % 2 == 0) ? 0.0 : length * 0.3;
        cairo_move_to(cr, -length + shorten, offset);
        cairo_line_to(cr, 0, offset);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void badge(cairo_t* cr, double cx, double cy, double radius, const Color& face, const std::string& s,
           const Color& textColor) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.16));
    cairo_stroke(cr);
    // The text starts at 1.25 radii and may take up 1.6 radii, 80% of the diameter, so it stays
    // clear of the rim. At radius 20 that is size 25 and width 32.
    const double size = fittedSize(cr, s, radius * 1.25, radius * 1.6);
    text(cr, s, cx, cy, size, textColor);
    cairo_restore(cr);
}

// Paints from back to front: tails, band, then folds. At h = 100 the tails reach out 55, the band
// is 78 high and the tails hang 22 lower, ending at y + h. The band is w - 2 * tail wide, so w
// must be well above 1.1 * h.
void ribbon(cairo_t* cr, double x, double y, double w, double h, const Color& face) {
    const double tail = h * 0.55;   // how far the folded tails reach out
    const double bandH = h * 0.78;  // the front band
    const double drop = h - bandH;  // the tails hang this much lower
    const double line = std::max(1.5, h * 0.05);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, line);
    // Tails behind the band, with notched ends.
    for (int side = 0; side < 2; ++side) {
        const double sx = side == 0 ? x : x + w;
        // dir points inward from either end, so one set of offsets draws both tails. They run 1.6
        // tails inward while the band starts at 1 tail, which hides their inner ends behind it.
        const double dir = side == 0 ? 1.0 : -1.0;
        cairo_new_path(cr);
        cairo_move_to(cr, sx + dir * tail * 1.6, y + drop);
        cairo_line_to(cr, sx, y + drop);
        cairo_line_to(cr, sx + dir * tail * 0.45, y + drop + bandH / 2);
        cairo_line_to(cr, sx, y + h);
        cairo_line_to(cr, sx + dir * tail * 1.6, y + h);
        cairo_close_path(cr);
        setColor(cr, darker(face, 0.3));
        cairo_fill_preserve(cr);
        setColor(cr, ink);
        cairo_stroke(cr);
    }
    // The front band.
    const double bx = x + tail;
    const double bw = w - 2 * tail;
    cairo_new_path(cr);
    // Inset by half a line so that the outer edge of the stroke, not its middle, meets the band's
    // bounds.
    cairo_rectangle(cr, bx + line / 2, y + line / 2, bw - line, bandH - line);
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_stroke(cr);
    // The fold where each tail turns behind the band.
    for (int side = 0; side < 2; ++side) {
        const double fx = side == 0 ? bx : bx + bw;
        const double dir = side == 0 ? 1.0 : -1.0;
        cairo_new_path(cr);
        cairo_move_to(cr, fx, y + bandH - line / 2);
        // The fold reaches 0.6 tails in from the band's edge, ending exactly where the hidden end
        // of the tail lies at 1.6 tails from the ribbon's end.
        cairo_line_to(cr, fx + dir * tail * 0.6, y + h - line / 2);
        cairo_line_to(cr, fx + dir * tail * 0.6, y + bandH - line / 2);
        cairo_close_path(cr);
        setColor(cr, darker(face, 0.5));
        cairo_fill_preserve(cr);
        setColor(cr, ink);
        cairo_stroke(cr);
    }
    // A light stripe along the top edge and a thin inner rule.
    setColor(cr, Color{1, 1, 1, 0.22});
    cairo_rectangle(cr, bx + line, y + line, bw - 2 * line, bandH * 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

void raisedPanel(cairo_t* cr, double x, double y, double w, double h, const Color& face, double radius,
                 double line) {
    // The lift is taken out of the height, so panel and shadow together still fill h. A 200 by 100
    // panel gets a lift of 3.5: its face is 96.5 high and the shadow shows in the strip below.
    const double lift = std::max(2.0, std::min(w, h) * 0.035);
    cairo_save(cr);
    roundedRect(cr, x, y + lift, w, h - lift, radius);
    setColor(cr, shadow);
    cairo_fill(cr);
    cairo_restore(cr);
    panel(cr, x, y, w, h - lift, face, radius, line);
}

// The same seed and size repeat the picture exactly, as long as the dice are drawn in the same
// order; an added or moved draw changes the marks after it. The draws stand in separate statements
// because C++ leaves the order of function arguments open.
void paperGrain(cairo_t* cr, double w, double h, std::uint32_t seed, double strength) {
    Dice dice(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One fibre for each 90 square units, so the density does not depend on the size: 300 by 150
    // gets 500 fibres and, below, 5 + 3 = 8 blotches.
    const int fibres = static_cast<int>(w * h / 90);
    for (int i = 0; i < fibres; ++i) {
        const double x = dice.uniform(0, w);
        const double y = dice.uniform(0, h);
        const double length = dice.uniform(1.5, 6.0);
        const double angle = dice.uniform(0, pi);
        const bool dark = dice.next() % 3 != 0;
        const double alpha = dice.uniform(0.25, 1.0) * strength;
        setColor(cr, dark ? Color{0.45, 0.35, 0.20, alpha} : Color{1, 1, 1, alpha * 1.5});
        cairo_set_line_width(cr, dice.uniform(0.3, 0.8));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(angle) * length, y + std::sin(angle) * length);
        cairo_stroke(cr);
    }
    // A few soft blotches break the evenness.
    for (int i = 0; i < static_cast<int>(w * h / 9000) + 3; ++i) {
        const double x = dice.uniform(0, w);
        const double y = dice.uniform(0, h);
        const double r = dice.uniform(20, 70);
        cairo_pattern_t* blot = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(blot, 0, 0.55, 0.42, 0.22, strength * 0.35);
        // The outer stop keeps the colour and drops just the alpha to 0, so the blotch fades out
        // without a visible rim.
        cairo_pattern_add_color_stop_rgba(blot, 1, 0.55, 0.42, 0.22, 0);
        cairo_set_source(cr, blot);
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up just the one from
        // creation; without it each blotch would leak a pattern.
        cairo_pattern_destroy(blot);
    }
    cairo_restore(cr);
}

void vignette(cairo_t* cr, double w, double h, double strength) {
    cairo_save(cr);
    // Half the diagonal, so full strength is reached exactly in the corners. At 400 by 300, r is
    // 250, the middle stays clear out to 112.5, and the middle of the left edge gets about 64% of
    // strength.
    const double r = std::hypot(w, h) / 2;
    cairo_pattern_t* fade = cairo_pattern_create_radial(w / 2, h / 2, r * 0.45, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.2, 0.12, 0.03, strength);
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

// --- row cards ------------------------------------------------------------------------

void iconTile(cairo_t* cr, const Color& ring) {
    const double s = iconSize;
    // The rims come from stacking smaller panels on larger ones: 1.5 of ink shows around the ring,
    // and 2.5 of ring around the cream face. The radii shrink along with the panels to keep the
    // corners even.
    panel(cr, 0.5, 0.5, s - 1, s - 1, ink, 8, 0);
    panel(cr, 2, 2, s - 4, s - 4, ring, 6.5, 0);
    panel(cr, 4.5, 4.5, s - 9, s - 9, cream, 4.5, 0);
}

void labelCard(cairo_t* cr, const Color& band, const Color& bandText, const std::string& name,
               const std::vector<std::string>& lines, const Color& lineColor) {
    const double w = labelWidth;
    const double h = labelHeight;
    const double bandH = 16;
    cairo_save(cr);
    panel(cr, 0.5, 0.5, w - 1, h - 1, ink, 7, 0);
    // The clip rounds off the corners of the paint and the square band below, and leaves 1.5 of
    // the ink panel showing as a rim.
    roundedRect(cr, 2, 2, w - 4, h - 4, 5.5);
    cairo_clip(cr);
    setColor(cr, cream);
    cairo_paint(cr);
    setColor(cr, band);
    cairo_rectangle(cr, 0, 0, w, bandH);
    cairo_fill(cr);
    setColor(cr, Color{1, 1, 1, 0.2});
    cairo_rectangle(cr, 0, 0, w, bandH * 0.4);
    cairo_fill(cr);
    setColor(cr, ink);
    cairo_rectangle(cr, 0, bandH, w, 1.2);
    cairo_fill(cr);
    // Frees the text from the card's clip. This also lifts a clip set by the caller, until the
    // cairo_restore at the end brings it back.
    cairo_reset_clip(cr);

    const double inner = w - 12;
    // The band shows from y = 2, where the clip begins, to 16, so its visible middle is 9, or
    // bandH / 2 + 1.
    text(cr, name, w / 2, bandH / 2 + 1, fittedSize(cr, name, 11, inner), bandText);
    if (lines.size() == 1) {
        text(cr, lines[0], w / 2, bandH + (h - bandH) / 2, fittedSize(cr, lines[0], 9.5, inner), lineColor);
    } else if (lines.size() >= 2) {
        // Both lines take the smaller of the two fitted sizes so that they match. Entries after
        // the second are not drawn, and an empty list leaves the cream area blank.
        const double size = std::min(fittedSize(cr, lines[0], 8.6, inner), fittedSize(cr, lines[1], 8.6, inner));
        text(cr, lines[0], w / 2, bandH + 7.5, size, lineColor);
        text(cr, lines[1], w / 2, bandH + 17, size, darker(lineColor, 0.1));
    }
    cairo_restore(cr);
}

}  // namespace assetgen::art
