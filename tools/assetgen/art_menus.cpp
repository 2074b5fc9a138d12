// The single images of the menu screens: the paper background, the championship and
// statistics buttons with their pressed and greyed looks, the belt star, the back button,
// the bout selection's heads, blank faces and KO marks, and the fight poster's head,
// portraits and name plates.
//
// Places, for orientation (content units, cx/cy the content centre, T and L the visible top
// and left edges): main menu buttons at cx, cy - 195 / - 122 / - 49 / + 24; the bout grid's
// cells 64 wide and about 60 tall from T + 121; the header at T + 37 with the back button at
// L + 27, T + 27; the poster's faces at cx -/+ 70, cy - 80 under the record lines at T + 82
// and T + 102, and its names at cx -/+ 82, cy + 75.

#include "ArtCatalog.h"
#include "Generators.h"
#include "OpponentLooks.h"
#include "OpponentProfiles.h"
#include "art_common.h"
#include "art_faces.h"
#include "engine/WindowIcon.h"

#include <string>
#include <string_view>

namespace assetgen {

namespace {

using namespace style;
using namespace art;
using catalog::champButtonHeight;
using catalog::champButtonWidth;
using catalog::headSize;

// The canvas size comes from the catalog entry of the same name, so a painter has to lay itself
// out for that size and a resize is made in the catalog. Names that do not end in ".jpg" are
// written as PNG.
void draw(AssetWriter& out, std::string_view name, const Painter& paint) {
    const catalog::ImageSpec& entry = catalog::specOf(catalog::menuArt, name);
    if (name.ends_with(".jpg")) {
        out.jpg(std::string(name), entry.width, entry.height, paint);
    } else {
        out.png(std::string(name), entry.width, entry.height, paint);
    }
}

// --- background --------------------------------------------------------------------------

void paperBackground(cairo_t* cr) {
    // A painter is handed only the drawing context, so it looks its own size up again under the
    // name that writeMenuArt passes to draw.
    const auto& s = catalog::specOf(catalog::menuArt, "paper.jpg");
    fill(cr, paper);
    // Grain and vignette go over the flat colour; filling after them would paint them out.
    paperGrain(cr, s.width, s.height, 17, 0.25);
    vignette(cr, s.width, s.height, 0.22);
}

// --- championship and statistics buttons -------------------------------------------------

enum class Emblem { silverStar, goldStar, globe, chart, lock };

struct MenuButton {
    std::string_view image;
    std::string_view pressedImage;
    std::string_view title;
    std::string_view subtitle;
    Color face;
    Emblem emblem;
    // Example: for an image W wide, the text may run to W - 64 with a room of 50, and
    // championStar's star, centred at W - 30 with radius 22, reaches no further left than W - 52.
    // With 0 the text may run to W - 14.
    double starRoom;  // kept clear on the right for the belt star
};

constexpr MenuButton menuButtons[] = {
    {"localchamp.png", "localchampbig.png", "LOCAL", "BOUTS 1-20", red, Emblem::silverStar, 50},
    {"nationalchamp.png", "nationalchampbig.png", "NATIONAL", "BOUTS 21-40", blue,
     Emblem::goldStar, 50},
    {"worldchamp.png", "worldchampbig.png", "WORLD", "BOUTS 41-60", Color{0.14, 0.14, 0.20},
     Emblem::globe, 50},
    {"statsbutton.png", "statsbuttonbig.png", "STATISTICS", "YOUR RECORD IN ALL BOUTS", green, Emblem::chart, 0},
};

struct LockedButton {
    std::string_view image;
    std::string_view title;
    std::string_view howToOpen;
};

// Titles repeat those in menuButtons, so a renamed championship must be changed in both tables.
// There is no pressed image here.
constexpr LockedButton lockedButtons[] = {
    {"nationalchampgrey.png", "NATIONAL", "WIN BOUT 1 TO OPEN"},
    {"worldchampgrey.png", "WORLD", "WIN A BOUT OF 36-40 TO OPEN"},
};

// Positions and sizes scale with r, the badge radius, while most outline widths are fixed. Each
// case paints its badge first, because the badge would cover a symbol drawn before it.
void emblem(cairo_t* cr, Emblem kind, double cx, double cy, double r) {
    switch (kind) {
        case Emblem::silverStar:
            badge(cr, cx, cy, r, Color{0.82, 0.83, 0.87}, "", ink);
            star(cr, cx, cy + 0.5, r * 0.7, r * 0.3, white);
            break;
        case Emblem::goldStar:
            badge(cr, cx, cy, r, gold, "", ink);
            star(cr, cx, cy + 0.5, r * 0.7, r * 0.3, lighter(gold, 0.6));
            break;
        case Emblem::globe: {
            badge(cr, cx, cy, r, Color{0.25, 0.55, 0.85}, "", ink);
            // Save and restore keep this colour and line width from leaking into whatever is drawn
            // next.
            cairo_save(cr);
            setColor(cr, Color{1, 1, 1, 0.75});
            cairo_set_line_width(cr, 1.3);
            ellipsePath(cr, cx, cy, r * 0.45, r * 0.92);
            cairo_stroke(cr);
            cairo_move_to(cr, cx - r * 0.92, cy);
            cairo_line_to(cr, cx + r * 0.92, cy);
            // At 0.45 r above or below the centre the circle is about 0.89 r wide to each side, so
            // ending these lines at 0.78 r keeps them inside the rim.
            cairo_move_to(cr, cx - r * 0.78, cy - r * 0.45);
            cairo_line_to(cr, cx + r * 0.78, cy - r * 0.45);
            cairo_move_to(cr, cx - r * 0.78, cy + r * 0.45);
            cairo_line_to(cr, cx + r * 0.78, cy + r * 0.45);
            cairo_stroke(cr);
            cairo_restore(cr);
            star(cr, cx, cy + 0.5, r * 0.45, r * 0.2, gold);
            break;
        }
        case Emblem::chart: {
            badge(cr, cx, cy, r, cream, "", ink);
            const double bw = r * 0.32;
            const double heights[] = {0.5, 0.95, 0.7};
            const Color colors[] = {red, blue, gold};
            for (int i = 0; i < 3; ++i) {
                const double bh = r * heights[i];
                // Each step is 0.32 r + 0.12 r = 0.44 r, so the left edges fall at -0.6 r, -0.16 r
                // and +0.28 r. The last bar ends at +0.6 r, which centres the row; a different bar
                // width or gap needs a new start.
                const double bx = cx - r * 0.6 + i * (bw + r * 0.12);
                // Subtracting the bar's height from a common base line at cy + 0.55 r makes all
                // three stand on the same level, since y grows downwards.
                panel(cr, bx, cy + r * 0.55 - bh, bw, bh, colors[i], 1.5, 1.2);
            }
            break;
        }
        case Emblem::lock: {
            badge(cr, cx, cy, r, lighter(grey, 0.25), "", ink);
            cairo_save(cr);
            setColor(cr, ink);
            cairo_set_line_width(cr, r * 0.16);
            // Without a fresh path, cairo_arc would join any current point to the arc's start with
            // a straight line.
            cairo_new_path(cr);
            // With y pointing down, the sweep from pi to 2 pi passes over the top and gives the
            // shackle. Its ends at cy - 0.12 r lie just below the top of the lock's body at cy -
            // 0.15 r, so the body, painted afterwards, covers them.
            cairo_arc(cr, cx, cy - r * 0.12, r * 0.3, pi, 2 * pi);
            cairo_stroke(cr);
            cairo_restore(cr);
            panel(cr, cx - r * 0.48, cy - r * 0.15, r * 0.96, r * 0.7, darker(grey, 0.3), 2, 1.2);
            break;
        }
    }
}

// A menu button's face within x, y, w, h: an emblem on the left, a title and a line below it.
void menuFace(cairo_t* cr, double x, double y, double w, double h, const Color& face, Emblem kind,
              std::string_view title, std::string_view subtitle, const Color& titleColor, double rightRoom) {
    // The darker full-height panel goes down first and the face covers all but its lowest 9
    // percent, which stays visible as the button's thick lower edge.
    const double lip = h * 0.09;
    const double radius = h * 0.26;
    panel(cr, x, y, w, h, darker(face, 0.4), radius, 2);
    panel(cr, x, y, w, h - lip, face, radius, 2);
    cairo_save(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, (h - lip) * 0.42, radius * 0.7);
    setColor(cr, Color{1, 1, 1, 0.16});
    cairo_fill(cr);
    cairo_restore(cr);
    // Centred on the face without the lip, so emblem and text do not sit too low.
    const double midY = y + (h - lip) / 2;
    const double r = (h - lip) * 0.36;
    emblem(cr, kind, x + 12 + r, midY, r);
    // The emblem spans x + 12 to x + 12 + 2 r, which leaves a gap of 8 before the text.
    const double textX = x + 20 + 2 * r;
    // The width left after the emblem, a right margin of 10 and the star's room. Both lines are
    // fitted to it, so a larger rightRoom narrows title and subtitle alike.
    const double textW = w - (textX - x) - 10 - rightRoom;
    const std::string t(title);
    const std::string sub(subtitle);
    outlinedText(cr, t, textX, midY - h * 0.11, fittedSize(cr, t, h * 0.34, textW), titleColor, ink, 1.4,
                 Align::Left);
    text(cr, sub, textX, midY + h * 0.2, fittedSize(cr, sub, h * 0.15, textW), lighter(titleColor, 0.15),
         Align::Left);
}

// Both looks sit a little inside the image. The pressed ("big") look lights up in the same
// place: a held button never grows over what lies around it.
constexpr double releasedInsetX = 4;
// Despite their names, both insets also place the pressed and locked looks and the outline in
// championStar, so changing them moves all of these together.
constexpr double releasedInsetY = 3;

void releasedButton(cairo_t* cr, const MenuButton& b) {
    menuFace(cr, releasedInsetX, releasedInsetY, champButtonWidth - 2 * releasedInsetX,
             champButtonHeight - 2 * releasedInsetY, b.face, b.emblem, b.title, b.subtitle, white, b.starRoom);
}

// Differs from releasedButton only in the lighter face; the geometry must stay equal or the button
// would jump when pressed.
void pressedButton(cairo_t* cr, const MenuButton& b) {
    menuFace(cr, releasedInsetX, releasedInsetY, champButtonWidth - 2 * releasedInsetX,
             champButtonHeight - 2 * releasedInsetY, lighter(b.face, 0.18), b.emblem, b.title, b.subtitle, white,
             b.starRoom);
}

// The condition for opening takes the subtitle's place, and no star room is kept, so the longer
// line gets the full width.
void lockedButton(cairo_t* cr, const LockedButton& b) {
    menuFace(cr, releasedInsetX, releasedInsetY, champButtonWidth - 2 * releasedInsetX,
             champButtonHeight - 2 * releasedInsetY, grey, Emblem::lock, b.title, b.howToOpen,
             lighter(grey, 0.65), 0);
}

// Laid over a championship's button or header once its belt is won.
void championStar(cairo_t* cr) {
    // Paints no background, only the outline, star and word, so the button beneath stays visible.
    const double w = champButtonWidth;
    const double h = champButtonHeight;
    cairo_save(cr);
    // Follows the button's edge one unit further in, with the same corner factor of 0.26 as
    // menuFace; the two factors must change together.
    roundedRect(cr, releasedInsetX + 1, releasedInsetY + 1, w - 2 * releasedInsetX - 2, h - 2 * releasedInsetY - 2,
                (h - 2 * releasedInsetY) * 0.26);
    setColor(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    star(cr, w - 30, h / 2 - 3, 22, 9.5, gold);
    star(cr, w - 30, h / 2 - 3, 10, 4.3, lighter(gold, 0.6));
    outlinedText(cr, "WON", w - 30, h - 10, 8.5, white, ink, 1.2);
}

// --- back button -------------------------------------------------------------------------

void backButton(cairo_t* cr, bool pressed) {
    // The face spans 3 to 39 and its shadow, 1.5 lower, ends at 40.5.
    const double c = 21;
    const double r = 18;  // pressed, the face lightens in the same circle
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 1.5, r, 0, 2 * pi);
    setColor(cr, shadow);
    cairo_fill(cr);
    cairo_restore(cr);
    badge(cr, c, c, r, pressed ? lighter(red, 0.12) : red, "", white);
    cairo_save(cr);
    cairo_new_path(cr);
    // The outline starts at the arrow's tip on the left and runs clockwise over the upper half of
    // the head, round the shaft and back along the lower half.
    cairo_move_to(cr, c - r * 0.55, c);
    cairo_line_to(cr, c + r * 0.05, c - r * 0.5);
    cairo_line_to(cr, c + r * 0.05, c - r * 0.2);
    cairo_line_to(cr, c + r * 0.5, c - r * 0.2);
    cairo_line_to(cr, c + r * 0.5, c + r * 0.2);
    cairo_line_to(cr, c + r * 0.05, c + r * 0.2);
    cairo_line_to(cr, c + r * 0.05, c + r * 0.5);
    cairo_close_path(cr);
    setColor(cr, white);
    // The path is kept so that the same shape can be outlined next; a plain fill would discard it.
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- heads of the bout selection ---------------------------------------------------------

constexpr double headRadius = 26;  // both looks; the pressed head gets a gold ring in the same circle

void roundHead(cairo_t* cr, const opponents::Look& look, const opponents::Profile& profile, double radius,
               bool pressed) {
    // Dividing by 2.0 keeps the half unit if headSize is odd.
    const double c = headSize / 2.0;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 1.5, radius, 0, 2 * pi);
    setColor(cr, shadow);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, radius, 0, 2 * pi);
    cairo_pattern_t* back = cairo_pattern_create_linear(0, c - radius, 0, c + radius);
    const Color top = lighter(look.trunks, 0.55);
    const Color bottom = lighter(look.trunks, 0.15);
    cairo_pattern_add_color_stop_rgb(back, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(back, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, back);
    // The circle is kept because the clip below needs it; cairo_clip then uses it up. The bust is
    // drawn larger than the circle and relies on that clip.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so only this function's reference is
    // dropped here.
    cairo_pattern_destroy(back);
    cairo_clip(cr);
    fighterBust(cr, look, profile, c, c + radius * 0.02, radius * 1.28, 1, true);
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    // The ring's outer edge stays on the head's circle, however wide the ring.
    const double ringWidth = pressed ? 3.5 : 2.2;
    // For radius 26, the pressed ring of 3.5 is centred on 24.25 and covers 22.5 to 26; the
    // released one of 2.2 covers 23.8 to 26.
    cairo_arc(cr, c, c, radius - ringWidth / 2, 0, 2 * pi);
    setColor(cr, pressed ? gold : ink);
    cairo_set_line_width(cr, ringWidth);
    cairo_stroke(cr);
    if (pressed) {
        cairo_new_path(cr);
        // A thin dark line over the outermost unit of the gold ring, 25 to 26, drawn after it so
        // that the gold does not hide it.
        cairo_arc(cr, c, c, radius - 0.5, 0, 2 * pi);
        setColor(cr, ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The window's icon: the player's round head filling a square, at any size.
void windowIcon(cairo_t* cr, int size) {
    const double scale = size / static_cast<double>(headSize);
    cairo_scale(cr, scale, scale);
    roundHead(cr, opponents::playerLook, opponents::playerProfile, headSize / 2.0 - 1.5, false);
}

void blankFace(cairo_t* cr) {
    const double c = headSize / 2.0;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, headRadius, 0, 2 * pi);
    setColor(cr, lighter(grey, 0.45));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // A faceless silhouette: an opponent still to be met.
    setColor(cr, lighter(grey, 0.1));
    ellipsePath(cr, c, c - 3, 10.5, 13);
    cairo_fill(cr);
    // The shoulders reach from c + 11 to c + 43, well past the circle's 26; the clip trims them to
    // its curve.
    ellipsePath(cr, c, c + 27, 24, 16);
    cairo_fill(cr);
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, headRadius - 1, 0, 2 * pi);
    setColor(cr, darker(grey, 0.2));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    outlinedText(cr, "?", c, c - 3, 16, white, darker(grey, 0.3), 1.5);
    cairo_restore(cr);
}

void koMark(cairo_t* cr) {
    // A red rubber stamp across the lower half of the head: beaten, still playable.
    const double c = headSize / 2.0;
    cairo_save(cr);
    // Moving before turning makes the stamp tilt about its own centre; the other order would swing
    // the offset itself. Everything below is measured from that centre, and the negative angle
    // lifts the right side.
    cairo_translate(cr, c, c + 12);
    cairo_rotate(cr, -0.22);
    roundedRect(cr, -22, -10, 44, 20, 5);
    setColor(cr, Color{1, 1, 1, 0.85});
    cairo_fill_preserve(cr);
    setColor(cr, red);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    roundedRect(cr, -19, -7, 38, 14, 3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    text(cr, "KO", 0, 0, 13, red);
    cairo_restore(cr);
}

// --- the fight poster --------------------------------------------------------------------

void posterTop(cairo_t* cr) {
    const auto& s = catalog::specOf(catalog::menuArt, "postertop.png");
    ribbon(cr, 2, 4, s.width - 4, s.height - 6, red);
    // Centres the words in the upper 78 percent of the ribbon. The 4 and the height repeat the
    // ribbon call above and must follow it.
    const double mid = 4 + (s.height - 6) * 0.78 / 2;
    outlinedText(cr, "FIGHT NIGHT", s.width / 2.0, mid, 26, gold, ink, 2);
}

// A portrait in a frame; the top of the image stays clear for the record lines above it.
void portrait(cairo_t* cr, const opponents::Look& look, const opponents::Profile& profile, double facing) {
    const double w = catalog::posterFaceWidth - 8;
    const double x = 4;
    const double top = catalog::posterFaceHeight - catalog::posterFaceFrameHeight;
    const double h = catalog::posterFaceFrameHeight - 2;
    const double cx = catalog::posterFaceWidth / 2.0;
    raisedPanel(cr, x, top, w, h, ink, 12, 0);
    cairo_save(cr);
    // This inner rectangle is repeated for the gold outline below; both must stay equal or the
    // border leaves the picture's edge.
    roundedRect(cr, x + 3, top + 3, w - 6, h - 9, 9);
    cairo_pattern_t* back = cairo_pattern_create_radial(cx, top + h * 0.4, 5, cx, top + h * 0.4, w * 0.75);
    const Color glow = lighter(look.trunks, 0.45);
    const Color edge = darker(look.trunks, 0.35);
    cairo_pattern_add_color_stop_rgb(back, 0, glow.r, glow.g, glow.b);
    cairo_pattern_add_color_stop_rgb(back, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, back);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(back);
    cairo_clip(cr);
    fighterBust(cr, look, profile, cx - facing * 4, top + h * 0.44, h * 0.5, facing, true);
    // Gloves up in front of the chest.
    const double gloveY = top + h - 14;
    // An angle of -pi / 2 points straight up and facing tilts both gloves towards the side the
    // fighter looks to.
    glove(cr, cx - 32, gloveY, 38, -pi / 2 + facing * 0.25, look.gloves);
    glove(cr, cx + 32, gloveY, 38, -pi / 2 + facing * 0.25, look.gloves);
    // Ends the clip before the border is stroked; otherwise the outer half of its line would be
    // cut away.
    cairo_restore(cr);
    cairo_save(cr);
    roundedRect(cr, x + 3, top + 3, w - 6, h - 9, 9);
    setColor(cr, gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Here look is a Profile, the source of both texts, not an opponents::Look. Only an opponent's
// nickname is shown in quotation marks.
void nameplate(cairo_t* cr, const opponents::Profile& look, bool isPlayer) {
    const double w = catalog::nameplateWidth;
    const double h = catalog::nameplateHeight;
    raisedPanel(cr, 1, 1, w - 2, h - 2, cream, 8, 2);
    const std::string nick = "\u201c" + std::string(look.nickname) + "\u201d";
    text(cr, isPlayer ? std::string(look.nickname) : nick, w / 2, 11.5, fittedSize(cr, nick, 8.5, w - 16),
         isPlayer ? green : red);
    const std::string name(look.name);
    text(cr, name, w / 2, 27, fittedSize(cr, name, 16, w - 14), ink);
}

}  // namespace

void writeMenuArt(AssetWriter& out) {
    draw(out, "paper.jpg", paperBackground);
    for (const MenuButton& b : menuButtons) {
        draw(out, b.image, [&b](cairo_t* cr) { releasedButton(cr, b); });
        draw(out, b.pressedImage, [&b](cairo_t* cr) { pressedButton(cr, b); });
    }
    for (const LockedButton& b : lockedButtons) {
        draw(out, b.image, [&b](cairo_t* cr) { lockedButton(cr, b); });
    }
    draw(out, "champstar.png", championStar);
    draw(out, "backbutton.png", [](cairo_t* cr) { backButton(cr, false); });
    draw(out, "backbuttonbig.png", [](cairo_t* cr) { backButton(cr, true); });
    draw(out, "blankface.png", blankFace);
    draw(out, "ko.png", koMark);

    draw(out, "postertop.png", posterTop);
    draw(out, "playerhead.png",
         [](cairo_t* cr) { portrait(cr, opponents::playerLook, opponents::playerProfile, 1); });
    draw(out, "playertext.png", [](cairo_t* cr) { nameplate(cr, opponents::playerProfile, true); });
    // Each size is a file of its own, with no "@2x": desktops pick the size they show.
    for (const int size : engine::windowIconSizes) {
        out.png(engine::windowIconName(size), size, size, [size](cairo_t* cr) { windowIcon(cr, size); }, false);
    }

    for (int n = 1; n <= catalog::opponentCount; ++n) {
        const opponents::Look& look = opponents::lookOf(n);
        const opponents::Profile& profile = opponents::profileOf(n);
        out.png(catalog::miniHeadName(n), headSize, headSize,
                [&](cairo_t* cr) { roundHead(cr, look, profile, headRadius, false); });
        out.png(catalog::miniHeadPressedName(n), headSize, headSize,
                [&](cairo_t* cr) { roundHead(cr, look, profile, headRadius, true); });
        out.png(catalog::posterFaceName(n), catalog::posterFaceWidth, catalog::posterFaceHeight,
                [&](cairo_t* cr) { portrait(cr, look, profile, -1); });
        out.png(catalog::enemyNameName(n), catalog::nameplateWidth, catalog::nameplateHeight,
                [&](cairo_t* cr) { nameplate(cr, profile, false); });
    }
    requireWritten(out, catalog::menuArt);
}

}  // namespace assetgen
