// The tutorial's eleven pages and its page button.
//
// The tutorial is a still mock of the match screen with one page over it at a time, every
// page centred 30 units above the content centre. Each page explains what the mock shows at
// that step: the health rows first, then stamina, the move buttons and actions, a move's
// icon (top left, at the first row), the crossed-out icon, the opponent's first two slots
// (top right, rows 1 and 2). Pages stay clear of what they explain: the short last pages
// leave the opponent's two rows free. Each tap anywhere turns the page.

#include "ArtCatalog.h"
#include "Generators.h"
#include "TutorialPages.h"
#include "art_common.h"
#include "art_moves.h"

#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

using namespace style;
using namespace art;

using tutorial::Page;
using tutorial::Picture;

void glovesPicture(cairo_t* cr, double cx, double cy) {
    glove(cr, cx - 24, cy, 40, -0.25, red);
    glove(cr, cx + 24, cy, 40, pi + 0.25, blue);
    star(cr, cx, cy - 8, 9, 4, gold);
}

// A head and a body with their two aiming marks.
void targetPicture(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    setColor(cr, Color{0.93, 0.75, 0.60});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 14, 9, 0, 2 * pi);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, cx - 14, cy - 3, 28, 22, 7);
    setColor(cr, Color{0.93, 0.75, 0.60});
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_stroke(cr);
    cairo_restore(cr);
    badge(cr, cx + 30, cy - 14, 7, red, "", white);
    badge(cr, cx + 30, cy + 8, 7, orange, "", white);
    arrow(cr, cx + 22, cy - 14, cx + 11, cy - 14, 2.5, red);
    arrow(cr, cx + 22, cy + 8, cx + 15, cy + 8, 2.5, orange);
    text(cr, "HEAD", cx + 42, cy - 14, 8, red, Align::Left);
    text(cr, "BODY", cx + 42, cy + 8, 8, darker(orange, 0.2), Align::Left);
}

// How far down a page's words may reach: above its picture, which is centred 46 units above
// the bottom (the icon page's larger one starts 86 above it), or above the footer.
double wordsEnd(Picture picture, double h) {
    switch (picture) {
        case Picture::none:
        case Picture::upLeft:
        case Picture::upRight:
            return h - 26;
        case Picture::icon:
            return h - 88;
        case Picture::heart:
        case Picture::bolt:
        case Picture::actions:
            return h - 62;
        case Picture::gloves:
        case Picture::target:
        case Picture::label:
            return h - 70;
    }
    return h - 70;
}

void page(cairo_t* cr, const Page& p, int number, int pageCount) {
    const catalog::ImageSpec& entry = catalog::specOf(catalog::tutorialArt, p.image);
    const double w = entry.width;
    const double h = entry.height;
    const bool small = h < 150;
    raisedPanel(cr, 1, 1, w - 2, h - 2, cream, 12, 2);
    cairo_save(cr);
    roundedRect(cr, 5, 5, w - 10, h - 13, 9);
    setColor(cr, blue);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);

    const double titleY = small ? 17 : 22;
    const std::string& title = p.title;
    text(cr, title, w / 2, titleY, fittedSize(cr, title, small ? 15 : 17, w - 40), red);
    const double bodySize = small ? 9.6 : 10.8;
    const double lineHeight = small ? 12.2 : 14;
    const double lastLine = paragraph(cr, p.body, w / 2, titleY + (small ? 18 : 23), w - 34, bodySize, lineHeight, ink);
    // The last line reaches about 0.6 of its size below its middle, descenders included.
    if (lastLine + bodySize * 0.6 > wordsEnd(p.picture, h)) {
        throw std::logic_error(std::string(p.image) + ": the words run into the picture or the footer (last line at " +
                               std::to_string(lastLine) + ")");
    }

    const double pictureY = h - 46;
    switch (p.picture) {
        case Picture::none:
            break;
        case Picture::heart:
            heart(cr, w / 2, pictureY, 26, red);
            break;
        case Picture::bolt:
            bolt(cr, w / 2, pictureY, 30, orange);
            break;
        case Picture::actions:
            for (int i = 0; i < 4; ++i) {
                glove(cr, w / 2 + (i - 1.5) * 30, pictureY, 24, -0.3, red);
            }
            break;
        case Picture::upLeft:
            // Points out of the page at the move shown above it on the left.
            arrow(cr, 40, 34, 12, 10, 4, gold);
            break;
        case Picture::icon: {
            // The same icon, larger, with what its two numbers mean.
            arrow(cr, 40, 34, 12, 10, 4, gold);
            const double scale = 1.5;
            const double x = w / 2 - iconSize * scale / 2 - 16;
            const double y = h - 86;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            paintOpponentSlotIcon(cr, tutorial::mockMove.icon);
            cairo_restore(cr);
            text(cr, "DAMAGE", x - 34, y + 43, 8.5, darker(orange, 0.3), Align::Right);
            arrow(cr, x - 30, y + 43, x + 16, y + 43, 1.6, darker(orange, 0.3));
            text(cr, "STAMINA NEEDED", x + iconSize * scale + 26, y + 10, 8.5, ink, Align::Left);
            arrow(cr, x + iconSize * scale + 22, y + 10, x + iconSize * scale - 4, y + 10, 1.6, ink);
            break;
        }
        case Picture::upRight:
            arrow(cr, w - 36, 25, w - 11, 6, 4, gold);
            break;
        case Picture::gloves:
            glovesPicture(cr, w / 2, pictureY);
            break;
        case Picture::target:
            targetPicture(cr, w / 2 - 20, pictureY);
            break;
        case Picture::label: {
            // A row as the match lays it out: the mock's icon, and a label telling its numbers in
            // the colour of a stamina attack, like the icon's ring.
            const tutorial::ExampleLabel example = tutorial::exampleLabel();
            const double gap = 6;
            const double left = w / 2 - (iconSize + gap + labelWidth) / 2.0;
            cairo_save(cr);
            cairo_translate(cr, left, pictureY - iconSize / 2.0);
            paintOpponentSlotIcon(cr, tutorial::mockMove.icon);
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, left + iconSize + gap, pictureY - labelHeight / 2.0);
            labelCard(cr, orange, white, example.name, {example.line}, darker(orange, 0.45));
            cairo_restore(cr);
            break;
        }
    }

    // Footer: where the reader is, and what a tap does.
    const std::string footer = number == pageCount ? "TAP TO FIGHT!" : "TAP TO CONTINUE";
    text(cr, footer, w / 2, h - 16, 8.5, number == pageCount ? red : darker(grey, 0.1));
    text(cr, std::to_string(number) + "/" + std::to_string(pageCount), w - 16, h - 16, 8, grey, Align::Right);
}

}  // namespace

void writeTutorialArt(AssetWriter& out) {
    const auto pages = tutorial::pages();
    const int pageCount = static_cast<int>(pages.size());
    int number = 1;
    for (const Page& p : pages) {
        const catalog::ImageSpec& entry = catalog::specOf(catalog::tutorialArt, p.image);
        out.png(std::string(p.image), entry.width, entry.height,
                [&p, number, pageCount](cairo_t* cr) { page(cr, p, number, pageCount); });
        ++number;
    }
    // The page button lies, all but invisible, over the whole screen and takes every tap.
    const catalog::ImageSpec& button = catalog::specOf(catalog::tutorialArt, "bigbutton.png");
    out.png(std::string(button.name), button.width, button.height, [](cairo_t* cr) { fill(cr, white); });
    requireWritten(out, catalog::tutorialArt);
}

}  // namespace assetgen
