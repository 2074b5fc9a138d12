/*
 * Paints a cartoon portrait of a fighter from a Look and a Profile, which choose hair, beard,
 * colours, scowl and marks. fighterBust moves and scales the context to head units, then calls the
 * helpers from back to front, so later parts cover earlier ones. The helpers rely on that
 * transform and on an empty path, and they use up the paths they build. Facing is passed along as
 * f, +1 or -1, which flips single offsets rather than mirroring the canvas. Some pen settings,
 * such as round caps, carry over between helpers until fighterBust restores the context.
 */
#include "art_faces.h"

#include "art_common.h"

#include <cmath>

namespace assetgen::art {

namespace {

using namespace style;
using opponents::FacialHair;
using opponents::Hair;
using opponents::Look;
using opponents::Profile;

// Everything below is drawn in head units: the head is 1 tall, centred on the origin.

void headShapes(cairo_t* cr) {
    // The cranium spans y from -0.50 to 0.34 and the jaw from -0.15 to 0.50, which together make
    // the head 1 tall. The shapes are only added to the path, so callers can stroke, fill or clip
    // with the same outline.
    ellipsePath(cr, 0, -0.08, 0.35, 0.42);   // cranium
    roundedRect(cr, -0.29, -0.15, 0.58, 0.65, 0.17);  // cheeks and jaw
}

// Uses up the current path. The stroke is centred on the edge, so half of line lies outside the
// shape and half covers its fill.
void fillOutlined(cairo_t* cr, const Color& face, double line) {
    setColor(cr, face);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void hairBehind(cairo_t* cr, const Look& look, double f, double line) {
    const Color hair = look.hairColor;
    cairo_new_path(cr);
    switch (look.hair) {
        case Hair::Afro:
            // The radius of 0.5 exceeds the cranium's half width of 0.35, so the hair stands out
            // on both sides once the head is painted over it. hairFront adds the curls along the
            // hairline.
            cairo_arc(cr, 0, -0.2, 0.5, 0, 2 * pi);
            fillOutlined(cr, hair, line);
            break;
        case Hair::Ponytail:
            cairo_save(cr);
            cairo_translate(cr, -f * 0.36, -0.22);
            cairo_rotate(cr, -f * 0.5);
            ellipsePath(cr, 0, 0.18, 0.09, 0.24);
            cairo_restore(cr);
            // The restore above drops the turned axes but keeps the path, which cairo has already
            // stored in transformed form.
            fillOutlined(cr, hair, line);
            break;
        // The remaining styles have nothing behind the head; hairFront draws them completely.
        default:
            break;
    }
}

// Hair over the top of the head, clipped to the cranium where it is short.
void hairFront(cairo_t* cr, const Look& look, double f, double line) {
    const Color hair = look.hairColor;
    // Keeps the clips and colours set by the separate styles from reaching the features painted
    // afterwards.
    cairo_save(cr);
    switch (look.hair) {
        case Hair::Bald:
            setColor(cr, Color{1, 1, 1, 0.35});
            // The shine sits on the side turned away from the facing direction.
            ellipsePath(cr, -f * 0.1, -0.38, 0.12, 0.05);
            cairo_fill(cr);
            break;
        case Hair::Buzz:
        case Hair::Mohawk: {
            ellipsePath(cr, 0, -0.08, 0.35, 0.42);
            cairo_clip(cr);
            // A mohawk gets the same cap as a buzz cut, but at alpha 0.3, so the shaved sides show
            // as a faint tint on the skin.
            setColor(cr, Color{hair.r, hair.g, hair.b, look.hair == Hair::Buzz ? 0.85 : 0.3});
            // The rectangle ends at y = -0.22, which becomes the hairline; the cranium clip shapes
            // the other edges.
            cairo_rectangle(cr, -0.5, -0.6, 1.0, 0.38);
            cairo_fill(cr);
            // The crest rises to -0.74, well above the cranium's top at -0.50, and would be cut
            // off by the clip.
            cairo_reset_clip(cr);
            if (look.hair == Hair::Mohawk) {
                cairo_new_path(cr);
                cairo_move_to(cr, -0.08, -0.2);
                for (int i = 0; i < 5; ++i) {
                    // Climbs the left edge through y = -0.28, -0.37, -0.46, -0.55 and -0.64 while
                    // x switches between -0.07 and -0.04, which gives a jagged edge. The right
                    // edge stays straight.
                    const double y = -0.28 - i * 0.09;
                    cairo_line_to(cr, -0.07 + (i % 2) * 0.03, y);
                }
                cairo_line_to(cr, 0.0, -0.74);
                cairo_line_to(cr, 0.08, -0.62);
                cairo_line_to(cr, 0.08, -0.2);
                cairo_close_path(cr);
                fillOutlined(cr, hair, line);
            }
            break;
        }
        case Hair::Flattop:
            cairo_new_path(cr);
            cairo_move_to(cr, -0.35, -0.14);
            cairo_line_to(cr, -0.34, -0.56);
            cairo_curve_to(cr, -0.34, -0.61, -0.3, -0.62, -0.26, -0.62);
            // The flat top lies at y = -0.62, 0.12 above the skull; the two curves after it form
            // the hairline, highest in the middle and lower at the temples.
            cairo_line_to(cr, 0.26, -0.62);
            cairo_curve_to(cr, 0.3, -0.62, 0.34, -0.61, 0.34, -0.56);
            cairo_line_to(cr, 0.35, -0.14);
            cairo_curve_to(cr, 0.3, -0.3, 0.2, -0.3, 0.0, -0.3);
            cairo_curve_to(cr, -0.2, -0.3, -0.3, -0.3, -0.35, -0.14);
            cairo_close_path(cr);
            fillOutlined(cr, hair, line);
            break;
        case Hair::Short:
        case Hair::Spiky:
        case Hair::Ponytail: {
            cairo_new_path(cr);
            cairo_move_to(cr, -0.36, -0.12);
            cairo_curve_to(cr, -0.40, -0.58, 0.40, -0.58, 0.36, -0.12);
            // The fringe parts at x = -0.05 * f, so the parting moves to the other side when the
            // fighter faces the other way.
            cairo_curve_to(cr, 0.30, -0.30, 0.05 * f, -0.34, -0.05 * f, -0.26);
            cairo_curve_to(cr, -0.2, -0.33, -0.3, -0.28, -0.36, -0.12);
            cairo_close_path(cr);
            fillOutlined(cr, hair, line);
            setColor(cr, Color{1, 1, 1, 0.25});
            cairo_set_line_width(cr, line * 0.9);
            cairo_move_to(cr, -0.15, -0.44);
            cairo_curve_to(cr, 0.0, -0.49, 0.12, -0.47, 0.22, -0.40);
            cairo_stroke(cr);
            if (look.hair == Hair::Spiky) {
                for (int i = 0; i < 5; ++i) {
                    // Five angles from 1.15 pi to 1.85 pi fan over the top of the head, since y
                    // grows downwards and a negative sine points up. The middle one, i = 2, is 1.5
                    // pi: its base lies near (0, -0.46) and its tip at (0, -0.66).
                    const double a = pi * (1.15 + 0.7 * i / 4.0);
                    const double bx = std::cos(a) * 0.3;
                    const double by = -0.1 + std::sin(a) * 0.36;
                    cairo_new_path(cr);
                    cairo_move_to(cr, bx - 0.07, by + 0.03);
                    cairo_line_to(cr, std::cos(a) * 0.5, -0.1 + std::sin(a) * 0.56);
                    cairo_line_to(cr, bx + 0.07, by + 0.03);
                    cairo_close_path(cr);
                    fillOutlined(cr, hair, line * 0.8);
                }
            }
            break;
        }
        case Hair::Afro: {
            const int n = 9;
            for (int i = 0; i < n; ++i) {
                // The factor 0.9 makes this a floating-point division despite the integer n - 1.
                // The nine curls run from 1.05 pi to 1.95 pi, with the middle one centred at (0,
                // -0.516).
                const double a = pi * (1.05 + 0.9 * i / (n - 1));
                const double r = 0.36;
                cairo_new_path(cr);
                cairo_arc(cr, std::cos(a) * r, -0.12 + std::sin(a) * r * 1.1, 0.1, 0, 2 * pi);
                fillOutlined(cr, hair, line * 0.8);
            }
            break;
        }
    }
    cairo_restore(cr);
}

void eyesAndBrows(cairo_t* cr, const Look& look, const Profile& profile, double f, double line) {
    // Both eyes and brows slide towards the facing side, which suggests a turned head. With f = 1
    // the eyes lie at -0.085 and 0.175; the pupils move another 0.025 the same way.
    const double shift = f * 0.045;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side * 0.13 + shift;
        ellipsePath(cr, ex, -0.02, 0.066, 0.044);
        fillOutlined(cr, white, line * 0.7);
        cairo_new_path(cr);
        cairo_arc(cr, ex + f * 0.025, -0.015, 0.027, 0, 2 * pi);
        setColor(cr, ink);
        cairo_fill(cr);
        // Brows: the angrier, the lower their inner ends.
        const double inner = -0.085 + profile.brow * 0.035;
        const double outer = -0.13 - profile.brow * 0.01;
        cairo_new_path(cr);
        cairo_move_to(cr, side * 0.045 + shift, inner);
        cairo_line_to(cr, side * 0.215 + shift, outer);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 0.05);
        setColor(cr, look.hair == Hair::Bald ? darker(look.hairColor, 0.1) : darker(look.hairColor, 0.25));
        cairo_stroke(cr);
    }
}

void nose(cairo_t* cr, const Profile& profile, double f, double line) {
    // The x offsets of the nose all carry f, so its profile points the way the fighter faces.
    const double x = f * 0.07;
    cairo_new_path(cr);
    cairo_move_to(cr, x - f * 0.01, 0.0);
    if (profile.brokenNose) {
        // Two extra points bend the bridge out and back; without them it runs straight from the
        // top to the tip.
        cairo_line_to(cr, x + f * 0.04, 0.05);
        cairo_line_to(cr, x + f * 0.02, 0.08);
    }
    cairo_line_to(cr, x + f * 0.06, 0.13);
    cairo_curve_to(cr, x + f * 0.03, 0.165, x - f * 0.03, 0.165, x - f * 0.06, 0.14);
    setColor(cr, ink);
    cairo_set_line_width(cr, line * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void mouth(cairo_t* cr, const Profile& profile, double f, double line) {
    const double x = f * 0.035;
    // Shares the brow value with eyesAndBrows, so the scowl and the clenched teeth go together.
    // Below 0.3 the mouth is a closed curve of the lips and the mouthguard colour is not used.
    if (profile.brow >= 0.3) {
        // Gritted teeth on a coloured mouthguard.
        roundedRect(cr, x - 0.1, 0.24, 0.2, 0.07, 0.03);
        fillOutlined(cr, profile.mouthguard, line * 0.8);
        setColor(cr, darker(profile.mouthguard, 0.3));
        cairo_set_line_width(cr, line * 0.5);
        for (int i = -1; i <= 1; ++i) {
            // Three lines at -0.05, 0 and 0.05 split the 0.2 wide guard into four teeth, and stop
            // just short of its upper and lower edges.
            cairo_move_to(cr, x + i * 0.05, 0.245);
            cairo_line_to(cr, x + i * 0.05, 0.305);
        }
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 0.09, 0.26);
        // The control points lie below both ends, so the line sags into a slight smile.
        cairo_curve_to(cr, x - 0.03, 0.3, x + 0.04, 0.3, x + 0.1, 0.255);
        setColor(cr, ink);
        cairo_set_line_width(cr, line * 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Runs after the head is filled and before the other features. The mouth is at x = f * 0.035, the
// same offset as in mouth(), so the two must be changed together.
void beard(cairo_t* cr, const Look& look, const Profile& profile, double f, double line) {
    const Color skin = look.skin;
    const Color hair = look.hairColor;
    const double x = f * 0.035;
    switch (look.facial) {
        case FacialHair::None:
            break;
        case FacialHair::Stubble: {
            cairo_save(cr);
            headShapes(cr);
            cairo_clip(cr);
            // The seed comes from the length of the name, so a fighter gets the same dots in each
            // run; names of equal length share a pattern.
            Dice dice(static_cast<std::uint32_t>(profile.name.size() * 31 + 7));
            // The darkened skin is taken apart into its channels to give it an alpha of 0.55.
            setColor(cr, Color{darker(skin, 0.45).r, darker(skin, 0.45).g, darker(skin, 0.45).b, 0.55});
            for (int i = 0; i < 140; ++i) {
                const double px = dice.uniform(-0.3, 0.3);
                const double py = dice.uniform(0.14, 0.5);
                // This box reaches a little past the mouthguard, which spans 0.1 to either side of
                // x and 0.24 to 0.31 down. Skipped dots are not replaced, so fewer than 140 may
                // appear.
                if (std::abs(px - x) < 0.12 && py > 0.22 && py < 0.32) {
                    continue;  // leave the mouth clear
                }
                cairo_new_path(cr);
                cairo_arc(cr, px, py, 0.008, 0, 2 * pi);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            break;
        }
        case FacialHair::Moustache:
            cairo_new_path(cr);
            // Two arcs between the same corners, the upper one bulging further, enclose a crescent
            // just above the mouth.
            cairo_move_to(cr, x - 0.13, 0.25);
            cairo_curve_to(cr, x - 0.1, 0.17, x + 0.1, 0.17, x + 0.13, 0.25);
            cairo_curve_to(cr, x + 0.06, 0.21, x - 0.06, 0.21, x - 0.13, 0.25);
            cairo_close_path(cr);
            fillOutlined(cr, hair, line * 0.7);
            break;
        case FacialHair::Goatee:
            // Spans y from 0.34 to 0.50, from just below the mouth to the tip of the chin.
            ellipsePath(cr, x, 0.42, 0.1, 0.08);
            fillOutlined(cr, hair, line * 0.7);
            break;
        case FacialHair::Beard:
            cairo_save(cr);
            headShapes(cr);
            // The shape below overshoots the jaw at the sides and bottom, and the clip trims it to
            // the face. The head's ink outline lies outside this clip and stays uncovered.
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, -0.4, 0.05);
            cairo_curve_to(cr, -0.2, 0.12, 0.2, 0.12, 0.4, 0.05);
            cairo_line_to(cr, 0.4, 0.6);
            cairo_line_to(cr, -0.4, 0.6);
            cairo_close_path(cr);
            setColor(cr, hair);
            cairo_fill(cr);
            cairo_restore(cr);
            // The mouth shows through the beard.
            roundedRect(cr, x - 0.09, 0.235, 0.18, 0.075, 0.035);
            setColor(cr, darker(hair, 0.5));
            cairo_fill(cr);
            break;
    }
}

void scar(cairo_t* cr, double f, double line) {
    // Places the scar on the side turned away from the facing direction; its slant stays the same
    // either way.
    const double x = -f * 0.16;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 0.05, -0.16);
    cairo_line_to(cr, x + 0.04, 0.08);
    setColor(cr, Color{0.85, 0.45, 0.45});
    cairo_set_line_width(cr, line * 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    setColor(cr, darker(Color{0.85, 0.45, 0.45}, 0.35));
    cairo_set_line_width(cr, line * 0.5);
    for (int i = 0; i < 3; ++i) {
        // Stitches sit at 0.2, 0.5 and 0.8 of the way along the slash, whose run is 0.09 across
        // and 0.24 down. The middle one is centred at (x - 0.005, -0.04).
        const double t = 0.2 + i * 0.3;
        const double px = x - 0.05 + 0.09 * t;
        const double py = -0.16 + 0.24 * t;
        cairo_move_to(cr, px - 0.03, py + 0.01);
        cairo_line_to(cr, px + 0.03, py - 0.01);
    }
    cairo_stroke(cr);
}

void headband(cairo_t* cr, const Look& look, double f, double line) {
    cairo_save(cr);
    headShapes(cr);
    cairo_clip(cr);
    // The band is wider than the head and the clip cuts it to the skull's shape, so its ink shows
    // along the upper and lower edges and not as vertical ends.
    cairo_rectangle(cr, -0.5, -0.3, 1.0, 0.09);
    fillOutlined(cr, look.trim, line * 0.8);
    cairo_restore(cr);
    // Its knotted tails fly out behind.
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // The tails start near the edge of the head on the side away from the facing direction and
        // reach outside it, so the clip has to be gone by now. The second ends 0.09 lower than the
        // first.
        const double bx = -f * 0.34;
        cairo_move_to(cr, bx, -0.27);
        cairo_line_to(cr, bx - f * 0.2, -0.30 + i * 0.09);
        cairo_line_to(cr, bx - f * 0.18, -0.24 + i * 0.09);
        cairo_close_path(cr);
        fillOutlined(cr, look.trim, line * 0.6);
    }
}

void bust(cairo_t* cr, const Look& look) {
    const Color skin = look.skin;
    // The same value as in fighterBust, which does not pass its own; change both to keep the
    // outlines equal.
    const double line = 0.035;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    // Neck, shoulders and the collar of the robe.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.0, 1.5);
    cairo_line_to(cr, -0.95, 0.95);
    cairo_curve_to(cr, -0.85, 0.7, -0.4, 0.66, -0.17, 0.55);
    // The neck starts at y = 0.3, above the chin at 0.50, so the head painted later covers its
    // upper edge.
    cairo_line_to(cr, -0.17, 0.3);
    cairo_line_to(cr, 0.17, 0.3);
    cairo_line_to(cr, 0.17, 0.55);
    cairo_curve_to(cr, 0.4, 0.66, 0.85, 0.7, 0.95, 0.95);
    cairo_line_to(cr, 1.0, 1.5);
    cairo_close_path(cr);
    fillOutlined(cr, skin, line);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // side mirrors the robe about the middle. Its inner edges run from 0.3 at the top to 0.02
        // at the bottom and leave a V of skin open at the chest.
        cairo_move_to(cr, side * 1.05, 0.85);
        cairo_curve_to(cr, side * 0.7, 0.72, side * 0.45, 0.72, side * 0.3, 0.74);
        cairo_line_to(cr, side * 0.02, 1.5);
        cairo_line_to(cr, side * 1.05, 1.5);
        cairo_close_path(cr);
        fillOutlined(cr, look.trunks, line);
        setColor(cr, Color{1, 1, 1, 0.3});
        cairo_set_line_width(cr, line * 1.5);
        cairo_move_to(cr, side * 0.33, 0.8);
        cairo_line_to(cr, side * 0.08, 1.45);
        cairo_stroke(cr);
    }
}

}  // namespace

// Draws the portrait centred on the head at (cx, cy), with headHeight as the unit, so it must not
// be zero. Shoulders reach 1.5 head heights below cy and a little over 1 to either side, which the
// caller has to leave room for or crop.
void fighterBust(cairo_t* cr, const opponents::Look& look, const opponents::Profile& profile, double cx,
                 double cy, double headHeight, double facing, bool shoulders) {
    // Just the sign of facing counts, and zero means right.
    const double f = facing >= 0 ? 1.0 : -1.0;
    const Color skin = look.skin;
    // In head units, so outlines grow with the portrait: at headHeight 200 this is 7 units on the
    // page.
    const double line = 0.035;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, headHeight, headHeight);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    // Has to come before the shoulders, ears and head, which cover its middle part.
    hairBehind(cr, look, f, line);
    if (shoulders) {
        bust(cr, look);
    }
    for (int side = -1; side <= 1; side += 2) {
        // The ears are centred close to the skull's edge, so the head drawn next hides their inner
        // halves.
        ellipsePath(cr, side * 0.345, 0.02, 0.07, 0.1);
        fillOutlined(cr, skin, line);
    }
    // Head: outline of the union, then the face, then a shadow on the far cheek.
    cairo_new_path(cr);
    headShapes(cr);
    setColor(cr, ink);
    // Doubled because the skin fill covers the inner half, leaving one line width visible, like
    // the rim outside a robe or ear but fuller.
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    headShapes(cr);
    setColor(cr, skin);
    cairo_fill(cr);
    cairo_save(cr);
    headShapes(cr);
    cairo_clip(cr);
    // The ellipse is centred outside the head and reaches in as far as x = -0.20 * f, so the clip
    // leaves a curved strip along the cheek.
    ellipsePath(cr, -f * 0.42, 0.05, 0.22, 0.6);
    setColor(cr, Color{0, 0, 0, 0.12});
    cairo_fill(cr);
    cairo_restore(cr);

    // From here the order decides what covers what: hair lies over the beard's upper edge, the
    // headband over the hair, and the eyes and brows over a low fringe.
    beard(cr, look, profile, f, line);
    hairFront(cr, look, f, line);
    if (look.headband) {
        headband(cr, look, f, line);
    }
    eyesAndBrows(cr, look, profile, f, line);
    nose(cr, profile, f, line);
    // beard() has already drawn a mouth for a full beard, and a second one here would cover it.
    if (look.facial != FacialHair::Beard) {
        mouth(cr, profile, f, line);
    }
    if (profile.scar) {
        scar(cr, f, line);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::art
