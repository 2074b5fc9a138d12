// The effect sheets of the match: damage stars and plus stars that float away from a number
// with the amount on them, and the defended markers laid over a row's label.

#include "Generators.h"
#include "SheetPainting.h"
#include "Style.h"
#include "art_common.h"
#include "atlases/Atlases.h"

#include <string>

namespace assetgen {

namespace {

using style::Color;

// The amount is the two digits at the end of the frame name.
int amountOf(const std::string& name) { return std::stoi(name.substr(name.size() - 2)); }

void amountStar(cairo_t* cr, double w, double h, const Color& face, const std::string& label) {
    const double cx = w / 2;
    const double cy = h / 2 + 1;
    style::star(cr, cx, cy + 0.8, w * 0.5 - 1, w * 0.3, style::darker(face, 0.35));  // a lip below
    style::star(cr, cx, cy - 0.4, w * 0.5 - 1.5, w * 0.3, face);
    const double size = label.size() > 2 ? 11.5 : 13.5;
    art::outlinedText(cr, label, cx, cy + 0.5, size, style::white, style::ink, 2.6);
}

// A blue tag with a shield and the amount the defend takes off the attack. It lies over the
// row's label, which is a little smaller: the tag's plate is opaque and reaches past the
// label on every side, corners included, so nothing of the label shows through and the
// amount reads on a plain ground.
void defendedMarker(cairo_t* cr, double w, double h, int amount) {
    style::panel(cr, 0, 0, w, h, style::darkBlue, 7, 2);
    art::shield(cr, 22, h / 2, 26, style::blue);
    style::text(cr, "DEFENDED", 40, h / 2 - 9, 9, style::lighter(style::blue, 0.55), style::Align::Left);
    art::outlinedText(cr, std::string(1, '-').append(std::to_string(amount)), 40, h / 2 + 7, 17, style::gold, style::ink, 3,
                      style::Align::Left);
}

}  // namespace

void writeEffectSheets(AssetWriter& out) {
    sheets::writeSheet(out, "damagestars.png", atlases::atlas("damagestars"),
                       [](cairo_t* cr, const std::string& name, double w, double h) {
                           amountStar(cr, w, h, style::red, std::to_string(amountOf(name)));
                       }, true);
    sheets::writeSheet(out, "plusstars.png", atlases::atlas("plusstars"),
                       [](cairo_t* cr, const std::string& name, double w, double h) {
                           amountStar(cr, w, h, style::green, std::string(1, '+').append(std::to_string(amountOf(name))));
                       }, true);
    sheets::writeSheet(out, "defended.png", atlases::atlas("defended"),
                       [](cairo_t* cr, const std::string& name, double w, double h) {
                           defendedMarker(cr, w, h, amountOf(name));
                       }, true);
}

}  // namespace assetgen
