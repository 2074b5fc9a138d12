#pragma once
// Drawing pieces shared by the single images of the game (move art, match art, menus,
// tutorial): pictograms, cards, tiles, ribbons, outlined and wrapped text, paper grain.
// Everything builds on the palette and shapes of Style.h so the pictures look of a piece.

#include "ArtCatalog.h"
#include "AssetWriter.h"
#include "Style.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen::art {

using style::Align;
using style::Color;

inline constexpr double pi = 3.14159265358979323846;

// The match screen's row grid (see ArtCatalog.h).
using catalog::iconSize;
using catalog::labelHeight;
using catalog::labelWidth;
using catalog::rowButtonHeight;
using catalog::rowButtonWidth;

// Colours used with the palette: a soft shadow and the dark backdrop of the rings.
inline constexpr Color shadow{0.0, 0.0, 0.0, 0.28};
inline constexpr Color night{0.07, 0.08, 0.13};
inline constexpr Color cream{1.0, 0.98, 0.93};

// A small deterministic random source, so every run draws the same picture.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t next();
    double uniform(double lo, double hi);  // in [lo, hi)
    int whole(int lo, int hi);             // in [lo, hi]

private:
    std::uint32_t state_;
};

// --- text -----------------------------------------------------------------------------

using style::useFont;
double textWidth(cairo_t* cr, const std::string& s, double size, bool bold = true);
// The size at which `s` fits `maxWidth`, never above `size`.
double fittedSize(cairo_t* cr, const std::string& s, double size, double maxWidth, bool bold = true);
// Bold text with an outline drawn behind it; (x, y) as in style::text.
void outlinedText(cairo_t* cr, const std::string& s, double x, double y, double size, const Color& face,
                  const Color& outline, double outlineWidth, Align align = Align::Center);
// Splits `s` into lines no wider than maxWidth ('\n' forces a break).
std::vector<std::string> wrapLines(cairo_t* cr, const std::string& s, double size, double maxWidth, bool bold = true);
// Draws the wrapped lines, the first centred on y, each lineHeight below the last; returns the
// y of the last line.
double paragraph(cairo_t* cr, const std::string& s, double x, double y, double maxWidth, double size,
                 double lineHeight, const Color& c, Align align = Align::Center, bool bold = true);

// --- shapes ---------------------------------------------------------------------------

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A boxing glove seen from the side, `size` wide, its fist pointing along `angle`
// (0 = to the right).
void glove(cairo_t* cr, double cx, double cy, double size, double angle, const Color& face);
void heart(cairo_t* cr, double cx, double cy, double size, const Color& face);
void bolt(cairo_t* cr, double cx, double cy, double size, const Color& face);
void shield(cairo_t* cr, double cx, double cy, double size, const Color& face);
// A thick X with an ink rim.
void crossMark(cairo_t* cr, double cx, double cy, double size, const Color& face);
// A straight arrow with a filled head at (x2, y2).
void arrow(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Color& face);
// Motion lines behind a punch: `count` short strokes ending at (x, y), pointing along angle.
void speedLines(cairo_t* cr, double x, double y, double length, double angle, int count, double spacing,
                const Color& c);
// A round badge with a short text in it.
void badge(cairo_t* cr, double cx, double cy, double radius, const Color& face, const std::string& s,
           const Color& textColor);
// A banner ribbon with folded tails, filling x..x+w, y..y+h.
void ribbon(cairo_t* cr, double x, double y, double w, double h, const Color& face);
// A rounded panel with a drop shadow below it.
void raisedPanel(cairo_t* cr, double x, double y, double w, double h, const Color& face, double radius,
                 double line);
// Fine paper fibres and speckles over x..x+w, y..y+h.
void paperGrain(cairo_t* cr, double w, double h, std::uint32_t seed, double strength);
// A soft darkening towards the edges.
void vignette(cairo_t* cr, double w, double h, double strength);

// --- row cards ------------------------------------------------------------------------

// The square tile behind every move icon: a cream face in a ring of the move's colour.
void iconTile(cairo_t* cr, const Color& ring);
// A move label: a coloured band with the move's name over one or two lines that say what it
// does. `bandText` is the colour of the name.
void labelCard(cairo_t* cr, const Color& band, const Color& bandText, const std::string& name,
               const std::vector<std::string>& lines, const Color& lineColor);

// Throws unless the writer has written every image of the list: a catalog entry without a
// painter is a mistake to catch at build time.
template <std::size_t N>
void requireWritten(const AssetWriter& out, const std::array<catalog::ImageSpec, N>& list) {
    for (const catalog::ImageSpec& entry : list) {
        const auto& done = out.written();
        if (std::find(done.begin(), done.end(), entry.name) == done.end()) {
            throw std::logic_error("no painter for " + std::string(entry.name));
        }
    }
}

}  // namespace assetgen::art
