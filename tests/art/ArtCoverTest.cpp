// Nothing shows through a look or sticks out from under it: a held button stays on the
// footprint of its released look, a defended marker hides the label it lies on, and the
// buttons of the result, belt, notice and hint cards sit wholly on their card. Checked on the
// built pictures' pixels at both scales, placed as the game draws them (centred on their
// points, positions in content units from the content centre's x and the screen's top).

#include "ArtFiles.h"
#include "ArtPixels.h"

#include "atlases/Atlases.h"
#include "match/roster/BoutRoster.h"
#include "match/roster/FighterRecords.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace arttest {
namespace {

namespace catalog = assetgen::catalog;

constexpr int scales[] = {1, 2};
const std::string interfaceSheet = "sprites/uispritesheet.png";

Look uiFrame(const std::string& frame) { return Look::sheetFrame(interfaceSheet, "sprites.uispritesheet", frame); }

using boxing::testing::identifierFrom;

// The pixels of `under` that one pixel of a picture lying over it covers, when that pixel's
// top-left corner falls at (x, y) in `under`'s pixels (a half-pixel place covers two).
struct Covered {
    int least = 255;
    int most = 0;
};

Covered coveredBy(const Pixels& under, double x, double y) {
    Covered c;
    const int x0 = static_cast<int>(std::floor(x + 1e-9));
    const int y0 = static_cast<int>(std::floor(y + 1e-9));
    const int x1 = static_cast<int>(std::ceil(x + 1 - 1e-9));
    const int y1 = static_cast<int>(std::ceil(y + 1 - 1e-9));
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            c.least = std::min(c.least, under.alpha(i, j));
            c.most = std::max(c.most, under.alpha(i, j));
        }
    }
    return c;
}

// Counts the pixels of `over`, centred on `under`'s centre shifted by (dx, dy) content units,
// for which `bad` holds, and describes the first of them.
template <typename Bad>
int countBad(const Pixels& over, const Pixels& under, double dx, double dy, int scale, Bad bad, std::string& first) {
    const double offsetX = (under.width() - over.width()) / 2.0 + dx * scale;
    const double offsetY = (under.height() - over.height()) / 2.0 + dy * scale;
    int count = 0;
    for (int y = 0; y < over.height(); ++y) {
        for (int x = 0; x < over.width(); ++x) {
            const int a = over.alpha(x, y);
            const Covered c = coveredBy(under, x + offsetX, y + offsetY);
            if (bad(a, c) && count++ == 0) {
                std::ostringstream where;
                where << "pixel " << x << "," << y << " (alpha " << a << ") over alpha " << c.least << "-" << c.most;
                first = where.str();
            }
        }
    }
    return count;
}

// --- held buttons ----------------------------------------------------------------------

// Where a look stands: every pixel with any real trace of it, and whatever such pixels
// enclose (the see-through middle of a ring belongs to the ring's place on screen). A look
// shows where it is at least half opaque; the margin between the two absorbs the small
// differences of antialiasing along an edge the two looks share.
constexpr int trace = 16;
constexpr int shows = 128;

std::vector<bool> footprint(const Pixels& look) {
    const int w = look.width();
    const int h = look.height();
    std::vector<bool> outside(static_cast<std::size_t>(w * h), false);
    std::vector<std::pair<int, int>> open;
    auto reach = [&](int x, int y) {
        const auto at = static_cast<std::size_t>(y * w + x);
        if (!outside[at] && look.alpha(x, y) < trace) {
            outside[at] = true;
            open.emplace_back(x, y);
        }
    };
    for (int x = 0; x < w; ++x) {
        reach(x, 0);
        reach(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        reach(0, y);
        reach(w - 1, y);
    }
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (x > 0) reach(x - 1, y);
        if (x + 1 < w) reach(x + 1, y);
        if (y > 0) reach(x, y - 1);
        if (y + 1 < h) reach(x, y + 1);
    }
    std::vector<bool> inside(outside.size());
    std::transform(outside.begin(), outside.end(), inside.begin(), [](bool o) { return !o; });
    return inside;
}

struct ButtonPair {
    std::string name;
    Look released;
    Look pressed;
};

std::vector<ButtonPair> buttonPairs() {
    std::vector<ButtonPair> pairs;
    const atlases::SheetInfo& ui = atlases::atlas("sprites.uispritesheet");
    for (const std::string& name : ui.names()) {
        if (ui.frame(name + "pressed") != nullptr) {
            pairs.push_back({name, uiFrame(name), uiFrame(name + "pressed")});
        }
    }
    auto files = [&](const std::string& released, const std::string& pressed) {
        pairs.push_back({identifierFrom(released), Look::image(released), Look::image(pressed)});
    };
    files("leftbutton.png", "leftbuttonpressed.png");
    files("rightarrow.png", "rightarrowpressed.png");
    files("okbutton.png", "okbuttonpressed.png");
    files("backbutton.png", "backbuttonbig.png");
    for (const char* champ : {"localchamp", "nationalchamp", "worldchamp", "statsbutton"}) {
        files(std::string(champ) + ".png", std::string(champ) + "big.png");
    }
    for (int n = 1; n <= catalog::opponentCount; ++n) {
        files(catalog::miniHeadName(n), catalog::miniHeadPressedName(n));
    }
    return pairs;
}

void PrintTo(const ButtonPair& pair, std::ostream* os) { *os << pair.released.describe(); }

class HeldButton : public testing::TestWithParam<ButtonPair> {};

// The pressed look is shown centred where the released one was. Every pixel where it shows
// must lie on the released look's footprint, so a held button never grows over a neighbour
// that the released one left in view.
TEST_P(HeldButton, PressedLookStaysOnTheReleasedFootprint) {
    for (int scale : scales) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const Pixels released = decode(GetParam().released, scale);
        const Pixels pressed = decode(GetParam().pressed, scale);
        ASSERT_FALSE(released.empty() || pressed.empty());
        // The footprint as a picture: solid where the released look stands.
        const std::vector<bool> place = footprint(released);
        Pixels stands(released.width(), released.height());
        for (int y = 0; y < released.height(); ++y) {
            for (int x = 0; x < released.width(); ++x) {
                stands.setAlpha(x, y, place[static_cast<std::size_t>(y * released.width() + x)] ? 255 : 0);
            }
        }
        std::string first;
        const int outside = countBad(
            pressed, stands, 0, 0, scale, [](int a, const Covered& c) { return a >= shows && c.most == 0; }, first);
        EXPECT_EQ(outside, 0) << GetParam().pressed.describe() << " shows " << outside << " pixels off the place of "
                              << GetParam().released.describe() << "; first: " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPair, HeldButton, testing::ValuesIn(buttonPairs()),
                         [](const testing::TestParamInfo<ButtonPair>& pair) { return pair.param.name; });

// --- defended markers ------------------------------------------------------------------

// Every label a defended marker can lie on: the attack rows the player sees (the opponent's
// defends mark them) and the opponent's attack slots (the player's defends mark them).
std::vector<std::string> markedLabels() {
    std::set<std::string> labels;
    for (int bout = boxing::firstBout; bout <= boxing::lastBout; ++bout) {
        const boxing::FighterSetup s = boxing::setupForBout(bout);
        for (int r = 1; r <= s.playerStats.Attacks; ++r) {
            labels.insert(s.playerStats.attackLabel[r]);
        }
        for (int k = 1; k <= s.enemyStats.Actions; ++k) {
            if (s.enemyActionTypes[k] == boxing::slotKinds::enemyattack) {
                labels.insert(s.enemySpriteLabels.label[k]);
            }
        }
    }
    return {labels.begin(), labels.end()};
}

class MarkedLabel : public testing::TestWithParam<std::string> {};

// The marker is drawn fully opaque at the label's own centre; its plate must be solid over
// every pixel of the label, or the label's words show through and neither reads.
TEST_P(MarkedLabel, DefendedMarkerHidesTheLabelUnderIt) {
    const atlases::SheetInfo& defended = atlases::atlas("defended");
    for (int scale : scales) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const Pixels label = decode(Look::image(GetParam()), scale);
        ASSERT_FALSE(label.empty());
        for (const std::string& frame : defended.names()) {
            const Pixels marker = decode(Look::sheetFrame("defended.png", "defended", frame), scale);
            ASSERT_FALSE(marker.empty());
            ASSERT_GE(marker.width(), label.width()) << frame;
            ASSERT_GE(marker.height(), label.height()) << frame;
            // Here the label lies under the marker: look at each label pixel from above.
            std::string first;
            const int showing = countBad(
                label, marker, 0, 0, scale, [](int a, const Covered& c) { return a > 0 && c.least < 255; }, first);
            EXPECT_EQ(showing, 0) << frame << " lets " << showing << " pixels of the label through; first: " << first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMarkedLabel, MarkedLabel, testing::ValuesIn(markedLabels()),
                         [](const testing::TestParamInfo<std::string>& label) { return identifierFrom(label.param); });

// --- buttons on their cards ------------------------------------------------------------

struct CardButton {
    std::string name;
    Look card;
    double cardY;
    Look button;
    double buttonX;  // from the content centre
    double buttonY;  // from the screen's top edge, like cardY
};

std::vector<CardButton> cardButtons() {
    std::vector<CardButton> all;
    const Look ok = Look::image("okbutton.png");
    const Look okPressed = Look::image("okbuttonpressed.png");
    // The belt screen shows the belt card and OK only.
    for (const char* belt : {"localbelt.png", "nationalbelt.png", "worldbelt.png"}) {
        all.push_back({identifierFrom(belt) + "_ok", Look::image(belt), 170, ok, 0, 220});
        all.push_back({identifierFrom(belt) + "_okpressed", Look::image(belt), 170, okPressed, 0, 220});
    }
    // The win and loss screens: the small red panel with OK, or with Yes and No.
    const Look panel = uiFrame("smallredmenu");
    all.push_back({"win_ok", panel, 200, ok, 0, 220});
    for (const char* frame : {"yesbutton", "yesbuttonpressed"}) {
        all.push_back({std::string("loss_") + frame, panel, 200, uiFrame(frame), -40, 220});
    }
    for (const char* frame : {"nobutton", "nobuttonpressed"}) {
        all.push_back({std::string("loss_") + frame, panel, 200, uiFrame(frame), 40, 220});
    }
    all.push_back({"newmovemenu_ok", Look::image("newmovemenu.png"), 170, ok, 0, 190});
    for (int n = 1; n <= 5; ++n) {
        const std::string hint = "hint" + std::to_string(n) + ".png";
        all.push_back({identifierFrom(hint) + "_ok", Look::image(hint), 165, ok, 0, 190});
    }
    return all;
}

void PrintTo(const CardButton& c, std::ostream* os) { *os << c.button.describe() << " on " << c.card.describe(); }

class ButtonOnCard : public testing::TestWithParam<CardButton> {};

// Every visible pixel of the button lies over a solid pixel of its card: the button neither
// hangs over the card's edge nor lets the match show around it.
TEST_P(ButtonOnCard, ButtonSitsWhollyOnItsCard) {
    const CardButton& c = GetParam();
    for (int scale : scales) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const Pixels card = decode(c.card, scale);
        const Pixels button = decode(c.button, scale);
        ASSERT_FALSE(card.empty() || button.empty());
        std::string first;
        const int off = countBad(
            button, card, c.buttonX, c.buttonY - c.cardY, scale,
            [](int a, const Covered& under) { return a > 0 && under.least < 255; }, first);
        EXPECT_EQ(off, 0) << c.button.describe() << " has " << off << " pixels off " << c.card.describe()
                          << "; first: " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCard, ButtonOnCard, testing::ValuesIn(cardButtons()),
                         [](const testing::TestParamInfo<CardButton>& card) { return card.param.name; });

}  // namespace
}  // namespace arttest
