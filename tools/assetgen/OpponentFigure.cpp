/*
 * Draws a boxer with cairo, painting back to front so that later shapes hide the joints and open
 * ends of earlier ones. drawBoxer takes colours and build from a Look and joint positions from a
 * Pose, and passes them to helpers for the body parts. Closed shapes mostly go through
 * fillAndOutline, while limbs are thick strokes made by limbOutline and limbFill. The helpers
 * share the cairo context, whose path, pen settings and transform carry over between calls, so the
 * order of calls matters and new shapes must start from an empty path.
 */
#include "OpponentFigure.h"

#include "art_common.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace assetgen::opponents {

namespace {

using style::Color;
constexpr double pi = art::pi;
constexpr double outline = 3.0;

// Linear blend with t = 0 at a and t = 1 at b. t isn't clamped, so values outside 0 to 1 land
// beyond the two points.
Vec lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Vec add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }

// Paints and then consumes the current path. The fill has to preserve the path for the stroke, and
// the stroke goes second so that the fill can't cover the inner half of the ink. The line width
// and the ink colour stay set afterwards.
void fillAndOutline(cairo_t* cr, const Color& face, double line = outline) {
    style::setColor(cr, face);
    cairo_fill_preserve(cr);
    style::setColor(cr, style::ink);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Leaves an open path for the caller to stroke, dropping whatever path was there before. An empty
// list leaves no path at all.
void polyline(cairo_t* cr, std::initializer_list<Vec> points) {
    cairo_new_path(cr);
    bool first = true;
    for (const Vec& p : points) {
        if (first) {
            cairo_move_to(cr, p.x, p.y);
            first = false;
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
}

// A limb: one ink stroke under one coloured stroke, so joints merge without seams.
void limbOutline(cairo_t* cr, std::initializer_list<Vec> points, double width) {
    // Round caps and joins make the bend at a knee or elbow a smooth disc, and limbFill must use
    // the same ones to stay concentric with the ink.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polyline(cr, points);
    style::setColor(cr, style::ink);
    // The fill later covers the middle, leaving one outline width on each side: a limb of 36 gets
    // a stroke of 42, of which 3 units show along either edge.
    cairo_set_line_width(cr, width + 2 * outline);
    cairo_stroke(cr);
}

// Second half of a limb: call it after limbOutline with the same points and width, or the ink rim
// becomes uneven.
void limbFill(cairo_t* cr, std::initializer_list<Vec> points, double width, const Color& c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polyline(cr, points);
    style::setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Draws one boot with its sole at the foot point. side is -1 for the left foot and 1 for the
// right; scale changes only the height, so at 0.5 the boot is 18 high but keeps its width basis of
// 48.
void shoe(cairo_t* cr, Vec foot, double side, double scale, const Look& look) {
    const double w = 48;
    const double h = 36 * scale;
    cairo_save(cr);
    cairo_translate(cr, foot.x, foot.y);
    // A high-top boxing boot: the toe points a little outwards.
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.36, -h);
    cairo_line_to(cr, w * 0.36, -h);
    cairo_line_to(cr, w * 0.42, -h * 0.35);
    // Adding side * 4 to the control points on both edges shifts the bulge of the toe outwards: on
    // the right foot they sit at 30.4 and -22.4 instead of 26.4 and -26.4.
    cairo_curve_to(cr, w * 0.55 + side * 4, -h * 0.2, w * 0.55 + side * 4, 0, w * 0.35, 0);
    cairo_line_to(cr, -w * 0.35, 0);
    cairo_curve_to(cr, -w * 0.55 + side * 4, 0, -w * 0.55 + side * 4, -h * 0.2, -w * 0.42, -h * 0.35);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, look.shoes);
    // Sole and laces.
    cairo_rectangle(cr, -w * 0.45, -h * 0.2, w * 0.9, h * 0.2 - outline / 2);
    // The sole stops half an outline above the ground line, so the boot's bottom ink stays
    // visible. At scale 1 it runs from y = -7.2 to -1.5.
    style::setColor(cr, style::lighter(look.shoes, 0.55));
    cairo_fill(cr);
    style::setColor(cr, style::lighter(look.shoes, 0.7));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; ++i) {
        // Spaces three laces down the shaft, at 0.85, 0.67 and 0.49 of the boot's height. They
        // gather in one path and are stroked together.
        const double y = -h * (0.85 - i * 0.18);
        cairo_move_to(cr, -w * 0.14, y);
        cairo_line_to(cr, w * 0.14, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void legs(cairo_t* cr, const Look& look, const Pose& p) {
    const double width = 36 * look.bulk;
    // Both outlines come before both fills, so where the thighs meet, the ink of one leg can't cut
    // across the skin of the other. The leg ends 20 units above the foot point, scaled with the
    // shoe, which puts its end inside the boot.
    limbOutline(cr, {p.hipLeft, p.kneeLeft, add(p.footLeft, {0, -20 * p.shoeScale})}, width);
    limbOutline(cr, {p.hipRight, p.kneeRight, add(p.footRight, {0, -20 * p.shoeScale})}, width);
    limbFill(cr, {p.hipLeft, p.kneeLeft, add(p.footLeft, {0, -20 * p.shoeScale})}, width, look.skin);
    limbFill(cr, {p.hipRight, p.kneeRight, add(p.footRight, {0, -20 * p.shoeScale})}, width, look.skin);
    // Knee shading.
    for (const Vec& k : {p.kneeLeft, p.kneeRight}) {
        cairo_new_path(cr);
        // Angles grow clockwise on screen because y points down, so 0.2 pi to 0.8 pi is the lower
        // part of the circle and gives a crease under the kneecap.
        cairo_arc(cr, k.x, k.y + 4, width * 0.22, 0.2 * pi, 0.8 * pi);
        style::setColor(cr, style::darker(look.skin, 0.25));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The boots go on last to hide the round ends of the legs.
    shoe(cr, p.footLeft, -1, p.shoeScale, look);
    shoe(cr, p.footRight, 1, p.shoeScale, look);
}

// Builds the trunks from the waist and thigh joints, so the hems follow the legs in any pose. They
// are painted over the hips and the lower edge of the torso, which is why drawBoxer calls this
// after both.
void trunks(cairo_t* cr, const Look& look, const Pose& p) {
    // The legs of the trunks end a third of the way down the thighs.
    const Vec legL = lerp(p.hipLeft, p.kneeLeft, 0.42);
    // With a hip at y = -150 and a knee at y = -80, the hem lies at -150 + 70 * 0.42 = -120.6.
    const Vec legR = lerp(p.hipRight, p.kneeRight, 0.42);
    const double flare = 26 * look.bulk;
    // The hip terms cancel out in y, leaving a point 4 units above the mean hem height and midway
    // between the hips in x. Hems at -120 and -124 put it at -126.
    const Vec crotch = add(lerp(p.hipLeft, p.hipRight, 0.5), {0, (legL.y + legR.y) / 2 - (p.hipLeft.y + p.hipRight.y) / 2 - 4});
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, p.waistLeft.x - 4, p.waistLeft.y);
    cairo_line_to(cr, p.waistRight.x + 4, p.waistRight.y);
    cairo_curve_to(cr, p.waistRight.x + 10, p.waistRight.y + 20, legR.x + flare + 4, legR.y - 20, legR.x + flare, legR.y);
    cairo_line_to(cr, legR.x - flare * 0.8, legR.y + 4);
    cairo_line_to(cr, crotch.x, crotch.y);
    cairo_line_to(cr, legL.x + flare * 0.8, legL.y + 4);
    cairo_line_to(cr, legL.x - flare, legL.y);
    cairo_curve_to(cr, legL.x - flare - 4, legL.y - 20, p.waistLeft.x - 10, p.waistLeft.y + 20, p.waistLeft.x - 4, p.waistLeft.y);
    cairo_close_path(cr);
    fillAndOutline(cr, look.trunks);
    // Side stripes and the waistband.
    cairo_set_line_width(cr, 6);
    style::setColor(cr, look.trim);
    // The stripes start at 14 below the waist, where the waistband's lower ink will cover their
    // upper ends, and stop 3 units short of the hem.
    cairo_move_to(cr, p.waistLeft.x - 2, p.waistLeft.y + 14);
    cairo_line_to(cr, legL.x - flare + 5, legL.y - 3);
    cairo_move_to(cr, p.waistRight.x + 2, p.waistRight.y + 14);
    cairo_line_to(cr, legR.x + flare - 5, legR.y - 3);
    cairo_stroke(cr);
    // The band is drawn after the stripes so that it overlaps them, and it sticks out slightly
    // beyond the trunks on both sides.
    cairo_new_path(cr);
    cairo_move_to(cr, p.waistLeft.x - 5, p.waistLeft.y - 2);
    cairo_line_to(cr, p.waistRight.x + 5, p.waistRight.y - 2);
    cairo_line_to(cr, p.waistRight.x + 6, p.waistRight.y + 13);
    cairo_line_to(cr, p.waistLeft.x - 6, p.waistLeft.y + 13);
    cairo_close_path(cr);
    fillAndOutline(cr, look.trim);
    cairo_restore(cr);
}

void torso(cairo_t* cr, const Look& look, const Pose& p) {
    const Vec sl = p.shoulderLeft;
    const Vec sr = p.shoulderRight;
    const Vec wl = p.waistLeft;
    const Vec wr = p.waistRight;
    // The left side's shoulder to waist height is the measure for all vertical proportions below,
    // so the muscles shrink and stretch with the pose.
    const double chest = (wl.y - sl.y);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The same contour is needed three times, for the skin, the clip and the ink, and cairo drops
    // the path after each use. Its open-looking base lies 4 units below the waist, where the
    // trunks hide it.
    auto outlinePath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, wl.x, wl.y + 4);
        cairo_curve_to(cr, wl.x - 6, wl.y - chest * 0.4, sl.x - 8, sl.y + chest * 0.45, sl.x - 4, sl.y + chest * 0.18);
        cairo_curve_to(cr, sl.x - 2, sl.y - 6, sl.x + 14, sl.y - 12, p.neck.x - 18, p.neck.y);
        cairo_line_to(cr, p.neck.x + 18, p.neck.y);
        cairo_curve_to(cr, sr.x - 14, sr.y - 12, sr.x + 2, sr.y - 6, sr.x + 4, sr.y + chest * 0.18);
        cairo_curve_to(cr, sr.x + 8, sr.y + chest * 0.45, wr.x + 6, wr.y - chest * 0.4, wr.x, wr.y + 4);
        cairo_close_path(cr);
    };
    outlinePath();
    style::setColor(cr, look.skin);
    cairo_fill(cr);
    // Light from the upper left: the right flank is in shade.
    outlinePath();
    // The clip keeps the shade, drawn wider than the body, inside the contour. It needs its own
    // save and restore pair, since further clipping can only narrow a clip.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, sr.x + 20, sr.y - 20);
    cairo_curve_to(cr, sr.x - 14, sr.y + chest * 0.4, wr.x - 16, wr.y - chest * 0.3, wr.x - 10, wr.y + 10);
    cairo_line_to(cr, wr.x + 30, wr.y + 10);
    cairo_line_to(cr, sr.x + 30, sr.y - 20);
    cairo_close_path(cr);
    style::setColor(cr, style::Color{0, 0, 0, 0.12});
    cairo_fill(cr);
    cairo_restore(cr);
    // The ink waits until the clip is gone, otherwise the outer half of the line would be cut off,
    // and until the shade is done, so that the line isn't tinted.
    outlinePath();
    style::setColor(cr, style::ink);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
    // Chest, belly and navel.
    const Color crease = style::darker(look.skin, 0.28);
    style::setColor(cr, crease);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Vec mid = lerp(lerp(sl, sr, 0.5), lerp(wl, wr, 0.5), 0.0);
    const double half = (sr.x - sl.x) / 2;
    // Everything hangs off this height. With level shoulders and waist and a chest of 100, the
    // chest creases sit near 36 below the shoulders, the belly line runs from 50 to 88 and the two
    // cross creases fall at 65 and 80.
    const double pecY = sl.y + chest * 0.36;
    cairo_new_path(cr);
    cairo_move_to(cr, mid.x - half * 0.7, pecY - chest * 0.04);
    cairo_curve_to(cr, mid.x - half * 0.5, pecY + chest * 0.1, mid.x - half * 0.15, pecY + chest * 0.08, mid.x - 2, pecY - chest * 0.02);
    cairo_move_to(cr, mid.x + half * 0.7, pecY - chest * 0.04);
    cairo_curve_to(cr, mid.x + half * 0.5, pecY + chest * 0.1, mid.x + half * 0.15, pecY + chest * 0.08, mid.x + 2, pecY - chest * 0.02);
    const Vec bellyTop{mid.x, pecY + chest * 0.14};
    const Vec bellyBottom = lerp(wl, wr, 0.5);
    cairo_move_to(cr, bellyTop.x, bellyTop.y);
    cairo_line_to(cr, bellyBottom.x, bellyBottom.y - chest * 0.12);
    for (double t : {0.3, 0.6}) {
        const Vec c = lerp(bellyTop, bellyBottom, t);
        // Each cross crease is two short strokes with a gap around the centre line: for a half
        // width of 50 they cover 4 to 14 units on either side.
        cairo_move_to(cr, c.x - half * 0.28, c.y);
        cairo_line_to(cr, c.x - half * 0.08, c.y + 2);
        cairo_move_to(cr, c.x + half * 0.28, c.y);
        cairo_line_to(cr, c.x + half * 0.08, c.y + 2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- the head --------------------------------------------------------------------------

void hairBack(cairo_t* cr, const Look& look) {
    // Only these two styles have hair behind the head. It must be drawn before the ears and face,
    // which then cover its inner part; hairFront adds the rest. Coordinates are local to the head,
    // with the origin at its centre.
    if (look.hair == Hair::Afro) {
        cairo_new_path(cr);
        for (int i = 0; i < 14; ++i) {
            // Spreads 14 puffs from just below the left horizontal, over the top, to just below
            // the right one. Sine is negative over that half turn, which means upwards here.
            const double a = pi + i * pi / 13 * 1.05 - 0.05;
            // Without a new sub-path cairo would join each circle to the previous one with a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 40 * std::cos(a) * 0.95, -8 + 38 * std::sin(a) * 0.92, 15, 0, 2 * pi);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -10, 40, 0, 2 * pi);
        style::setColor(cr, style::ink);
        cairo_set_line_width(cr, outline * 2);
        // Stroking first and filling afterwards buries the ink between overlapping puffs. The
        // double width leaves a normal 3 unit outline around the whole cloud.
        cairo_stroke_preserve(cr);
        style::setColor(cr, look.hairColor);
        cairo_fill(cr);
    } else if (look.hair == Hair::Ponytail) {
        cairo_new_path(cr);
        cairo_move_to(cr, 18, -26);
        cairo_curve_to(cr, 52, -22, 52, 14, 38, 34);
        cairo_curve_to(cr, 34, 14, 30, -4, 14, -12);
        cairo_close_path(cr);
        fillAndOutline(cr, look.hairColor);
    }
}

// Paints the hair that lies over the forehead, so it has to follow the face. The switch handles
// each Hair value; Ponytail shares the cap of Short, its tail having come from hairBack.
void hairFront(cairo_t* cr, const Look& look) {
    const Color c = look.hairColor;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (look.hair) {
        case Hair::Bald: {
            cairo_new_path(cr);
            art::ellipsePath(cr, -10, -24, 8, 4);
            style::setColor(cr, Color{1, 1, 1, 0.45});
            cairo_fill(cr);
            break;
        }
        case Hair::Buzz: {
            cairo_new_path(cr);
            // Runs from about 194 to 346 degrees, over the top of the skull, and the curve that
            // follows brings the hairline back across the forehead.
            cairo_arc(cr, 0, 0, 30.5, pi * 1.08, pi * 1.92);
            cairo_curve_to(cr, 18, -24, -18, -24, -29, -10);
            cairo_close_path(cr);
            // Slight transparency lets the skin show through, and leaving out the ink keeps
            // cropped hair from looking like a cap.
            style::setColor(cr, Color{c.r, c.g, c.b, 0.85});
            cairo_fill(cr);
            break;
        }
        case Hair::Short:
        case Hair::Ponytail: {
            cairo_new_path(cr);
            cairo_move_to(cr, -31, -4);
            cairo_curve_to(cr, -36, -36, -14, -46, 4, -44);
            cairo_curve_to(cr, 26, -44, 38, -30, 31, -4);
            cairo_curve_to(cr, 26, -14, 20, -22, 10, -22);
            cairo_line_to(cr, 4, -16);
            cairo_line_to(cr, -2, -22);
            cairo_curve_to(cr, -16, -22, -26, -16, -31, -4);
            cairo_close_path(cr);
            fillAndOutline(cr, c);
            break;
        }
        case Hair::Flattop: {
            cairo_new_path(cr);
            cairo_move_to(cr, -30, -6);
            cairo_line_to(cr, -31, -42);
            cairo_curve_to(cr, -31, -50, -27, -52, -20, -52);
            cairo_line_to(cr, 20, -52);
            cairo_curve_to(cr, 27, -52, 31, -50, 31, -42);
            cairo_line_to(cr, 30, -6);
            cairo_curve_to(cr, 24, -20, 14, -24, 0, -24);
            cairo_curve_to(cr, -14, -24, -24, -20, -30, -6);
            cairo_close_path(cr);
            fillAndOutline(cr, c);
            // The flat top's bristles.
            style::setColor(cr, style::darker(c, 0.25));
            cairo_set_line_width(cr, 1.6);
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, i * 10.0, -49);
                cairo_line_to(cr, i * 10.0, -40);
            }
            cairo_stroke(cr);
            break;
        }
        case Hair::Mohawk: {
            cairo_new_path(cr);
            cairo_move_to(cr, -9, -28);
            for (int i = 0; i < 5; ++i) {
                const double x = -9 + i * 4.5;
                // Tips fan out and get lower away from the middle: i = 0 gives (-18, -50), i = 2
                // gives (-4, -58) and i = 4 gives (10, -50). The point after each tip returns to y
                // = -36 between spikes.
                cairo_line_to(cr, x - 4 + (i - 2) * 2.5, -58 + std::abs(i - 2) * 4);
                cairo_line_to(cr, x + 2, -36);
            }
            cairo_line_to(cr, 11, -28);
            cairo_close_path(cr);
            fillAndOutline(cr, c);
            break;
        }
        case Hair::Afro: {
            cairo_new_path(cr);
            cairo_move_to(cr, -32, -6);
            cairo_curve_to(cr, -30, -26, -14, -24, 0, -26);
            cairo_curve_to(cr, 14, -24, 30, -26, 32, -6);
            cairo_line_to(cr, 34, -30);
            cairo_line_to(cr, -34, -30);
            cairo_close_path(cr);
            style::setColor(cr, c);
            cairo_fill(cr);
            break;
        }
        case Hair::Spiky: {
            cairo_new_path(cr);
            cairo_move_to(cr, -31, -4);
            const double tips[][2] = {{-38, -30}, {-26, -34}, {-24, -56}, {-10, -40}, {0, -62}, {8, -40}, {24, -56}, {26, -34}, {38, -30}};
            const double dips[][2] = {{-30, -24}, {-22, -38}, {-14, -42}, {-4, -44}, {4, -44}, {14, -42}, {22, -38}, {30, -24}};
            for (int i = 0; i < 9; ++i) {
                cairo_line_to(cr, tips[i][0], tips[i][1]);
                // There is one dip fewer than there are tips, so the last tip must skip the lookup
                // in dips.
                if (i < 8) {
                    cairo_line_to(cr, dips[i][0], dips[i][1]);
                }
            }
            cairo_line_to(cr, 31, -4);
            cairo_curve_to(cr, 24, -18, 12, -22, 0, -22);
            cairo_curve_to(cr, -12, -22, -24, -18, -31, -4);
            cairo_close_path(cr);
            fillAndOutline(cr, c);
            break;
        }
    }
}

void eyes(cairo_t* cr, Face face, const Look& look) {
    // Bald and cropped heads take their brows from darkened skin; the others use the hair colour.
    const Color brow = look.hair == Hair::Bald || look.hair == Hair::Buzz ? style::darker(look.skin, 0.55) : look.hairColor;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // One set of shapes serves both eyes: multiplying offsets by side mirrors them, with positive
    // offsets pointing away from the nose.
    for (double side : {-1.0, 1.0}) {
        const double x = side * 11;
        switch (face) {
            case Face::Guard:
            case Face::Fierce: {
                cairo_new_path(cr);
                art::ellipsePath(cr, x, -2, 6, face == Face::Fierce ? 3.2 : 4.2);
                fillAndOutline(cr, style::white, 2);
                cairo_new_path(cr);
                // Each pupil sits 0.8 towards the nose, at 10.2 rather than 11, which makes both
                // eyes look at a point in front of the face.
                cairo_arc(cr, x - side * 0.8, -1.6, 2.4, 0, 2 * pi);
                style::setColor(cr, style::ink);
                cairo_fill(cr);
                break;
            }
            case Face::Hurt: {
                // Squeezed shut.
                cairo_new_path(cr);
                // The stroke starts and ends on the nose side and has its tip on the outer side,
                // so the two eyes mirror each other.
                cairo_move_to(cr, x - side * 6, -6);
                cairo_line_to(cr, x + side * 5, -1);
                cairo_line_to(cr, x - side * 6, 3);
                style::setColor(cr, style::ink);
                cairo_set_line_width(cr, 2.6);
                cairo_stroke(cr);
                break;
            }
            case Face::Dazed: {
                cairo_new_path(cr);
                for (int i = 0; i <= 24; ++i) {
                    // A spiral of 36 degree steps: 24 steps make 2.4 turns while the radius grows
                    // from 0 to 6. The first cairo_line_to acts as a move because the path is
                    // empty.
                    const double a = i * pi / 5;
                    const double r = 0.25 * i;
                    cairo_line_to(cr, x + r * std::cos(a), -1 + r * std::sin(a));
                }
                style::setColor(cr, style::ink);
                cairo_set_line_width(cr, 1.8);
                cairo_stroke(cr);
                break;
            }
            case Face::Out: {
                cairo_new_path(cr);
                cairo_move_to(cr, x - 5, -6);
                cairo_line_to(cr, x + 5, 4);
                cairo_move_to(cr, x + 5, -6);
                cairo_line_to(cr, x - 5, 4);
                style::setColor(cr, style::ink);
                cairo_set_line_width(cr, 2.8);
                cairo_stroke(cr);
                break;
            }
        }
        // Brows: angry in the guard and the punch, raised when hurt.
        cairo_new_path(cr);
        // The outer end comes first, the inner end second. Guard and Fierce drop the inner end by
        // 4 units for a frown; every other face lifts it by 4.
        if (face == Face::Guard || face == Face::Fierce) {
            cairo_move_to(cr, x + side * 8, -12);
            cairo_line_to(cr, x - side * 5, -8);
        } else {
            cairo_move_to(cr, x + side * 8, -9);
            cairo_line_to(cr, x - side * 5, -13);
        }
        style::setColor(cr, brow);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// Draws the nose, which is the same for all faces, and then the mouth for the given one. It
// follows the beard and stubble so that the mouth lies on top of them.
void mouth(cairo_t* cr, Face face, const Look& look) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 2);
    cairo_curve_to(cr, -5, 9, -3, 11, 1, 11);
    style::setColor(cr, style::darker(look.skin, 0.4));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The cases below rely on starting from this empty path.
    cairo_new_path(cr);
    switch (face) {
        case Face::Guard:
            cairo_move_to(cr, -8, 19);
            cairo_curve_to(cr, -3, 17, 3, 17, 8, 19);
            style::setColor(cr, style::ink);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            break;
        case Face::Fierce: {
            // Teeth on the gum shield.
            style::roundedRect(cr, -9, 15, 18, 9, 3);
            fillAndOutline(cr, style::white, 2);
            // Splits the teeth at half height: the box spans y = 15 to 24, so its middle is 19.5.
            cairo_move_to(cr, -9, 19.5);
            cairo_line_to(cr, 9, 19.5);
            // A nearly white trim would vanish against the white teeth, so a channel sum above 2.4
            // switches to blue. A trim of 0.9, 0.9, 0.9 sums to 2.7 and is replaced.
            style::setColor(cr, look.trim.r + look.trim.g + look.trim.b > 2.4 ? style::blue : look.trim);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        case Face::Hurt:
            art::ellipsePath(cr, 2, 20, 6, 5);
            fillAndOutline(cr, style::darkRed, 2);
            break;
        case Face::Dazed:
        case Face::Out:
            cairo_move_to(cr, -9, 20);
            cairo_curve_to(cr, -5, 16, -2, 24, 1, 20);
            cairo_curve_to(cr, 4, 16, 7, 24, 9, 20);
            style::setColor(cr, style::ink);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            // Out shares the wavy mouth of Dazed and adds a tongue, which must come after the
            // stroke to hang over the lip line.
            if (face == Face::Out) {
                cairo_new_path(cr);
                art::ellipsePath(cr, 4, 24, 3.5, 4);
                fillAndOutline(cr, Color{0.93, 0.45, 0.5}, 1.5);
            }
            break;
    }
}

// Coordinates are local to the head. Full shapes get a thinner ink line than the face, so that
// they don't overpower the features.
void facialHair(cairo_t* cr, const Look& look) {
    const Color c = look.hairColor;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (look.facial) {
        case FacialHair::None:
            break;
        case FacialHair::Moustache:
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 12);
            cairo_curve_to(cr, 6, 10, 14, 12, 14, 20);
            cairo_curve_to(cr, 8, 16, 4, 16, 0, 16);
            cairo_curve_to(cr, -4, 16, -8, 16, -14, 20);
            cairo_curve_to(cr, -14, 12, -6, 10, 0, 12);
            cairo_close_path(cr);
            fillAndOutline(cr, c, 1.5);
            break;
        case FacialHair::Beard:
            cairo_new_path(cr);
            cairo_move_to(cr, -28, 4);
            cairo_curve_to(cr, -26, 30, -14, 40, 0, 40);
            cairo_curve_to(cr, 14, 40, 26, 30, 28, 4);
            cairo_curve_to(cr, 22, 16, 14, 14, 10, 14);
            // This edge dips to y = 23 in the middle and leaves the skin around the mouth free,
            // while the beard's lower edge at 40 passes below the chin at 35.
            cairo_curve_to(cr, 12, 26, -12, 26, -10, 14);
            cairo_curve_to(cr, -14, 14, -22, 16, -28, 4);
            cairo_close_path(cr);
            fillAndOutline(cr, c, 2);
            break;
        case FacialHair::Goatee:
            cairo_new_path(cr);
            cairo_move_to(cr, -7, 25);
            cairo_curve_to(cr, -6, 34, 6, 34, 7, 25);
            cairo_close_path(cr);
            fillAndOutline(cr, c, 1.5);
            break;
        case FacialHair::Stubble: {
            cairo_new_path(cr);
            cairo_move_to(cr, -26, 8);
            cairo_curve_to(cr, -22, 30, -10, 36, 0, 36);
            cairo_curve_to(cr, 10, 36, 22, 30, 26, 8);
            cairo_curve_to(cr, 16, 20, -16, 20, -26, 8);
            // A faint tint without ink reads as shadow on the skin rather than as a beard.
            style::setColor(cr, Color{c.r, c.g, c.b, 0.28});
            cairo_fill(cr);
            break;
        }
    }
}

// Assembles the head in layers: back hair, ears, face, facial hair, features, front hair and
// headband. All of them work in local units, where the face spans 31 to either side and 35 up and
// down.
void head(cairo_t* cr, const Look& look, const Pose& p) {
    cairo_save(cr);
    // The order matters: moving first makes the head turn and scale about its own centre. Strokes
    // scale too, so at a headScale of 1.2 a 3 unit outline comes out 3.6 wide.
    cairo_translate(cr, p.head.x, p.head.y);
    cairo_rotate(cr, p.headTilt);
    cairo_scale(cr, p.headScale, p.headScale);
    hairBack(cr, look);
    // Ears, then the face.
    for (double side : {-1.0, 1.0}) {
        // The ears precede the face, whose edge at 31 then hides their inner part.
        cairo_new_path(cr);
        art::ellipsePath(cr, side * 29, 2, 6, 9);
        fillAndOutline(cr, look.skin);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -35);
    cairo_curve_to(cr, 20, -35, 31, -22, 31, -2);
    cairo_curve_to(cr, 31, 22, 18, 35, 0, 35);
    cairo_curve_to(cr, -18, 35, -31, 22, -31, -2);
    cairo_curve_to(cr, -31, -22, -20, -35, 0, -35);
    cairo_close_path(cr);
    fillAndOutline(cr, look.skin);
    facialHair(cr, look);
    eyes(cr, p.face, look);
    mouth(cr, p.face, look);
    // The nose and mouth were drawn over the moustache, so it is painted a second time to lie in
    // front of them.
    if (look.facial == FacialHair::Moustache) {
        facialHair(cr, look);
    }
    hairFront(cr, look);
    // Comes after the front hair so that the band is worn over it. Its edges curve alike, keeping
    // it 9 units high across the forehead.
    if (look.headband) {
        cairo_new_path(cr);
        cairo_move_to(cr, -31, -16);
        cairo_curve_to(cr, -12, -24, 12, -24, 31, -16);
        cairo_line_to(cr, 31, -7);
        cairo_curve_to(cr, 12, -15, -12, -15, -31, -7);
        cairo_close_path(cr);
        fillAndOutline(cr, look.trim, 2);
    }
    cairo_restore(cr);
}

// --- arms and gloves ---------------------------------------------------------------------

void gloveShape(cairo_t* cr, const Arm& arm, const Look& look, double side) {
    // All parts of the glove are fractions of this size, so a punch towards the viewer needs only
    // a larger gloveSize.
    const double s = arm.gloveSize;
    cairo_save(cr);
    cairo_translate(cr, arm.glove.x, arm.glove.y);
    cairo_rotate(cr, arm.gloveTurn);
    // Cuff towards the forearm.
    const double dx = arm.elbow.x - arm.glove.x;
    const double dy = arm.elbow.y - arm.glove.y;
    // The lower limit of 1 avoids dividing by zero when elbow and glove coincide; the direction is
    // then zero and the cuff is centred on the glove.
    const double len = std::max(1.0, std::hypot(dx, dy));
    const Vec towards{dx / len, dy / len};
    cairo_save(cr);
    // The direction to the elbow was measured in unrotated axes, so the glove's turn is undone for
    // the cuff. This way it stays in line with the forearm however the fist is turned.
    cairo_rotate(cr, -arm.gloveTurn);
    cairo_new_path(cr);
    // For a glove of 60 the cuff's centre lies 25.2 units towards the elbow, and the fist painted
    // next covers its near part.
    const Vec cuff{towards.x * s * 0.42, towards.y * s * 0.42};
    art::ellipsePath(cr, cuff.x, cuff.y, s * 0.3, s * 0.3);
    fillAndOutline(cr, style::lighter(look.gloves, 0.75));
    cairo_restore(cr);
    // The fist.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -s * 0.5);
    cairo_curve_to(cr, s * 0.36, -s * 0.5, s * 0.48, -s * 0.26, s * 0.48, 0);
    cairo_curve_to(cr, s * 0.48, s * 0.32, s * 0.3, s * 0.48, 0, s * 0.48);
    cairo_curve_to(cr, -s * 0.3, s * 0.48, -s * 0.48, s * 0.32, -s * 0.48, 0);
    cairo_curve_to(cr, -s * 0.48, -s * 0.26, -s * 0.36, -s * 0.5, 0, -s * 0.5);
    cairo_close_path(cr);
    fillAndOutline(cr, look.gloves);
    // Thumb on the inner side and a shine.
    cairo_new_path(cr);
    // With side at -1 for the left arm, -side puts the thumb to the right, towards the body; the
    // right arm mirrors it. The shine below uses side itself and lands on the outer half.
    cairo_move_to(cr, -side * s * 0.46, s * 0.02);
    cairo_curve_to(cr, -side * s * 0.2, -s * 0.02, -side * s * 0.08, s * 0.16, -side * s * 0.12, s * 0.32);
    style::setColor(cr, style::darker(look.gloves, 0.45));
    // The floor of 2 keeps the thumb line visible on small gloves; it gives way to the
    // proportional width above a size of 40.
    cairo_set_line_width(cr, std::max(2.0, s * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    art::ellipsePath(cr, side * s * 0.14, -s * 0.26, s * 0.16, s * 0.09);
    style::setColor(cr, Color{1, 1, 1, 0.35});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Outline and fill are finished per arm, unlike in legs, so an arm crossing the other keeps its
// own ink edge. The glove comes last and hides the end of the forearm.
void arm(cairo_t* cr, const Look& look, const Arm& a, double side) {
    const double width = 32 * look.bulk;
    limbOutline(cr, {a.shoulder, a.elbow, a.glove}, width);
    limbFill(cr, {a.shoulder, a.elbow, a.glove}, width, look.skin);
    gloveShape(cr, a, look, side);
}

}  // namespace

// Paints one complete figure in model units; the caller sets the scale and position on the context
// beforehand. Transform and pen settings are restored at the end, but cairo doesn't save the
// current path, so any path the caller had is lost.
void drawBoxer(cairo_t* cr, const Look& look, const Pose& pose) {
    cairo_save(cr);
    // Arms flung back are painted before everything else, so the body covers them. Otherwise they
    // come last and lie over the torso and face, as a raised guard needs.
    if (pose.armsBehind) {
        arm(cr, look, pose.left, -1);
        arm(cr, look, pose.right, 1);
    }
    legs(cr, look, pose);
    // The neck is a short limb reaching 60 percent of the way to the head's centre. The torso
    // drawn next covers its lower end and the head its upper end.
    limbOutline(cr, {pose.neck, lerp(pose.neck, pose.head, 0.6)}, 30 * look.bulk);
    limbFill(cr, {pose.neck, lerp(pose.neck, pose.head, 0.6)}, 30 * look.bulk, look.skin);
    torso(cr, look, pose);
    // The trunks follow the torso and legs because they hide the seam between them.
    trunks(cr, look, pose);
    head(cr, look, pose);
    if (!pose.armsBehind) {
        arm(cr, look, pose.left, -1);
        arm(cr, look, pose.right, 1);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::opponents
