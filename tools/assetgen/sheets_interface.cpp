// The interface sheet "sprites/uispritesheet.png": buttons with their pressed looks, the
// status labels and stars, the banners, the head-and-body target, the pause menu panels and
// their texts. Every frame is painted to the size it is drawn at on screen; a pressed look
// keeps to the footprint of its released twin inside its larger frame. The frames the main
// menu shows are also written alone (catalog::mainMenuSheetFrames).

#include "ArtCatalog.h"
#include "Generators.h"
#include "SheetPainting.h"
#include "Style.h"
#include "art_common.h"
#include "atlases/Atlases.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assetgen {

namespace {

using style::Align;
using style::Color;
using Glyph = std::function<void(cairo_t*, double cx, double cy, double size)>;
constexpr double pi = art::pi;

// Adds a closed-looking ring to the current path and paints nothing. Starting a new sub-path stops
// cairo from drawing a line from the last point to the start of the arc; a path left over from
// earlier would still be kept, not cleared.
void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
}

// The fill keeps the path so that the ink can follow the same outline, and the stroke then uses
// the path up, so the next shape starts from nothing. Half of the line's width falls outside the
// shape, which callers near a frame's edge have to allow for. The colour and line width stay set
// on the context.
void fillStroke(cairo_t* cr, const Color& face, double line) {
    style::setColor(cr, face);
    cairo_fill_preserve(cr);
    style::setColor(cr, style::ink);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// --- glyphs, white on a button face ---------------------------------------------------

void pauseGlyph(cairo_t* cr, double cx, double cy, double s) {
    // The bars' centres lie 0.2 of the size either side of the middle and each bar is 0.22 wide,
    // so at size 100 they cover -31 to -9 and 9 to 31, with a gap of 18 before the outline takes
    // its share.
    for (double side : {-1.0, 1.0}) {
        style::roundedRect(cr, cx + side * s * 0.2 - s * 0.11, cy - s * 0.32, s * 0.22, s * 0.64, s * 0.05);
        fillStroke(cr, style::white, s * 0.05);
    }
}

void speakerGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.12);
    cairo_line_to(cr, cx - s * 0.02, cy - s * 0.32);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillStroke(cr, style::white, s * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two sound waves, each a quarter circle facing right, with radii of 0.2 and 0.34 of the size
    // once the 0.04 is added. The wide ink stroke keeps its path and the narrower white one runs
    // over it, leaving an ink edge of 0.03 on both sides.
    for (double r : {0.16, 0.3}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 0.04, cy, s * r + s * 0.04, -pi / 4, pi / 4);
        style::setColor(cr, style::ink);
        cairo_set_line_width(cr, s * 0.13);
        cairo_stroke_preserve(cr);
        style::setColor(cr, style::white);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void noteGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    const double left = cx - s * 0.2;
    const double right = cx + s * 0.22;
    const double top = cy - s * 0.32;
    // The stems and the beam are one outline, so no ink line shows where they meet. The beam rises
    // to the right, which is why the right-hand points sit higher than the left-hand ones.
    cairo_new_path(cr);
    cairo_move_to(cr, left - s * 0.03, top + s * 0.08);
    cairo_line_to(cr, right + s * 0.03, top - s * 0.02);
    cairo_line_to(cr, right + s * 0.03, top + s * 0.56);
    cairo_line_to(cr, right - s * 0.04, top + s * 0.56);
    cairo_line_to(cr, right - s * 0.04, top + s * 0.12);
    cairo_line_to(cr, left + s * 0.04, top + s * 0.2);
    cairo_line_to(cr, left + s * 0.04, top + s * 0.62);
    cairo_line_to(cr, left - s * 0.03, top + s * 0.62);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillStroke(cr, style::white, s * 0.05);
    for (double x : {left - s * 0.1, right - s * 0.1}) {
        // The stems end at 0.62 on the left and 0.56 on the right, so each head is centred 0.02
        // below its own stem. The test on x tells the two heads apart: they lie at -0.3 and +0.12
        // of the size from the middle.
        const double y = (x < cx ? top + s * 0.64 : top + s * 0.58);
        cairo_new_path(cr);
        art::ellipsePath(cr, x, y, s * 0.13, s * 0.1);
        fillStroke(cr, style::white, s * 0.05);
    }
    cairo_restore(cr);
}

void restartGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    const double r = s * 0.27;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The whole arc is drawn in ink and then again in a narrower white, which leaves an ink edge
    // of 0.045 of the size. Cairo's angles grow clockwise here because y points down: the arc runs
    // from -63 to 234 degrees and leaves a gap of 63 degrees across the top.
    for (const auto& [width, c] : {std::pair{s * 0.2, style::ink}, std::pair{s * 0.11, style::white}}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, -pi * 0.35, pi * 1.3);
        style::setColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // The arrow head at the open end, pointing on round the circle.
    const double a = -pi * 0.35;
    // The head is placed at the point where the arc begins, so this angle and the radius have to
    // agree with the arc drawn above. At size 100 the point lies about 12.3 right of the centre
    // and 24.1 above it. Drawing the head last hides the arc's round cap.
    const double hx = cx + r * std::cos(a);
    const double hy = cy + r * std::sin(a);
    cairo_new_path(cr);
    cairo_move_to(cr, hx + s * 0.17, hy - s * 0.02);
    cairo_line_to(cr, hx - s * 0.1, hy - s * 0.16);
    cairo_line_to(cr, hx - s * 0.02, hy + s * 0.16);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillStroke(cr, style::white, s * 0.045);
    cairo_restore(cr);
}

void exitGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    // A door frame, and an arrow walking out of it to the right.
    style::roundedRect(cr, cx - s * 0.34, cy - s * 0.34, s * 0.36, s * 0.68, s * 0.04);
    fillStroke(cr, style::white, s * 0.05);
    // The opening is inset by 0.07 of the size on all four sides, and what remains of the white
    // shape around it reads as the frame. The arrow has to come after it, since it starts inside
    // the opening.
    style::roundedRect(cr, cx - s * 0.27, cy - s * 0.27, s * 0.22, s * 0.54, s * 0.02);
    fillStroke(cr, style::darkBlue, s * 0.03);
    art::arrow(cr, cx - s * 0.12, cy, cx + s * 0.4, cy, s * 0.13, style::white);
    cairo_restore(cr);
}

void vibrateGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    style::roundedRect(cr, cx - s * 0.14, cy - s * 0.3, s * 0.28, s * 0.6, s * 0.06);
    fillStroke(cr, style::white, s * 0.05);
    style::roundedRect(cr, cx - s * 0.08, cy - s * 0.22, s * 0.16, s * 0.36, s * 0.02);
    style::setColor(cr, style::darkBlue);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        const double x = cx + side * s * 0.25;
        cairo_move_to(cr, x, cy - s * 0.22);
        // Five points make the zigzag: the start and four steps of 0.11, which take it from 0.22
        // above the middle to 0.22 below. Odd steps swing outwards by 0.08 and even steps come
        // back to x; multiplying by the side mirrors the left line.
        for (int i = 1; i <= 4; ++i) {
            cairo_line_to(cr, x + side * ((i % 2) ? s * 0.08 : 0), cy - s * 0.22 + i * s * 0.11);
        }
        style::setColor(cr, style::white);
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void crossGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both diagonals are in one path, so the ink of the whole cross is down before any red.
    // Painting one diagonal at a time would lay the second one's ink across the first one's red.
    for (const auto& [width, c] : {std::pair{s * 0.26, style::ink}, std::pair{s * 0.15, style::red}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.22, cy - s * 0.22);
        cairo_line_to(cr, cx + s * 0.22, cy + s * 0.22);
        cairo_move_to(cr, cx + s * 0.22, cy - s * 0.22);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.22);
        style::setColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Takes 1 for an arrow to the right and -1 for one to the left; the sign mirrors the triangle
// about cx. The direction is captured by value because the returned painter outlives this call.
// The line join it sets is not restored here, but roundButton's save and restore contain it.
Glyph arrowGlyph(double direction) {
    return [direction](cairo_t* cr, double cx, double cy, double s) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + direction * s * 0.28, cy);
        cairo_line_to(cr, cx - direction * s * 0.18, cy - s * 0.28);
        cairo_line_to(cr, cx - direction * s * 0.18, cy + s * 0.28);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillStroke(cr, style::white, s * 0.06);
    };
}

// Words of more than two letters get a smaller size so that they fit the round face: at size 100
// "YES" is drawn at 30 and "NO" at 36. The returned painter holds its own copy of the word.
Glyph wordGlyph(const std::string& word) {
    return [word](cairo_t* cr, double cx, double cy, double s) {
        art::outlinedText(cr, word, cx, cy, s * (word.size() > 2 ? 0.3 : 0.36), style::white, style::ink, s * 0.08);
    };
}

// --- buttons -----------------------------------------------------------------------------

// A round push button: a darker lip below the face; pressed, the face sinks onto the lip.
void roundButton(cairo_t* cr, double w, double h, const Color& face, const Glyph& glyph, bool pressed) {
    const double r = std::min(w, h) / 2 - 1;
    const double cx = w / 2;
    const double lip = r * 0.1;
    const double line = std::max(1.5, r * 0.07);
    const double faceY = h / 2 - lip / 2 + (pressed ? lip * 0.6 : 0);
    cairo_save(cr);
    // The lip goes down first, as the face has to cover all of it but the crescent at the bottom.
    circle(cr, cx, h / 2 + lip / 2, r - lip / 2);
    fillStroke(cr, style::darker(face, 0.4), line);
    circle(cr, cx, faceY, r - lip / 2);
    fillStroke(cr, pressed ? style::darker(face, 0.18) : face, line);
    // The soft highlight belongs to the released look; leaving it off, together with the darker
    // face, makes the button read as pushed in.
    if (!pressed) {
        cairo_new_path(cr);
        art::ellipsePath(cr, cx, faceY - r * 0.42, r * 0.58, r * 0.26);
        style::setColor(cr, Color{1, 1, 1, 0.2});
        cairo_fill(cr);
    }
    // The glyph is centred on the face, not on the frame, so it sinks with it. Its size is 0.78 of
    // the diameter, or 54.6 for a radius of 35.
    glyph(cr, cx, faceY, r * 2 * 0.78);
    cairo_restore(cr);
}

// The head or body target laid over the silhouette: red rings around a see-through middle.
void targetButton(cairo_t* cr, double w, double h, bool pressed) {
    const double cx = w / 2;
    const double cy = h / 2;
    const double rx = w / 2 - 2;
    const double ry = h / 2 - 2;
    cairo_save(cr);
    // The wash comes before the rings so that it doesn't tint them. At 0.45 opacity the figure
    // underneath still shows through a pressed target.
    if (pressed) {
        cairo_new_path(cr);
        art::ellipsePath(cr, cx, cy, rx, ry);
        style::setColor(cr, Color{style::red.r, style::red.g, style::red.b, 0.45});
        cairo_fill(cr);
    }
    // Each ring's path is drawn in by half its width, so that its coloured outer edge falls on the
    // given share of the radii. In a frame 100 wide rx is 48: the outer ring's path lies at 46,
    // its colour reaches 48 and its ink 49, still inside the edge at 50.
    for (const auto& [k, width] : {std::pair{1.0, 4.0}, std::pair{0.62, 3.0}, std::pair{0.24, 2.5}}) {
        cairo_new_path(cr);
        art::ellipsePath(cr, cx, cy, rx * k - width / 2, ry * k - width / 2);
        style::setColor(cr, style::ink);
        cairo_set_line_width(cr, width + 2);
        cairo_stroke_preserve(cr);
        style::setColor(cr, pressed ? style::gold : style::red);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Four cross-hair ticks, from 0.42 to 0.86 of the radii, which leave the inner ring free and
    // cross the middle one. They share one path per pass, ink first and the thinner colour over
    // it.
    for (const auto& [width, c] : {std::pair{4.0, style::ink}, std::pair{2.0, pressed ? style::gold : style::red}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - ry * 0.86);
        cairo_line_to(cr, cx, cy - ry * 0.42);
        cairo_move_to(cr, cx, cy + ry * 0.42);
        cairo_line_to(cr, cx, cy + ry * 0.86);
        cairo_move_to(cr, cx - rx * 0.86, cy);
        cairo_line_to(cr, cx - rx * 0.42, cy);
        cairo_move_to(cr, cx + rx * 0.42, cy);
        cairo_line_to(cr, cx + rx * 0.86, cy);
        style::setColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// --- panels, labels and texts -------------------------------------------------------------

void redMenu(cairo_t* cr, double w, double h) {
    // The red panel lies 5 inside the dark one at the top and sides but 7 at the bottom, which
    // gives the menu a heavier lower edge. The pale line then runs 4 inside the red panel all the
    // way round.
    style::panel(cr, 0, 0, w, h, style::darkRed, 14, 3);
    style::panel(cr, 5, 5, w - 10, h - 12, style::red, 10, 0);
    cairo_save(cr);
    style::roundedRect(cr, 9, 9, w - 18, h - 20, 8);
    style::setColor(cr, Color{1, 1, 1, 0.35});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void pauseMenu(cairo_t* cr, double w, double h) {
    redMenu(cr, w, h);
    art::outlinedText(cr, "PAUSED", w / 2 - 6, 22, 17, style::gold, style::ink, 3.5);
    // Captions under the four buttons (button centres at 58 and 158 across, 70 and 185 down).
    const Color caption = style::lighter(style::paper, 0.4);
    // The positions are fixed pixels, not shares of w and h. Each caption has its button's x and
    // lies 45 below its centre (115 is 70 + 45, 230 is 185 + 45), so a button that moves needs its
    // caption moved as well.
    for (const auto& [label, x, y] : {std::tuple{"MUSIC", 58.0, 115.0}, std::tuple{"SOUND", 158.0, 115.0},
                                      std::tuple{"RESTART", 58.0, 230.0}, std::tuple{"EXIT", 158.0, 230.0}}) {
        art::outlinedText(cr, label, x, y, 11, caption, style::darkRed, 2.5);
    }
}

void caption(cairo_t* cr, double w, double h, const std::string& s, const Color& face, const Color& outline) {
    const double size = art::fittedSize(cr, s, h * 0.95, w - 4);
    art::outlinedText(cr, s, w / 2, h / 2, size, face, outline, 2.2);
}

// A status label: the word sits in the left part, the number's star covers the right end.
void statusLabel(cairo_t* cr, double w, double h, const std::string& word, const Color& face) {
    // The dark pill ends at h - 3 and the coloured one at h - 6, so 3 rows of the dark one show as
    // a lip underneath. Radii of half the height make the ends round.
    style::panel(cr, 1, 3, w - 2, h - 6, style::darker(face, 0.35), (h - 6) / 2, 2);
    style::panel(cr, 1, 3, w - 2, h - 9, face, (h - 9) / 2, 2);
    // The text starts 6 from the left, so a width of w - 34 leaves 28 free on the right for the
    // star.
    const double size = art::fittedSize(cr, word, 12, w - 34);
    art::outlinedText(cr, word, 6, h / 2 - 1, size, style::white, style::ink, 2.4, Align::Left);
}

void blueStar(cairo_t* cr, double w, double h) {
    // The dark star sits 1 lower and reaches half a pixel further than the blue one, and what
    // shows around the blue star serves as its shadow.
    style::star(cr, w / 2, h / 2 + 2, w / 2 - 1, w * 0.29, style::darkBlue);
    style::star(cr, w / 2, h / 2 + 1, w / 2 - 1.5, w * 0.29, style::blue);
    cairo_save(cr);
    cairo_new_path(cr);
    art::ellipsePath(cr, w / 2, h / 2 - 3, w * 0.16, h * 0.08);
    style::setColor(cr, Color{1, 1, 1, 0.25});
    cairo_fill(cr);
    cairo_restore(cr);
}

void starBanner(cairo_t* cr, double w, double h) {
    // The first 6 columns of the frame stay empty: the banner starts there.
    const double x0 = 6;
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, w - x0, h);
    style::setColor(cr, style::darkBlue);
    cairo_fill(cr);
    // The two gold strips, each 3 deep, are gathered in one path and filled together; the single
    // ink rows inside them are done in the same way.
    cairo_rectangle(cr, x0, 0, w - x0, 3);
    cairo_rectangle(cr, x0, h - 3, w - x0, 3);
    style::setColor(cr, style::gold);
    cairo_fill(cr);
    cairo_rectangle(cr, x0, 3, w - x0, 1);
    cairo_rectangle(cr, x0, h - 4, w - x0, 1);
    style::setColor(cr, style::ink);
    cairo_fill(cr);
    // Stars stand 28 apart from x = 20, with their centres kept left of w - 6. A frame 100 wide
    // gets them at 20, 48 and 76; the next would be at 104.
    for (double x = x0 + 14; x < w - 6; x += 28) {
        style::star(cr, x, h / 2, 6.5, 2.8, style::white);
    }
    cairo_restore(cr);
}

void blueBanner(cairo_t* cr, double w, double h) {
    // The dark blue covers the full height before the lighter half goes on top. With an odd height
    // the middle row therefore blends the two blues and does not turn partly transparent.
    cairo_rectangle(cr, 0, 0, w, h);
    style::setColor(cr, style::darkBlue);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, h / 2);
    style::setColor(cr, style::blue);
    cairo_fill(cr);
}

// The silhouette the player aims at: a head over shoulders and a chest.
void targetFigure(cairo_t* cr, double w, double h) {
    // The figure is laid out in fixed pixels from the centre line and the top; h moves just the
    // lower edge of the body. The shoulders span 126, or 129 with the outline. The bottom line
    // lies at h - 2 so that the 1.5 of outline outside it still fits in the frame.
    const double cx = w / 2;
    const Color face = style::lighter(style::paper, 0.2);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 18, 58);
    cairo_line_to(cr, cx - 16, 70);
    cairo_curve_to(cr, cx - 50, 74, cx - 63, 80, cx - 63, 104);
    cairo_line_to(cr, cx - 60, h - 2);
    cairo_line_to(cr, cx + 60, h - 2);
    cairo_line_to(cr, cx + 63, 104);
    cairo_curve_to(cr, cx + 63, 80, cx + 50, 74, cx + 16, 70);
    cairo_line_to(cr, cx + 18, 58);
    cairo_close_path(cr);
    fillStroke(cr, face, 3);
    // Chest and belly lines.
    style::setColor(cr, style::darker(face, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx, 92);
    cairo_line_to(cr, cx, 150);
    cairo_move_to(cr, cx - 34, 112);
    cairo_curve_to(cr, cx - 20, 120, cx - 8, 118, cx, 112);
    cairo_curve_to(cr, cx + 8, 118, cx + 20, 120, cx + 34, 112);
    cairo_stroke(cr);
    // The head is painted after the body because it has to cover the top of the neck: it reaches
    // down to 64, while the neck begins at 58.
    cairo_new_path(cr);
    art::ellipsePath(cr, cx, 33, 27, 31);
    fillStroke(cr, face, 3);
    cairo_restore(cr);
}

void targetBackground(cairo_t* cr, double w, double h) {
    style::panel(cr, 0, 0, w, h, style::darkBlue, 14, 3);
    cairo_save(cr);
    style::roundedRect(cr, 6, 6, w - 12, h - 12, 9);
    style::setColor(cr, style::gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Faint ring ropes behind the figure.
    for (double y : {96.0, 126.0, 156.0}) {
        // The ropes collect in one path and are filled once after the loop. The colour can be set
        // later than the rectangles, as cairo reads it at the moment of the fill.
        cairo_rectangle(cr, 8, y, w - 16, 3);
    }
    style::setColor(cr, Color{1, 1, 1, 0.10});
    cairo_fill(cr);
    cairo_restore(cr);
}

void moveTile(cairo_t* cr, double w, double h, const Color& ring, bool opponent,
              const std::function<void(cairo_t*, double, double, double)>& picture) {
    // The opponent's tiles are dark and the player's are paper-coloured, while the ring's colour
    // marks the kind of move. The picture is drawn last, after the restore, so it doesn't inherit
    // the ring's line width, and it is sized from the tile's width alone.
    style::panel(cr, 1, 1, w - 2, h - 2, opponent ? style::ink : style::paper, 8, 2);
    cairo_save(cr);
    style::roundedRect(cr, 4, 4, w - 8, h - 8, 6);
    style::setColor(cr, ring);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    picture(cr, w / 2, h / 2, w * 0.6);
}

void textBackground(cairo_t* cr, double w, double h, const Color& band, bool opponent) {
    style::panel(cr, 1, 1, w - 2, h - 2, opponent ? style::lighter(style::ink, 0.1) : style::paper, 7, 2);
    cairo_save(cr);
    style::roundedRect(cr, 3, 3, w - 6, h * 0.38, 5);
    style::setColor(cr, band);
    cairo_fill(cr);
    cairo_restore(cr);
}

void greyTicket(cairo_t* cr, double w, double h) {
    // Covers a released action button: the same outline, filled with see-through grey.
    const double radius = std::min(w, h) * 0.22;
    style::panel(cr, 0, 0, w, h, Color{style::grey.r, style::grey.g, style::grey.b, 0.82}, radius, 2.7);
}

void glowTicket(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    // Six strokes over the same outline, from wide and faint to narrow and strong: width 6 at 0.12
    // opacity first, width 1 at 0.72 last. They add up to a glow that fades away from the line.
    // The outline is inset by 3, half of the widest stroke, so the glow just reaches the frame's
    // edge, and the middle stays clear.
    for (int i = 6; i >= 1; --i) {
        style::roundedRect(cr, 3, 3, w - 6, h - 6, 14);
        style::setColor(cr, Color{style::gold.r, style::gold.g, style::gold.b, 0.12 * (7 - i)});
        cairo_set_line_width(cr, i * 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

using FrameArt = std::function<void(cairo_t*, double, double)>;

// Builds the table from frame name to painter. The keys have to match the atlas names exactly:
// writeInterfaceSheet stops on a frame that has no painter, but a painter whose name no frame uses
// goes unnoticed, and a repeated key replaces the earlier painter.
std::map<std::string, FrameArt> interfaceArt() {
    std::map<std::string, FrameArt> art;
    // Registers both looks at once. The "pressed" ending is what paintFrame searches for to find
    // the released twin, so the two must stay the same. The outer lambda may refer to the local
    // map, but the stored painters copy what they need because they run after this function has
    // returned.
    auto pushButton = [&](const std::string& name, const Color& face, const std::string& label) {
        art[name] = [=](cairo_t* cr, double w, double h) { style::button(cr, w, h, face, label, false); };
        art[name + "pressed"] = [=](cairo_t* cr, double w, double h) { style::button(cr, w, h, face, label, true); };
    };
    // The glyph is copied into both painters, so passing a temporary such as the result of
    // wordGlyph is fine.
    auto round = [&](const std::string& name, const Color& face, const Glyph& glyph) {
        art[name] = [=](cairo_t* cr, double w, double h) { roundButton(cr, w, h, face, glyph, false); };
        art[name + "pressed"] = [=](cairo_t* cr, double w, double h) { roundButton(cr, w, h, face, glyph, true); };
    };
    pushButton("attackbutton", style::red, "ATTACK");
    pushButton("defendbutton", style::blue, "DEFEND");
    pushButton("specialbutton", style::orange, "SPECIAL");
    round("pausebutton", style::blue, pauseGlyph);
    round("soundbutton", style::blue, speakerGlyph);
    round("musicbutton", style::blue, noteGlyph);
    round("restartbutton", style::blue, restartGlyph);
    round("exitbutton", style::blue, exitGlyph);
    round("vibratebutton", style::blue, vibrateGlyph);
    round("crossbutton", style::paper, crossGlyph);
    round("yesbutton", style::green, wordGlyph("YES"));
    round("nobutton", style::red, wordGlyph("NO"));
    round("leftbutton", style::green, arrowGlyph(-1));
    round("rightarrow", style::green, arrowGlyph(1));
    for (const std::string part : {"head", "body"}) {
        art[part + "button"] = [](cairo_t* cr, double w, double h) { targetButton(cr, w, h, false); };
        art[part + "buttonpressed"] = [](cairo_t* cr, double w, double h) { targetButton(cr, w, h, true); };
    }

    art["healthlabel"] = [](cairo_t* cr, double w, double h) { statusLabel(cr, w, h, "HEALTH", style::green); };
    art["staminalabel"] = [](cairo_t* cr, double w, double h) { statusLabel(cr, w, h, "STAMINA", style::orange); };
    art["actionslabel"] = [](cairo_t* cr, double w, double h) { statusLabel(cr, w, h, "ACTIONS", style::blue); };
    for (const std::string star : {"bluestar1", "bluestar2", "bluestar3"}) {
        art[star] = blueStar;
    }
    art["starbanner"] = starBanner;
    art["bluebanner"] = blueBanner;
    art["bodyheadtarget"] = targetFigure;
    art["bodyheadtargetbackground"] = targetBackground;
    art["headshottext"] = [](cairo_t* cr, double w, double h) { caption(cr, w, h, "HEAD SHOT", style::gold, style::ink); };
    art["bodyshottext"] = [](cairo_t* cr, double w, double h) { caption(cr, w, h, "BODY SHOT", style::gold, style::ink); };
    art["quittext"] = [](cairo_t* cr, double w, double h) { caption(cr, w, h, "QUIT THE MATCH?", style::white, style::darkRed); };
    art["restarttext"] = [](cairo_t* cr, double w, double h) { caption(cr, w, h, "RESTART THE MATCH?", style::white, style::darkRed); };
    art["dmg"] = [](cairo_t* cr, double w, double h) { caption(cr, w, h, "DMG", style::red, style::ink); };
    art["sta"] = [](cairo_t* cr, double w, double h) { caption(cr, w, h, "STA", style::orange, style::ink); };
    art["bigredmenu"] = pauseMenu;
    // The panel is painted shorter than its frame, which leaves the last
    // catalog::smallPanelClearRows rows transparent.
    art["smallredmenu"] = [](cairo_t* cr, double w, double h) { redMenu(cr, w, h - catalog::smallPanelClearRows); };
    art["redcross"] = [](cairo_t* cr, double w, double h) { art::crossMark(cr, w / 2, h / 2, w - 4, style::red); };
    art["greyscreen"] = [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        style::setColor(cr, style::ink);
        cairo_fill(cr);
    };
    art["greyticket"] = greyTicket;
    art["glowticket"] = glowTicket;

    // Wraps a glove of the given colour in the signature moveTile expects. The colour is copied,
    // since the reference would not last until the painter runs.
    auto gloveArt = [](const Color& c) {
        return [c](cairo_t* cr, double x, double y, double s) { art::glove(cr, x, y, s, 0, c); };
    };
    auto shieldArt = [](cairo_t* cr, double x, double y, double s) { art::shield(cr, x, y, s, style::blue); };
    auto boltArt = [](cairo_t* cr, double x, double y, double s) { art::bolt(cr, x, y, s, style::gold); };
    for (const auto& [who, opponent] : {std::pair{std::string("enemy"), true}, std::pair{std::string("player"), false}}) {
        const bool o = opponent;
        art[who + "attack"] = [=](cairo_t* cr, double w, double h) { moveTile(cr, w, h, style::red, o, gloveArt(style::red)); };
        art[who + "defend"] = [=](cairo_t* cr, double w, double h) { moveTile(cr, w, h, style::blue, o, shieldArt); };
        art[who + "special"] = [=](cairo_t* cr, double w, double h) { moveTile(cr, w, h, style::orange, o, boltArt); };
        art[who + "attacktextbackground"] = [=](cairo_t* cr, double w, double h) { textBackground(cr, w, h, style::red, o); };
        art[who + "defendtextbackground"] = [=](cairo_t* cr, double w, double h) { textBackground(cr, w, h, style::blue, o); };
        art[who + "specialtextbackground"] = [=](cairo_t* cr, double w, double h) { textBackground(cr, w, h, style::orange, o); };
    }
    return art;
}

// A pressed look's frame is larger than its released twin's, yet the held button must not
// grow over its neighbours: the pressed art is painted at the released size in the middle of
// its frame, where the game draws it centred on the same point, and the rest stays clear.
void paintFrame(const atlases::SheetInfo& info, const std::map<std::string, FrameArt>& art, cairo_t* cr,
                const std::string& name, double w, double h) {
    constexpr std::string_view pressedWord = "pressed";
    // The name must be longer than the ending itself, so a frame called just "pressed" would not
    // be treated as the twin of an empty name.
    const bool pressed = name.size() > pressedWord.size() && name.ends_with(pressedWord);
    const engine::FrameRecord* released =
        pressed ? info.frame(name.substr(0, name.size() - pressedWord.size())) : nullptr;
    // Covers both an ordinary frame and a pressed one with no released twin in the atlas: either
    // is painted over its full frame.
    if (released == nullptr) {
        art.at(name)(cr, w, h);
        return;
    }
    const double releasedW = released->drawnWidth();
    const double releasedH = released->drawnHeight();
    cairo_save(cr);
    // For a pressed frame of 80 x 80 whose released twin is drawn at 70 x 70, the origin moves by
    // 5 each way. The painter is then told 70 x 70, so it works out the same radius and lip as for
    // the released look.
    cairo_translate(cr, (w - releasedW) / 2, (h - releasedH) / 2);
    art.at(name)(cr, releasedW, releasedH);
    cairo_restore(cr);
}

}  // namespace

void writeInterfaceSheet(AssetWriter& out) {
    const auto& info = atlases::atlas("sprites.uispritesheet");
    const std::map<std::string, FrameArt> art = interfaceArt();
    // Checks all the names before anything is written, so a missing painter is reported with its
    // frame's name and not as a bare out-of-range error from the lookup in paintFrame.
    for (const std::string& name : info.names()) {
        if (art.find(name) == art.end()) {
            throw std::logic_error("no painter for interface frame " + name);
        }
    }
    sheets::writeSheet(out, "sprites/uispritesheet.png", info,
                       [&](cairo_t* cr, const std::string& name, double w, double h) {
                           paintFrame(info, art, cr, name, w, h);
                       }, true);
    // The main menu's frames alone: painted as in the sheet, at the frame's size, so each
    // file's pixels are those of its frame's rectangle (an untrimmed frame is all of it).
    for (const std::string_view frameName : catalog::mainMenuSheetFrames) {
        const std::string name(frameName);
        const engine::FrameRecord* frame = info.frame(name);
        // A trimmed frame stores just part of its picture, so its width and height would not be
        // those of the whole image. It is refused here, as is a name that the atlas doesn't know.
        if (frame == nullptr || frame->trimmed()) {
            throw std::logic_error("the main menu's frame " + name + " is not a whole frame of the interface sheet");
        }
        out.png(name + ".png", frame->width, frame->height,
                [&](cairo_t* cr) { paintFrame(info, art, cr, name, frame->width, frame->height); });
    }
}

}  // namespace assetgen
