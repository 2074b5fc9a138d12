// The move lists: crosses and row buttons by stamina and use limits, the target, the
// arrows of a defend, and which list is open as the player moves between them.

#include "MatchTestHelpers.h"

namespace boxing::testing {
namespace {

using Rows = std::vector<int>;

TEST(MoveLists, AListShowsItsRowsEachWithARowButtonOrACross)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(7));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().playerStats.Stamina = 7;  // row 2 needs exactly 7, row 1 needs 10
    h.tap("attackButton");
    EXPECT_EQ(h.data().selectedActionType, "attack");
    EXPECT_TRUE(h.data().matchFlags.attackButtonActive);
    EXPECT_EQ(h.shownRows("playerAttackIcons"), (Rows{1, 2, 3, 4}));
    EXPECT_EQ(h.shownRows("playerAttackLabels"), (Rows{1, 2, 3, 4}));
    EXPECT_EQ(h.shownRows("playerRowButtons"), (Rows{2, 3, 4}));
    EXPECT_EQ(h.shownRows("playerCrosses"), Rows{1});
    // The opponent's labels give way to the list; its icons stay.
    EXPECT_TRUE(h.shownRows("enemyLabels").empty());
    EXPECT_EQ(h.shownRows("enemyIcons"), (Rows{1, 2, 3, 4, 5}));
    EXPECT_FALSE(h.shown("attackButtonGrey"));
    EXPECT_TRUE(h.shown("defendButtonGrey"));
    EXPECT_TRUE(h.shown("specialButtonGrey"));

    // Pressed again, it closes.
    h.tap("attackButton");
    EXPECT_FALSE(h.data().matchFlags.attackButtonActive);
    EXPECT_TRUE(h.shownRows("playerAttackIcons").empty());
    EXPECT_TRUE(h.shownRows("playerRowButtons").empty());
    EXPECT_EQ(h.shownRows("enemyLabels"), (Rows{1, 2, 3, 4, 5}));
    EXPECT_FALSE(h.shown("defendButtonGrey"));
    EXPECT_EQ(h.data().selectedActionType, "attack");  // kept after closing
}

TEST(MoveLists, UseLimitsCrossARowForTheRoundOrForTheMatch)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body");  // once per match
    h.attack(2, "body");  // once per round
    h.tap("attackButton");
    EXPECT_EQ(h.shownRows("playerCrosses"), (Rows{1, 2}));
    EXPECT_EQ(h.shownRows("playerRowButtons"), Rows{3});
    h.tap("playerRowButtons1");  // hidden: nothing happens
    EXPECT_FALSE(h.shown("headButton"));
    h.tap("attackButton");
    h.attack(3, "body");
    h.attack(3, "body");

    ASSERT_TRUE(h.waitForPlayerTurn());
    h.tap("attackButton");
    EXPECT_EQ(h.shownRows("playerCrosses"), Rows{1});
    EXPECT_EQ(h.shownRows("playerRowButtons"), (Rows{2, 3}));
}

TEST(MoveLists, TheTargetAndItsCross)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.tap("attackButton");
    h.tap("playerRowButtons3");
    EXPECT_EQ(h.data().selectedRow, 3);
    for (const char* name : {"targetBackground", "targetPicture", "bodyShotText", "headShotText", "headButton",
                             "bodyButton", "targetCrossButton"}) {
        EXPECT_TRUE(h.shown(name)) << name;
    }
    EXPECT_TRUE(h.shownRows("playerAttackIcons").empty());
    EXPECT_TRUE(h.shownRows("enemyIcons").empty());

    // Its cross goes back to the list, worked out afresh.
    h.tap("targetCrossButton");
    EXPECT_FALSE(h.shown("headButton"));
    EXPECT_TRUE(h.data().matchFlags.attackButtonActive);
    EXPECT_EQ(h.shownRows("playerRowButtons"), (Rows{1, 2, 3}));

    // The defend button in place of the target opens the defend list.
    h.tap("playerRowButtons3");
    h.tap("defendButton");
    EXPECT_FALSE(h.shown("headButton"));
    EXPECT_FALSE(h.data().matchFlags.attackButtonActive);
    EXPECT_TRUE(h.data().matchFlags.defendButtonActive);
    EXPECT_EQ(h.shownRows("playerDefendLabels"), Rows{1});

    // And the attack button with the target up closes both.
    h.tap("attackButton");
    h.tap("playerRowButtons3");
    h.tap("attackButton");
    EXPECT_FALSE(h.shown("headButton"));
    EXPECT_FALSE(h.data().matchFlags.attackButtonActive);
    EXPECT_EQ(h.number("playerActionsText"), 4);  // nothing was played
}

TEST(MoveLists, ArrowsOfferOnlyAffordableUndefendedAttackSlots)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(14));  // slot 1 an attack, slots 2 to 4 defends
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.tap("defendButton");
    h.tap("playerRowButtons1");
    EXPECT_EQ(h.shownRows("enemyRowArrows"), Rows{1});
    EXPECT_EQ(h.shownRows("enemyLabels"), (Rows{1, 2, 3, 4}));
    h.tap("enemyRowArrows1");
    EXPECT_TRUE(h.shownRows("enemyRowArrows").empty());
    EXPECT_FALSE(h.data().matchFlags.defendButtonActive);
    EXPECT_EQ(h.data().matchVars.EnemyAttackDefReduction[1], 2);
}

TEST(MoveLists, ASlotItsStaminaNoLongerAffordsGetsACrossAndNoArrow)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));  // its big punch needs 3 stamina
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().enemyStats.Stamina = 3;
    h.attack(3, "body");
    EXPECT_EQ(h.number("enemyStaminaText"), 2);
    EXPECT_EQ(h.shownRows("enemyCrosses"), Rows{1});
    h.tap("defendButton");
    h.tap("playerRowButtons1");
    EXPECT_EQ(h.shownRows("enemyRowArrows"), Rows{2});
}

TEST(MoveLists, WithNoSpecialsTheSpecialButtonOpensAnEmptyList)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.tap("specialButton");
    EXPECT_TRUE(h.data().matchFlags.specialButtonActive);
    EXPECT_TRUE(h.shownRows("playerSpecialIcons").empty());
    EXPECT_TRUE(h.shownRows("playerRowButtons").empty());
    EXPECT_TRUE(h.shownRows("enemyLabels").empty());
    EXPECT_TRUE(h.shown("attackButtonGrey"));
    h.tap("specialButton");
    EXPECT_EQ(h.shownRows("enemyLabels"), (Rows{1, 2}));
}

TEST(MoveLists, AnActionButtonUnderThePauseMenuClosesItFirst)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.tap("pauseButton");
    EXPECT_TRUE(h.data().matchFlags.pauseMenuActive);
    h.tap("attackButton");
    EXPECT_FALSE(h.data().matchFlags.pauseMenuActive);
    EXPECT_EQ(h.shownRows("playerRowButtons"), (Rows{1, 2, 3}));
}

TEST(MoveLists, TheRoundBannerHidesEveryRow)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    for (int i = 0; i < 4; ++i) h.attack(3, "head");
    h.advance(9000);  // the next banner
    EXPECT_TRUE(h.shownRows("enemyLabels").empty());
    EXPECT_TRUE(h.shownRows("enemyIcons").empty());
    EXPECT_TRUE(h.shownRows("playerAttackLabels").empty());
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.shownRows("enemyLabels"), (Rows{1, 2}));
}

}  // namespace
}  // namespace boxing::testing
