// The clock of a match: the first banner, the opponent's timed turn with its highlights,
// the next banner, turns with skipped slots, and what the pause menu holds back.

#include "MatchTestHelpers.h"

namespace boxing::testing {
namespace {

TEST(MatchTiming, TheFirstRoundBannerAndTheWakingOfTheActionButtons)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(2));
    EXPECT_FALSE(drawn(h, "round1.png"));
    EXPECT_TRUE(h.shown("attackButton"));  // shown from the start, but not live yet

    h.advanceToSinceEntry(999);
    EXPECT_EQ(h.data().roundNumberImage, nullptr);
    h.advanceToSinceEntry(1000);
    ASSERT_NE(h.data().roundNumberImage, nullptr);
    EXPECT_EQ(h.playsOf("roundbell.mp3").size(), 1u);
    h.advanceToSinceEntry(1200);
    EXPECT_DOUBLE_EQ(h.data().roundNumberImage->alpha, 1.0);
    EXPECT_TRUE(drawn(h, "round1.png"));
    h.advanceToSinceEntry(2500);
    EXPECT_DOUBLE_EQ(h.data().roundNumberImage->alpha, 1.0);
    h.advanceToSinceEntry(2600);
    EXPECT_NEAR(h.data().roundNumberImage->alpha, 0.5, 1e-9);

    // Before 2700 the action buttons do nothing.
    h.tap("attackButton");
    EXPECT_TRUE(h.shownRows("playerAttackIcons").empty());
    h.advanceToSinceEntry(2699);
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);
    h.advanceToSinceEntry(2700);
    EXPECT_TRUE(h.data().matchFlags.actionButtonsActive);
    EXPECT_FALSE(h.shown("roundNumberImage"));
    // The opponent's shown slots with their labels, nothing of the player's lists.
    EXPECT_EQ(h.shownRows("enemyLabels"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(h.shownRows("enemyIcons"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(h.shownRows("playerAttackLabels").empty());
    h.tap("attackButton");
    EXPECT_EQ(h.shownRows("playerAttackIcons"), (std::vector<int>{1, 2, 3}));
}

TEST(MatchTiming, AnOpponentTurnOfTwoAttacks)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.random().push(4);  // its big punch: 3 to 5
    h.random().push(2);  // its jab: 1 to 3
    for (int i = 0; i < 3; ++i) h.attack(3, "head");
    h.attack(3, "head");  // the last action
    h.driver().platform().clearAudioCalls();
    // The rolls queued above go to the opponent: the player's jab has a fixed 1.
    const engine::Ms T = h.now();
    h.advance(0);
    EXPECT_EQ(h.state().roundCounter, 2);
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);

    auto at = [&](engine::Ms ms) { h.advance(T + ms - h.now()); };
    at(499);
    EXPECT_FALSE(h.shown("displayEnemyTurnLabel"));
    at(700);
    EXPECT_TRUE(drawn(h, "enemyturn.png"));
    at(2199);
    EXPECT_TRUE(h.shown("displayEnemyTurnLabel"));
    at(2200);
    EXPECT_FALSE(h.shown("displayEnemyTurnLabel"));

    at(2999);
    EXPECT_TRUE(h.shownRows("enemyGreyedLabels").empty());
    at(3000);
    EXPECT_EQ(h.shownRows("enemyGreyedLabels"), std::vector<int>{1});
    EXPECT_EQ(h.shownRows("enemyGreyedIcons"), std::vector<int>{1});
    EXPECT_EQ(h.data().enemySprite->sequence(), "punch");
    at(3599);
    EXPECT_EQ(h.number("playerHealthText"), 15);
    at(3600);
    EXPECT_EQ(h.number("playerHealthText"), 11);
    EXPECT_EQ(starAmount(h, "playerHealthDamageStar"), 4);
    EXPECT_EQ(h.data().enemySprite->sequence(), "stance");
    at(6000);
    EXPECT_EQ(h.shownRows("enemyGreyedLabels"), std::vector<int>{2});
    at(6600);
    EXPECT_EQ(h.number("playerHealthText"), 9);
    EXPECT_EQ(h.playsOf("punch.mp3"), (std::vector<engine::Ms>{T + 3000, T + 6000}));

    // Two actions: the next banner at 3 x 3000, the player's turn 1700 after it.
    at(8999);
    EXPECT_EQ(h.shownRows("enemyGreyedLabels"), std::vector<int>{2});
    at(9000);
    EXPECT_TRUE(h.shownRows("enemyGreyedLabels").empty());
    EXPECT_EQ(h.playsOf("roundbell.mp3"), std::vector<engine::Ms>{T + 9000});
    EXPECT_EQ(h.number("playerActionsText"), 4);
    h.advance(200);
    EXPECT_TRUE(drawn(h, "round2.png"));
    at(10699);
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);
    at(10700);
    EXPECT_TRUE(h.data().matchFlags.actionButtonsActive);
    EXPECT_TRUE(h.logged("Round #2"));
}

TEST(MatchTiming, AnOpponentWithNoStaminaForAnySlotGoesStraightToTheNextBanner)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));  // its slots need 2, 11, 11 and 2 stamina; it has 15
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body");  // 10
    h.attack(2, "body");  // 3
    h.attack(3, "body");  // 2: stamina 0
    EXPECT_EQ(h.number("enemyStaminaText"), 0);
    // Every slot it can no longer afford carries a cross at once.
    EXPECT_EQ(h.shownRows("enemyCrosses"), (std::vector<int>{1, 2, 3, 4}));
    h.attack(4, "body");
    const engine::Ms T = h.now();
    h.advance(0);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(h.logged("enemyattack " + std::to_string(k) + " failed due low stamina")) << k;
    }
    h.advance(2999);
    EXPECT_EQ(h.data().roundNumberImage->isVisible, false);
    EXPECT_TRUE(h.playsOf("roundbell.mp3").size() == 1u);
    h.advance(1);
    EXPECT_EQ(h.playsOf("roundbell.mp3").back(), T + 3000);
    EXPECT_EQ(h.number("playerHealthText"), 25);
    EXPECT_TRUE(h.playsOf("punch.mp3").size() == 4u);  // the player's own four
}

TEST(MatchTiming, DefendSlotsItsStaminaNoLongerAffordsAreSkippedAndTheOthersMoveUp)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(14));  // a jab, then defends needing 6, 5 and 2 stamina
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().enemyStats.Stamina = 4;
    for (int i = 0; i < 4; ++i) h.attack(4, "head");
    const engine::Ms T = h.now();
    h.advance(0);
    EXPECT_TRUE(h.logged("enemydefend 2 failed due low stamina"));
    EXPECT_TRUE(h.logged("enemydefend 3 failed due low stamina"));
    EXPECT_FALSE(h.logged("enemydefend 4 failed"));
    EXPECT_FALSE(h.logged("enemyattack 1 failed"));

    auto at = [&](engine::Ms ms) { h.advance(T + ms - h.now()); };
    at(3000);
    EXPECT_EQ(h.shownRows("enemyGreyedLabels"), std::vector<int>{1});
    at(6000);  // the second action played is slot 4's defend
    EXPECT_EQ(h.shownRows("enemyGreyedLabels"), std::vector<int>{4});
    EXPECT_EQ(h.data().matchVars.playerAttackDefReduction, (RowTable{2, 0, 0, 0, 0, 0}));
    at(8999);
    EXPECT_EQ(h.playsOf("roundbell.mp3").size(), 1u);
    at(9000);
    EXPECT_EQ(h.playsOf("roundbell.mp3").back(), T + 9000);
    EXPECT_TRUE(h.shownRows("enemyGreyedLabels").empty());
}

TEST(MatchTiming, ThePauseMenuHoldsTheOpponentsTurnAndLetsItGoOnWhereItStopped)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    for (int i = 0; i < 4; ++i) h.attack(3, "head");
    const engine::Ms T = h.now();
    h.advance(1000);
    h.tap("pauseButton");
    EXPECT_TRUE(h.data().matchFlags.pauseMenuActive);
    h.advance(10000);
    EXPECT_EQ(h.number("playerHealthText"), 15);  // its punch waits
    EXPECT_TRUE(h.shownRows("enemyGreyedLabels").empty());
    h.tap("closePauseButton");
    const engine::Ms resumed = h.now();
    EXPECT_EQ(resumed - T, 11000);
    h.advance(1999);
    EXPECT_TRUE(h.shownRows("enemyGreyedLabels").empty());
    h.advance(1);
    EXPECT_EQ(h.shownRows("enemyGreyedLabels"), std::vector<int>{1});
    h.advance(600);
    EXPECT_EQ(h.number("playerHealthText"), 12);
}

TEST(MatchTiming, AKnockoutResultComesOnTimeWhileThePauseMenuIsOpen)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "head");
    h.attack(2, "head");
    h.attack(3, "head");  // out
    h.advance(500);
    h.tap("pauseButton");
    h.advance(499);
    EXPECT_FALSE(h.shown("wonMatchOK"));
    h.advance(1);
    EXPECT_TRUE(h.shown("wonMatchOK"));
    EXPECT_EQ(h.state().globalMatchWins[1], 1);
}

}  // namespace
}  // namespace boxing::testing
