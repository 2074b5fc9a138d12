// The installed web app's icons: the player's portrait on the championship's red, with a gold
// ring. "icon-192.png" and "icon-512.png" are rounded squares; "icon-maskable-512.png" fills
// the whole square and keeps the portrait inside the middle circle of 80% of its width, the
// part every launcher's mask leaves.

#include "Generators.h"
#include "OpponentProfiles.h"
#include "art_common.h"
#include "art_faces.h"

#include <string>

namespace assetgen {

namespace {

using namespace style;
using namespace art;

constexpr double side = 512;  // painted in these units, scaled to each icon's size

// The ring and the portrait in a circle of `radius` at the middle of the square.
void medal(cairo_t* cr, double radius) {
    const double c = side / 2;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, radius, 0, 2 * pi);
    cairo_pattern_t* back = cairo_pattern_create_radial(c, c * 0.85, radius * 0.1, c, c, radius);
    const Color glow = lighter(opponents::playerLook.trunks, 0.5);
    const Color edge = darker(opponents::playerLook.trunks, 0.3);
    cairo_pattern_add_color_stop_rgb(back, 0, glow.r, glow.g, glow.b);
    cairo_pattern_add_color_stop_rgb(back, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, back);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(back);
    cairo_save(cr);
    cairo_clip(cr);
    fighterBust(cr, opponents::playerLook, opponents::playerProfile, c, c - radius * 0.12, radius * 0.95, 1, true);
    glove(cr, c - radius * 0.5, c + radius * 0.62, radius * 0.62, -pi / 2 + 0.25, opponents::playerLook.gloves);
    glove(cr, c + radius * 0.5, c + radius * 0.62, radius * 0.62, -pi / 2 + 0.25, opponents::playerLook.gloves);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, radius - radius * 0.05, 0, 2 * pi);
    setColor(cr, gold);
    cairo_set_line_width(cr, radius * 0.1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, radius, 0, 2 * pi);
    setColor(cr, ink);
    cairo_set_line_width(cr, radius * 0.025);
    cairo_stroke(cr);
}

void redGround(cairo_t* cr) {
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, side);
    const Color top = lighter(red, 0.1);
    cairo_pattern_add_color_stop_rgb(ground, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(ground, 1, darkRed.r, darkRed.g, darkRed.b);
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    cairo_pattern_destroy(ground);
}

void roundedIcon(cairo_t* cr) {
    roundedRect(cr, 8, 8, side - 16, side - 16, side * 0.18);
    redGround(cr);
    medal(cr, side * 0.4);
}

void maskableIcon(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, side, side);
    redGround(cr);
    medal(cr, side * 0.36);
}

void iconAt(AssetWriter& out, const std::string& name, int pixels, void (*paint)(cairo_t*)) {
    out.png(name, pixels, pixels, [pixels, paint](cairo_t* cr) {
        cairo_scale(cr, pixels / side, pixels / side);
        paint(cr);
    }, false);
}

}  // namespace

void writeAppIcons(AssetWriter& out) {
    iconAt(out, "icon-192.png", 192, roundedIcon);
    iconAt(out, "icon-512.png", 512, roundedIcon);
    iconAt(out, "icon-maskable-512.png", 512, maskableIcon);
}

}  // namespace assetgen
