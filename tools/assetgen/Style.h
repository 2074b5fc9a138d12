#pragma once
// One look for the whole game: palette, font and the few shapes every picture is made of.

#include <cairo.h>

#include <string>

namespace assetgen::style {

struct Color {
    double r, g, b, a = 1.0;
};

// The palette. Every picture draws from these.
inline constexpr Color ink{0.10, 0.11, 0.16};        // outlines and dark text
inline constexpr Color paper{0.96, 0.93, 0.86};      // light backgrounds
inline constexpr Color red{0.82, 0.16, 0.18};        // danger, attacks, crosses
inline constexpr Color darkRed{0.55, 0.08, 0.10};
inline constexpr Color blue{0.16, 0.38, 0.78};       // banners, defends
inline constexpr Color darkBlue{0.08, 0.20, 0.48};
inline constexpr Color gold{0.98, 0.76, 0.18};       // stars, belts, highlights
inline constexpr Color green{0.20, 0.66, 0.32};      // health, OK, plus
inline constexpr Color orange{0.95, 0.52, 0.14};     // stamina, specials
inline constexpr Color grey{0.55, 0.56, 0.60};       // disabled, greyed looks
inline constexpr Color white{1.0, 1.0, 1.0};

enum class Align { Left, Center, Right };

// The same hue, darker (amount 0..1 towards black) or lighter (towards white); alpha kept.
Color darker(const Color& c, double amount);
Color lighter(const Color& c, double amount);

void setColor(cairo_t* cr, const Color& c);
// Selects the game's font (bold or regular) at a size, rendered the same on every machine.
void useFont(cairo_t* cr, double size, bool bold = true);
void fill(cairo_t* cr, const Color& c);  // fills the whole surface
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Filled rounded panel with an ink outline of `line` width.
void panel(cairo_t* cr, double x, double y, double w, double h, const Color& face, double radius = 6, double line = 2);
// Bold sans-serif text; (x, y) is the anchor point on the baseline's vertical centre.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, const Color& c,
          Align align = Align::Center, bool bold = true);
// Text that shrinks until it fits maxWidth.
void fittedText(cairo_t* cr, const std::string& s, double x, double y, double size, double maxWidth,
                const Color& c, Align align = Align::Center);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, const Color& face);
// A push button face: `pressed` draws the darker, sunk look.
void button(cairo_t* cr, double w, double h, const Color& face, const std::string& label, bool pressed);

}  // namespace assetgen::style
