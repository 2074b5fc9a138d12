// The play area: every object at its place from the screen's edges and the content
// centre, on the 320 by 480 content area and on a wider screen; the numbers at entry.

#include <algorithm>

#include "MatchTestHelpers.h"

namespace boxing::testing {
namespace {

// Places the match screen's objects are expected at, with tests that compare them against the
// running screen at two widths and then check what is shown at entry and which objects are drawn
// over others. Each row gives a position on the 320 by 480 content area and the side it is tied
// to. expectPlaces looks the object up by name and shifts the expected x by that side, so one
// table serves both screen widths. Every test builds its own MatchHarness and enters a bout before
// it reads any object.
struct Place {
    const char* name;
    double x;  // from the content area's own 320 by 480: L = 0, T = 0, R = 320, B = 480
    double y;
    // Decides how x follows a wider screen; y has no such anchor and is compared unshifted.
    enum class From { Left, Centre, Right } from;
};

constexpr Place::From Left = Place::From::Left;
constexpr Place::From Centre = Place::From::Centre;
constexpr Place::From Right = Place::From::Right;

// Numbered rows are sampled, one row for each kind of object. Row k lies at y = 93 + 42 * (k - 1),
// so row 1 is at 93, row 4 at 219 and row 6 at 303, on both the enemy and the player side.
const Place places[] = {
    {"topPaperBackground", 160, -69, Centre},  {"bottomPaperBackground", 160, 450, Centre},
    {"starBanner", 320 - 355, 54, Right},      {"blueBanner", 160, 330, Centre},
    {"playerHealthLabel", 50, 415, Left},      {"playerHealthStar", 87, 415, Left},
    {"playerHealthText", 87, 415, Left},       {"playerStaminaLabel", 155, 415, Centre},
    {"playerStaminaText", 192, 415, Centre},   {"playerActionsLabel", 260, 415, Right},
    {"playerActionsText", 297, 415, Right},    {"enemyHealthText", 87, 20, Left},
    {"enemyStaminaText", 192, 20, Centre},     {"attackButton", 60, 364, Left},
    {"attackButtonGrey", 60, 364, Left},       {"defendButton", 160, 364, Centre},
    {"specialButton", 260, 364, Right},        {"targetBackground", 160, 200, Centre},
    {"bodyShotText", 154, 300, Centre},        {"headShotText", 150, 100, Centre},
    {"headButton", 160, 150, Centre},          {"bodyButton", 160, 234, Centre},
    {"targetCrossButton", 245, 90, Centre},    {"enemyIcons1", 297, 93, Right},
    {"enemyCrosses2", 297, 135, Right},        {"enemyGreyedIcons3", 297, 177, Right},
    {"enemyLabels4", 216, 219, Right},         {"enemyGreyedLabels5", 216, 261, Right},
    {"enemyRowArrows6", 222, 303, Right},      {"playerAttackIcons1", 23, 93, Left},
    {"playerCrosses2", 23, 135, Left},         {"playerRowButtons3", 98, 177, Left},
    {"playerDefendLabels4", 104, 219, Left},   {"playerSpecialLabels6", 104, 303, Left},
    {"playerSpecialIcons5", 23, 261, Left},
};

// shiftX is the width of extra screen on each side of the content area. The ASSERT inside returns
// from this helper only, so a name that isn't found ends the comparison of the places after it.
void expectPlaces(MatchHarness& h, double shiftX)
{
    for (const Place& p : places) {
        auto object = h.driver().find(p.name);
        ASSERT_NE(object, nullptr) << p.name;
        // With shiftX 32 the attack button's 60 becomes 28, the special button's 260 becomes 292,
        // and the defend button stays at 160.
        const double dx = p.from == Left ? -shiftX : (p.from == Right ? shiftX : 0);
        EXPECT_DOUBLE_EQ(object->x, p.x + dx) << p.name;
        EXPECT_DOUBLE_EQ(object->y, p.y) << p.name;
    }
}

TEST(MatchLayout, ObjectsLieAtTheirPlacesOnTheContentArea)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    expectPlaces(h, 0);
}

TEST(MatchLayout, OnAWiderScreenTheColumnsMoveApartWithTheEdges)
{
    MatchHarness::Settings wide;
    // 384 is 320 + 2 * 32, which is where the 32 passed to expectPlaces comes from.
    wide.windowWidth = 384;  // 32 units of screen on each side of the content area, as far as the ring reaches
    MatchHarness h(wide);
    // Confirms the left edge really lies at -32 before any place is judged by that shift.
    ASSERT_EQ(h.engine().viewport().screenOriginX(), -32);
    ASSERT_TRUE(h.enter(1));
    expectPlaces(h, 32);
}

TEST(MatchLayout, AtEntryOnlyThePlayAreasFixedPartsShowWithTheBoutsNumbers)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(7));
    EXPECT_EQ(h.text("playerHealthText"), "15");
    EXPECT_EQ(h.text("playerStaminaText"), "10");
    EXPECT_EQ(h.text("playerActionsText"), "4");
    EXPECT_EQ(h.text("enemyHealthText"), "16");
    EXPECT_EQ(h.text("enemyStaminaText"), "8");
    EXPECT_EQ(h.driver().findAs<engine::Text>("playerHealthText")->fontSize(), 17);
    for (const char* name : {"attackButton", "defendButton", "specialButton", "topPaperBackground",
                             "bottomPaperBackground", "starBanner", "blueBanner", "pauseButton"}) {
        EXPECT_TRUE(h.shown(name)) << name;
    }
    // Rows of these kinds must exist but stay hidden at entry; looking up row 6 as well shows that
    // the empty result comes from hiding, not from absent objects.
    for (const char* base : {"enemyIcons", "enemyLabels", "enemyCrosses", "enemyRowArrows", "enemyGreyedIcons",
                             "enemyGreyedLabels", "playerAttackIcons", "playerAttackLabels", "playerDefendIcons",
                             "playerSpecialLabels", "playerCrosses", "playerRowButtons"}) {
        EXPECT_TRUE(h.shownRows(base).empty()) << base;
        // All six are built, whatever the bout's counts.
        EXPECT_NE(h.driver().find(std::string(base) + "6"), nullptr) << base;
    }
    // The target's buttons wait for an attack row to be picked, and a grey button for another
    // action's list to open.
    EXPECT_FALSE(h.shown("headButton"));
    EXPECT_FALSE(h.shown("attackButtonGrey"));
    // The bout's own images, hidden rows included.
    EXPECT_TRUE(std::count(h.driver().platform().loadedFiles().begin(), h.driver().platform().loadedFiles().end(),
                           "07c.png") == 1);
}

TEST(MatchLayout, DrawingOrderKeepsTheOverlaysAbove)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    const auto& children = h.match()->scene.view().children();
    // Gives the index of the first direct child with that name, without descending into groups. A
    // later child is drawn over an earlier one, so a smaller index means further back.
    auto position = [&](const std::string& name) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i]->name == name) return static_cast<long>(i);
        }
        return -1L;
    };
    EXPECT_LT(position("attackButton"), position("attackButtonGrey"));
    EXPECT_LT(position("enemyIcons1"), position("enemyCrosses1"));
    // Together with the next check this fixes a chain for the row: labels, then arrows, then
    // greyed labels on top.
    EXPECT_LT(position("enemyRowArrows1"), position("enemyGreyedLabels1"));
    EXPECT_LT(position("enemyLabels1"), position("enemyRowArrows1"));
    EXPECT_LT(position("playerRowButtons1"), position("playerAttackLabels1"));
    EXPECT_LT(position("pauseButton"), position("enemyGreyedLabels1"));
    // Compares the last greyed label with the first greyed icon, since the two kinds are layered
    // as whole sets rather than row by row.
    EXPECT_LT(position("enemyGreyedLabels6"), position("enemyGreyedIcons1"));
    EXPECT_LT(position("enemySprite"), position("topPaperBackground"));
}

}  // namespace
}  // namespace boxing::testing
