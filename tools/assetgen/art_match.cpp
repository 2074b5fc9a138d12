// The single images of the match screen: the ring of each championship, the top and bottom
// papers, the marks and buttons of the move rows, the round and opponent-turn banners, the
// result texts, the belts, the new-move panel with its notices and the hints of bouts 1-5.
//
// Sizes come from ArtCatalog.h. Places, for orientation (content units, T/B the visible
// top and bottom edges): the ring's centre 60 above the content centre; the papers at T - 69
// and B - 30; rows 42 apart from T + 93; result texts around T + 170 to T + 190 on the small
// red panel, their buttons at T + 220; the new-move panel at T + 170 with its notice at
// T + 145 and OK at T + 190; hints at T + 165 with the same OK.

#include "ArtCatalog.h"
#include "Generators.h"
#include "art_common.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assetgen {

namespace {

using namespace style;
using namespace art;

void draw(AssetWriter& out, std::string_view name, const Painter& paint) {
    const catalog::ImageSpec& entry = catalog::specOf(catalog::matchArt, name);
    if (name.ends_with(".jpg")) {
        out.jpg(std::string(name), entry.width, entry.height, paint);
    } else {
        out.png(std::string(name), entry.width, entry.height, paint);
    }
}

const catalog::ImageSpec& entry(std::string_view name) { return catalog::specOf(catalog::matchArt, name); }

// --- rings -------------------------------------------------------------------------------

struct RingLook {
    std::string_view image;
    std::string_view title;  // on the apron, seen on tall screens
    Color wall;              // the hall behind the crowd
    Color crowdLight;        // how the crowd catches the light
    double crowdDensity;     // share of seats taken
    Color ropes[3];
    Color post;
    Color canvas;
    Color apron;
    int spotlights;
    bool flashes;  // cameras flashing in the crowd
};

constexpr RingLook rings[] = {
    {"localring.png", "LOCAL CHAMPIONSHIP", Color{0.22, 0.14, 0.12}, Color{0.45, 0.32, 0.26}, 0.55,
     {white, red, white}, Color{0.55, 0.56, 0.60}, Color{0.78, 0.74, 0.66}, darkRed, 1, false},
    {"nationalring.png", "NATIONAL CHAMPIONSHIP", Color{0.10, 0.13, 0.24}, Color{0.30, 0.36, 0.55}, 0.8,
     {red, white, blue}, blue, Color{0.55, 0.68, 0.86}, darkBlue, 2, false},
    {"worldring.png", "WORLD CHAMPIONSHIP", Color{0.09, 0.06, 0.12}, Color{0.42, 0.30, 0.45}, 1.0,
     {gold, red, gold}, Color{0.12, 0.12, 0.14}, Color{0.20, 0.24, 0.45}, Color{0.10, 0.10, 0.12}, 3, true},
};

// Ring geometry in the image's own pixels (catalog::ringPicture).
constexpr double ringW = catalog::ringPicture.width;
constexpr double ringH = catalog::ringPicture.height;
constexpr double ropeY[3] = {262, 304, 346};
constexpr double postLeft = catalog::ringPicture.postInset;
constexpr double postRight = ringW - catalog::ringPicture.postInset;
constexpr double postTop = 226;
constexpr double floorY = catalog::ringPicture.canvasTop;
constexpr double apronY = catalog::ringPicture.canvasFront;

void crowd(cairo_t* cr, const RingLook& look, Dice& dice) {
    // Rows of heads and shoulders rising towards the back, darker the further they sit.
    const int rows = 13;
    for (int row = 0; row < rows; ++row) {
        const double y = 92 + row * 21.0;
        const double scale = 0.6 + row * 0.055;
        const double depth = row / (rows - 1.0);
        for (double x = -10 + dice.uniform(0, 14); x < ringW + 10; x += 19 * scale + dice.uniform(0, 6)) {
            if (dice.uniform(0, 1) > look.crowdDensity) {
                continue;
            }
            const double tone = dice.uniform(0.25, 0.9) * (0.35 + 0.65 * depth);
            const Color body = Color{look.crowdLight.r * tone, look.crowdLight.g * tone, look.crowdLight.b * tone};
            const double r = 6.5 * scale;
            const double hx = x + dice.uniform(-2, 2);
            const double hy = y + dice.uniform(-2, 2);
            setColor(cr, darker(body, 0.25));
            roundedRect(cr, hx - r * 1.7, hy + r * 0.8, r * 3.4, r * 3.2, r);
            cairo_fill(cr);
            setColor(cr, body);
            cairo_new_path(cr);
            cairo_arc(cr, hx, hy, r, 0, 2 * pi);
            cairo_fill(cr);
            if (look.flashes && dice.uniform(0, 1) < 0.035) {
                cairo_pattern_t* flash = cairo_pattern_create_radial(hx, hy, 0, hx, hy, 9);
                cairo_pattern_add_color_stop_rgba(flash, 0, 1, 1, 1, 0.95);
                cairo_pattern_add_color_stop_rgba(flash, 1, 1, 1, 1, 0);
                cairo_set_source(cr, flash);
                cairo_arc(cr, hx, hy, 9, 0, 2 * pi);
                cairo_fill(cr);
            }
        }
    }
}

void lightingRig(cairo_t* cr, const RingLook& look) {
    // A truss across the top with its lamps, and soft cones of light onto the ring.
    setColor(cr, Color{0.16, 0.16, 0.19});
    cairo_rectangle(cr, 0, 40, ringW, 10);
    cairo_fill(cr);
    setColor(cr, Color{0.30, 0.30, 0.34});
    cairo_set_line_width(cr, 1.2);
    for (double x = 0; x < ringW; x += 12) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x + 12, 50);
        cairo_stroke(cr);
    }
    const int lamps = 2 * look.spotlights + 1;
    for (int i = 0; i < lamps; ++i) {
        const double x = ringW * (i + 1) / (lamps + 1);
        setColor(cr, Color{0.2, 0.2, 0.22});
        roundedRect(cr, x - 7, 48, 14, 10, 3);
        cairo_fill(cr);
        setColor(cr, Color{1.0, 0.96, 0.8});
        ellipsePath(cr, x, 58, 5, 2.2);
        cairo_fill(cr);
    }
    for (int i = 0; i < look.spotlights; ++i) {
        const double topX = ringW * (i + 1) / (look.spotlights + 1);
        const double spread = 70 + 15 * look.spotlights;
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, 58, 0, apronY);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.97, 0.85, 0.16);
        cairo_pattern_add_color_stop_rgba(beam, 0.7, 1, 0.97, 0.85, 0.07);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.97, 0.85, 0.0);
        cairo_set_source(cr, beam);
        cairo_move_to(cr, topX - 5, 58);
        cairo_line_to(cr, topX + 5, 58);
        cairo_line_to(cr, ringW / 2 - 40 + (topX - ringW / 2) * 0.4 + spread, apronY);
        cairo_line_to(cr, ringW / 2 - 40 + (topX - ringW / 2) * 0.4 - spread, apronY);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
}

void ringFloor(cairo_t* cr, const RingLook& look) {
    // The canvas in perspective, lit in the middle, with a logo star.
    cairo_pattern_t* canvas = cairo_pattern_create_linear(0, floorY, 0, apronY);
    const Color near = lighter(look.canvas, 0.12);
    cairo_pattern_add_color_stop_rgb(canvas, 0, look.canvas.r * 0.8, look.canvas.g * 0.8, look.canvas.b * 0.8);
    cairo_pattern_add_color_stop_rgb(canvas, 1, near.r, near.g, near.b);
    cairo_set_source(cr, canvas);
    cairo_rectangle(cr, 0, floorY, ringW, apronY - floorY);
    cairo_fill(cr);
    cairo_pattern_destroy(canvas);

    cairo_pattern_t* pool = cairo_pattern_create_radial(ringW / 2 - 40, floorY + 40, 10, ringW / 2 - 40, floorY + 40, 190);
    cairo_pattern_add_color_stop_rgba(pool, 0, 1, 1, 0.95, 0.28);
    cairo_pattern_add_color_stop_rgba(pool, 1, 1, 1, 0.95, 0);
    cairo_set_source(cr, pool);
    cairo_rectangle(cr, 0, floorY, ringW, apronY - floorY);
    cairo_fill(cr);
    cairo_pattern_destroy(pool);

    cairo_save(cr);
    cairo_translate(cr, ringW / 2, floorY + 70);
    cairo_scale(cr, 1.0, 0.32);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 70, 0, 2 * pi);
    setColor(cr, Color{1, 1, 1, 0.10});
    cairo_fill(cr);
    cairo_restore(cr);

    // The apron below the ring's edge, with the championship's name.
    setColor(cr, look.apron);
    cairo_rectangle(cr, 0, apronY, ringW, ringH - apronY);
    cairo_fill(cr);
    setColor(cr, ink);
    cairo_rectangle(cr, 0, apronY - 2, ringW, 4);
    cairo_fill(cr);
    const double titleY = (catalog::ringPicture.titleTop + catalog::ringPicture.titleBottom) / 2.0;
    const double starRadius = (catalog::ringPicture.titleBottom - catalog::ringPicture.titleTop) / 2.0;
    outlinedText(cr, std::string(look.title), ringW / 2, titleY, fittedSize(cr, std::string(look.title), 19, ringW - 124), lighter(gold, 0.2), ink, 1.6);
    star(cr, 36, titleY, starRadius, 5, gold);
    star(cr, ringW - 36, titleY, starRadius, 5, gold);
}

void post(cairo_t* cr, double x, const RingLook& look) {
    setColor(cr, ink);
    roundedRect(cr, x - 7.5, postTop - 2, 15, floorY - postTop + 8, 4);
    cairo_fill(cr);
    setColor(cr, look.post);
    roundedRect(cr, x - 6, postTop, 12, floorY - postTop + 4, 3);
    cairo_fill(cr);
    setColor(cr, Color{1, 1, 1, 0.25});
    cairo_rectangle(cr, x - 4, postTop + 3, 3, floorY - postTop - 4);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // A padded turnbuckle where each rope meets the post.
        panel(cr, x - 8, ropeY[i] - 7, 16, 14, look.ropes[i], 5, 1.5);
    }
}

void ropes(cairo_t* cr, const RingLook& look) {
    for (int i = 0; i < 3; ++i) {
        const double y = ropeY[i];
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, ink);
        cairo_set_line_width(cr, 7);
        cairo_move_to(cr, postLeft, y);
        cairo_curve_to(cr, ringW / 3, y + 5, 2 * ringW / 3, y + 5, postRight, y);
        cairo_stroke(cr);
        setColor(cr, look.ropes[i]);
        cairo_set_line_width(cr, 4.5);
        cairo_move_to(cr, postLeft, y);
        cairo_curve_to(cr, ringW / 3, y + 5, 2 * ringW / 3, y + 5, postRight, y);
        cairo_stroke(cr);
        setColor(cr, Color{1, 1, 1, 0.35});
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, postLeft, y - 1);
        cairo_curve_to(cr, ringW / 3, y + 4, 2 * ringW / 3, y + 4, postRight, y - 1);
        cairo_stroke(cr);
    }
}

void ring(cairo_t* cr, const RingLook& look, std::uint32_t seed) {
    Dice dice(seed);
    cairo_pattern_t* hall = cairo_pattern_create_linear(0, 0, 0, floorY);
    cairo_pattern_add_color_stop_rgb(hall, 0, night.r, night.g, night.b);
    cairo_pattern_add_color_stop_rgb(hall, 1, look.wall.r, look.wall.g, look.wall.b);
    cairo_set_source(cr, hall);
    cairo_paint(cr);
    cairo_pattern_destroy(hall);

    crowd(cr, look, dice);
    // The crowd fades into the dark at the back.
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, 60, 0, 200);
    cairo_pattern_add_color_stop_rgba(haze, 0, night.r, night.g, night.b, 0.85);
    cairo_pattern_add_color_stop_rgba(haze, 1, night.r, night.g, night.b, 0.0);
    cairo_set_source(cr, haze);
    cairo_rectangle(cr, 0, 0, ringW, 200);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);

    // The ring's far edge hides the crowd's lowest seats.
    setColor(cr, darker(look.apron, 0.35));
    cairo_rectangle(cr, 0, floorY - 16, ringW, 16);
    cairo_fill(cr);
    setColor(cr, Color{1, 1, 1, 0.15});
    cairo_rectangle(cr, 0, floorY - 16, ringW, 1.5);
    cairo_fill(cr);
    ringFloor(cr, look);
    lightingRig(cr, look);
    post(cr, postLeft, look);
    post(cr, postRight, look);
    ropes(cr, look);
}

// --- papers ------------------------------------------------------------------------------

// A strip of paper whose visible edge (`edgeAtBottom` or the top) carries a double rule.
void paperStrip(cairo_t* cr, double w, double h, bool edgeAtBottom, std::uint32_t seed) {
    fill(cr, paper);
    paperGrain(cr, w, h, seed, 0.22);
    const double edge = edgeAtBottom ? h : 0;
    const double dir = edgeAtBottom ? -1 : 1;
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, edge, 0, edge + dir * 24);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0.45, 0.33, 0.15, 0.28);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.45, 0.33, 0.15, 0);
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, 0, std::min(edge, edge + dir * 24), w, 24);
    cairo_fill(cr);
    setColor(cr, ink);
    cairo_rectangle(cr, 0, edgeAtBottom ? h - 3 : 0, w, 3);
    cairo_fill(cr);
    setColor(cr, red);
    cairo_rectangle(cr, 0, edgeAtBottom ? h - 8 : 5, w, 2.5);
    cairo_fill(cr);
}

// --- row marks and buttons ---------------------------------------------------------------

void iconCross(cairo_t* cr) {
    // Over an icon: the move cannot be used now.
    panel(cr, 1, 1, iconSize - 2, iconSize - 2, Color{0.05, 0.05, 0.08, 0.45}, 7, 0);
    crossMark(cr, iconSize / 2.0, iconSize / 2.0, 24, red);
}

void greyed(cairo_t* cr, double w, double h) {
    // Over the opponent slot that is acting: dimmed, with a gold rim that says "now".
    panel(cr, 0.5, 0.5, w - 1, h - 1, Color{0.35, 0.36, 0.40, 0.62}, 7, 0);
    cairo_save(cr);
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    setColor(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Under the player's row label (which covers its middle): a green frame around the label
// and a tab to its right with an arrow pointing back at the move: "use this one".
void rowButton(cairo_t* cr, bool pressed) {
    const double w = rowButtonWidth;
    const double h = rowButtonHeight;
    const Color face = pressed ? darker(green, 0.25) : green;
    panel(cr, 0.5, 0.5, w - 1, h - 1, ink, 9, 0);
    panel(cr, 2, 2, w - 4, h - 4, face, 7.5, 0);
    setColor(cr, Color{1, 1, 1, pressed ? 0.08 : 0.25});
    roundedRect(cr, 3, 3, w - 6, h * 0.38, 6);
    cairo_fill(cr);
    // The tab: label ends 148 units in; the arrow sits in the last 22.
    const double tx = 159 + (pressed ? 0.8 : 0);
    const double ty = h / 2 + (pressed ? 0.8 : 0);
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 5, ty);
    cairo_line_to(cr, tx + 4, ty - 8);
    cairo_line_to(cr, tx + 4, ty + 8);
    cairo_close_path(cr);
    setColor(cr, pressed ? lighter(green, 0.5) : white);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Over the opponent's slot label while the player picks what to defend: a blue frame around
// the label, clear inside so the label reads through, and an arrow left of it pointing at
// the slot.
void defendArrow(cairo_t* cr, bool pressed) {
    const double h = rowButtonHeight;
    const double frameX = 20;
    const double frameW = 120;
    cairo_save(cr);
    roundedRect(cr, frameX, 2.5, frameW, h - 5, 8);
    setColor(cr, Color{0.55, 0.75, 1.0, pressed ? 0.45 : 0.18});
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    setColor(cr, pressed ? darkBlue : lighter(blue, 0.25));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    arrow(cr, 1.5, h / 2, frameX + 4, h / 2, 6, pressed ? darkBlue : lighter(blue, 0.25));
}

// --- banners -----------------------------------------------------------------------------

void roundBanner(cairo_t* cr, int round) {
    const auto& s = entry("round1.png");
    ribbon(cr, 2, 6, s.width - 4, s.height - 10, red);
    const double bandMid = 6 + (s.height - 10) * 0.78 / 2;
    outlinedText(cr, "ROUND " + std::to_string(round), s.width / 2.0, bandMid, 30, white, ink, 2.2);
}

void enemyTurnBanner(cairo_t* cr) {
    const auto& s = entry("enemyturn.png");
    ribbon(cr, 2, 4, s.width - 4, s.height - 6, blue);
    const double bandMid = 4 + (s.height - 6) * 0.78 / 2;
    outlinedText(cr, "OPPONENT'S TURN", s.width / 2.0, bandMid, 21, white, ink, 2);
}

void resultText(cairo_t* cr, std::string_view name, const std::string& words, double size, const Color& face) {
    const auto& s = entry(name);
    const double fitted = fittedSize(cr, words, size, s.width - 8);
    outlinedText(cr, words, s.width / 2.0, s.height / 2.0, fitted, face, ink, std::max(1.5, fitted * 0.09));
}

void okButton(cairo_t* cr, bool pressed) {
    const auto& s = entry("okbutton.png");
    button(cr, s.width, s.height, green, "OK", pressed);
}

// --- belts -------------------------------------------------------------------------------

struct BeltLook {
    std::string_view image;
    std::string_view title;
    std::string_view plate;  // the word on the centre plate
    Color strap;
    Color metal;
};

constexpr BeltLook belts[] = {
    {"localbelt.png", "LOCAL CHAMPION!", "LOCAL", Color{0.45, 0.22, 0.12}, Color{0.80, 0.80, 0.84}},
    {"nationalbelt.png", "NATIONAL CHAMPION!", "NATIONAL", darkBlue, gold},
    {"worldbelt.png", "WORLD CHAMPION!", "WORLD", Color{0.08, 0.08, 0.10}, gold},
};

void belt(cairo_t* cr, const BeltLook& look) {
    const auto& s = entry("localbelt.png");
    const double w = s.width;
    const double h = s.height;
    // A dark card with a gold rim; the OK button sits on its lower part, inside the rim.
    raisedPanel(cr, 1, 1, w - 2, h - 2, night, 12, 2);
    cairo_save(cr);
    roundedRect(cr, 5, 5, w - 10, h - 20, 9);
    setColor(cr, gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    outlinedText(cr, std::string(look.title), w / 2, 20, fittedSize(cr, std::string(look.title), 17, w - 30), gold,
                 ink, 1.5);

    // The strap with stitching, side plates and the big centre plate, between the title and
    // the room left for the OK button.
    const double strapY = 52;
    const double strapH = 30;
    panel(cr, 16, strapY, w - 32, strapH, look.strap, 8, 2);
    cairo_save(cr);
    setColor(cr, Color{1, 1, 1, 0.35});
    cairo_set_line_width(cr, 1);
    const double dashes[] = {3, 2.5};
    cairo_set_dash(cr, dashes, 2, 0);
    roundedRect(cr, 20, strapY + 4, w - 40, strapH - 8, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 1; i <= 2; ++i) {
            const double px = w / 2 + side * (44 + i * 30);
            panel(cr, px - 11, strapY + 3, 22, strapH - 6, look.metal, 4, 1.5);
            star(cr, px, strapY + strapH / 2, 5, 2.2, lighter(look.metal, 0.5));
        }
    }
    cairo_save(cr);
    ellipsePath(cr, w / 2, strapY + strapH / 2, 46, 30);
    setColor(cr, look.metal);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipsePath(cr, w / 2, strapY + strapH / 2, 39, 24);
    setColor(cr, darker(look.metal, 0.18));
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    star(cr, w / 2, strapY + strapH / 2 - 8, 9, 4, lighter(look.metal, 0.6));
    text(cr, std::string(look.plate), w / 2, strapY + strapH / 2 + 9,
         fittedSize(cr, std::string(look.plate), 9, 60), ink);
}

// --- notices and hints -------------------------------------------------------------------

// The cream card shared by the new-move panel and the hints.
void noticeCard(cairo_t* cr, double w, double h, const Color& rim) {
    raisedPanel(cr, 1, 1, w - 2, h - 2, cream, 12, 2);
    cairo_save(cr);
    roundedRect(cr, 5, 5, w - 10, h - 13, 9);
    setColor(cr, rim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void newMoveMenu(cairo_t* cr) {
    const auto& s = entry("newmovemenu.png");
    noticeCard(cr, s.width, s.height, blue);
    // Gold stars in the lower corners, beside the OK button that sits on the card.
    star(cr, 52, s.height - 28.0, 10, 4.5, gold);
    star(cr, s.width - 52.0, s.height - 28.0, 10, 4.5, gold);
}

struct Notice {
    std::string_view image;
    std::string_view title;
    std::string_view line;
    Color titleColor;
};

constexpr Notice notices[] = {
    {"newattack.png", "NEW ATTACK!", "The HOOK: 2 damage. Find it under ATTACK.", red},
    {"newspecial.png", "NEW SPECIAL MOVE!", "Open SPECIAL to use it, once a match.", Color{0.81, 0.44, 0.12}},
    {"newdefend.png", "NEW DEFEND MOVE!", "Open DEFEND to soften his punches with it.", blue},
    {"healthincrease.png", "HEALTH INCREASE!", "You start every bout with more health.", green},
    {"staminaincrease.png", "STAMINA INCREASE!", "You start every bout with more stamina.", Color{0.81, 0.44, 0.12}},
};

void notice(cairo_t* cr, const Notice& n) {
    const auto& s = entry(n.image);
    text(cr, std::string(n.title), s.width / 2.0, 15, fittedSize(cr, std::string(n.title), 19, s.width - 40),
         n.titleColor);
    paragraph(cr, std::string(n.line), s.width / 2.0, 36, s.width - 20, 10.5, 13, ink);
}

struct Hint {
    std::string_view image;
    std::string_view title;
    std::string_view body;
};

constexpr Hint hints[] = {
    {"hint1.png", "KNOCK HIM OUT",
     "You have 4 actions a round. Tap ATTACK, pick a punch and aim at the HEAD to take his health."},
    {"hint2.png", "WATCH THE CROSSES",
     "A crossed-out move needs more stamina than you have, or you have used it up for now."},
    {"hint3.png", "GO TO THE BODY",
     "Body punches take his stamina. His big punches need all of it: one body shot stops them."},
    {"hint4.png", "BREAK HIS DEFENCE",
     "His defends need lots of stamina. Wear it down with body punches, then go for the head."},
    {"hint5.png", "DEFEND!",
     "His first punch can knock you out. Tap DEFEND, pick BLOCK, then the arrow by that punch."},
};

void hint(cairo_t* cr, const Hint& h) {
    const auto& s = entry(h.image);
    noticeCard(cr, s.width, s.height, gold);
    text(cr, std::string(h.title), s.width / 2.0, 19, 17, red);
    // The OK button covers the card from 75 units down; the words stay above it.
    paragraph(cr, std::string(h.body), s.width / 2.0, 39, s.width - 30, 10.5, 13.5, ink);
}

}  // namespace

void writeMatchArt(AssetWriter& out) {
    std::uint32_t seed = 11;
    for (const RingLook& look : rings) {
        draw(out, look.image, [&look, seed](cairo_t* cr) { ring(cr, look, seed); });
        seed += 7;
    }
    const auto& top = entry("sprites/papertop.jpg");
    draw(out, top.name, [&top](cairo_t* cr) { paperStrip(cr, top.width, top.height, true, 3); });
    const auto& bottom = entry("sprites/paperbottom.jpg");
    draw(out, bottom.name, [&bottom](cairo_t* cr) { paperStrip(cr, bottom.width, bottom.height, false, 5); });

    draw(out, "iconcross.png", iconCross);
    draw(out, "greyedicon.png", [](cairo_t* cr) { greyed(cr, iconSize, iconSize); });
    draw(out, "greyedlabel.png", [](cairo_t* cr) { greyed(cr, labelWidth, labelHeight); });
    draw(out, "leftbutton.png", [](cairo_t* cr) { rowButton(cr, false); });
    draw(out, "leftbuttonpressed.png", [](cairo_t* cr) { rowButton(cr, true); });
    draw(out, "rightarrow.png", [](cairo_t* cr) { defendArrow(cr, false); });
    draw(out, "rightarrowpressed.png", [](cairo_t* cr) { defendArrow(cr, true); });

    for (int round = 1; round <= 9; ++round) {
        draw(out, "round" + std::to_string(round) + ".png", [round](cairo_t* cr) { roundBanner(cr, round); });
    }
    draw(out, "enemyturn.png", enemyTurnBanner);

    draw(out, "youwintext.png", [](cairo_t* cr) { resultText(cr, "youwintext.png", "YOU WIN BY KO!", 26, gold); });
    draw(out, "youlosetext.png",
         [](cairo_t* cr) { resultText(cr, "youlosetext.png", "KNOCKED OUT!", 20, white); });
    draw(out, "youlosebypoints.png",
         [](cairo_t* cr) { resultText(cr, "youlosebypoints.png", "YOU LOSE ON POINTS", 17, white); });
    draw(out, "tryagaintext.png",
         [](cairo_t* cr) { resultText(cr, "tryagaintext.png", "TRY AGAIN?", 14, lighter(gold, 0.4)); });
    draw(out, "okbutton.png", [](cairo_t* cr) { okButton(cr, false); });
    draw(out, "okbuttonpressed.png", [](cairo_t* cr) { okButton(cr, true); });

    for (const BeltLook& look : belts) {
        draw(out, look.image, [&look](cairo_t* cr) { belt(cr, look); });
    }
    draw(out, "newmovemenu.png", newMoveMenu);
    for (const Notice& n : notices) {
        draw(out, n.image, [&n](cairo_t* cr) { notice(cr, n); });
    }
    for (const Hint& h : hints) {
        draw(out, h.image, [&h](cairo_t* cr) { hint(cr, h); });
    }
    requireWritten(out, catalog::matchArt);
}

}  // namespace assetgen
