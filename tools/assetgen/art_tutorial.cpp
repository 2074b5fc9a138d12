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
#include "art_common.h"
#include "art_moves.h"

#include <string>
#include <string_view>

namespace assetgen {

namespace {

using namespace style;
using namespace art;

struct Page {
    std::string_view image;
    std::string_view title;
    std::string_view body;
    enum class Picture { none, gloves, heart, bolt, actions, upLeft, icon, label, target, upRight } picture;
};

constexpr Page pages[] = {
    {"tut1.png", "WELCOME TO THE RING!",
     "Knock your opponent out to win the bout. If he is still standing after round 9, you lose on points.",
     Page::Picture::gloves},
    {"tut2.png", "HEALTH",
     "Your health is at the bottom of the screen, your opponent's at the top. Punches to the head take it "
     "away. At 0 health a fighter is knocked out.",
     Page::Picture::heart},
    {"tut3.png", "STAMINA",
     "Next to health is stamina. Punches to the body take it away. Your own moves never use it up.",
     Page::Picture::bolt},
    {"tut4.png", "STAMINA OPENS MOVES",
     "Every move needs a certain stamina. Wear your opponent's stamina down and his strongest moves are out "
     "of reach. The same goes for you!",
     Page::Picture::none},
    {"tut5.png", "YOUR TURN",
     "You have 4 actions a round: spend them on ATTACK, DEFEND and SPECIAL moves. Then your opponent takes "
     "his turn. Pause at any time with the button at the top right.",
     Page::Picture::actions},
    {"tut6.png", "MOVE ICONS",
     "The icon at the top left is a move: a body punch that takes 3 stamina. The small dark number is the "
     "stamina needed to throw it.",
     Page::Picture::icon},
    {"tut7.png", "MOVE LABELS",
     "Beside each of your icons, a label tells the move's damage, the stamina it needs and how often you "
     "may use it.",
     Page::Picture::label},
    {"tut8.png", "CROSSED OUT",
     "A cross means the move can't be used now: there is not enough stamina for it, or it is used up for "
     "this round or this match.",
     Page::Picture::upLeft},
    {"tut9.png", "ATTACK",
     "Tap ATTACK, pick a punch, then aim it: the HEAD takes your opponent's health, the BODY his stamina.",
     Page::Picture::target},
    {"tut10.png", "YOUR OPPONENT",
     "On the right are his moves. In his turn he plays them in order, one every 3 seconds. Each icon shows "
     "its damage.",
     Page::Picture::upRight},
    {"tut11.png", "DEFEND AND SPECIALS",
     "DEFEND: pick a block, then tap the arrow by his punch to soften it. Each SPECIAL helps once a match.",
     Page::Picture::none},
};

constexpr int pageCount = static_cast<int>(std::size(pages));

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

void page(cairo_t* cr, const Page& p, int number) {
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
    const std::string title(p.title);
    text(cr, title, w / 2, titleY, fittedSize(cr, title, small ? 15 : 17, w - 40), red);
    const double bodySize = small ? 9.6 : 10.8;
    const double lineHeight = small ? 12.2 : 14;
    paragraph(cr, std::string(p.body), w / 2, titleY + (small ? 18 : 23), w - 34, bodySize, lineHeight, ink);

    const double pictureY = h - 46;
    switch (p.picture) {
        case Page::Picture::none:
            break;
        case Page::Picture::heart:
            heart(cr, w / 2, pictureY, 26, red);
            break;
        case Page::Picture::bolt:
            bolt(cr, w / 2, pictureY, 30, orange);
            break;
        case Page::Picture::actions:
            for (int i = 0; i < 4; ++i) {
                glove(cr, w / 2 + (i - 1.5) * 30, pictureY, 24, -0.3, red);
            }
            break;
        case Page::Picture::upLeft:
            // Points out of the page at the move shown above it on the left.
            arrow(cr, 40, 34, 12, 10, 4, gold);
            break;
        case Page::Picture::icon: {
            // The same icon, larger, with what its two numbers mean.
            arrow(cr, 40, 34, 12, 10, 4, gold);
            const double scale = 1.5;
            const double x = w / 2 - iconSize * scale / 2 - 16;
            const double y = h - 86;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            paintOpponentSlotIcon(cr, "02c.png");
            cairo_restore(cr);
            text(cr, "DAMAGE", x - 34, y + 43, 8.5, darker(orange, 0.3), Align::Right);
            arrow(cr, x - 30, y + 43, x + 16, y + 43, 1.6, darker(orange, 0.3));
            text(cr, "STAMINA NEEDED", x + iconSize * scale + 26, y + 10, 8.5, ink, Align::Left);
            arrow(cr, x + iconSize * scale + 22, y + 10, x + iconSize * scale - 4, y + 10, 1.6, ink);
            break;
        }
        case Page::Picture::upRight:
            arrow(cr, w - 36, 25, w - 11, 6, 4, gold);
            break;
        case Page::Picture::gloves:
            glovesPicture(cr, w / 2, pictureY);
            break;
        case Page::Picture::target:
            targetPicture(cr, w / 2 - 20, pictureY);
            break;
        case Page::Picture::label:
            cairo_save(cr);
            cairo_translate(cr, w / 2 - labelWidth / 2.0, pictureY - labelHeight / 2.0);
            paintPlayerMoveLabel(cr, "atkLabel2.png");
            cairo_restore(cr);
            break;
    }

    // Footer: where the reader is, and what a tap does.
    const std::string footer = number == pageCount ? "TAP TO FIGHT!" : "TAP TO CONTINUE";
    text(cr, footer, w / 2, h - 16, 8.5, number == pageCount ? red : darker(grey, 0.1));
    text(cr, std::to_string(number) + "/" + std::to_string(pageCount), w - 16, h - 16, 8, grey, Align::Right);
}

}  // namespace

void writeTutorialArt(AssetWriter& out) {
    int number = 1;
    for (const Page& p : pages) {
        const catalog::ImageSpec& entry = catalog::specOf(catalog::tutorialArt, p.image);
        out.png(std::string(p.image), entry.width, entry.height, [&p, number](cairo_t* cr) { page(cr, p, number); });
        ++number;
    }
    // The page button lies, all but invisible, over the whole screen and takes every tap.
    const catalog::ImageSpec& button = catalog::specOf(catalog::tutorialArt, "bigbutton.png");
    out.png(std::string(button.name), button.width, button.height, [](cairo_t* cr) { fill(cr, white); });
    requireWritten(out, catalog::tutorialArt);
}

}  // namespace assetgen
