// What each round banner does besides showing the round: the opponent's reallyFit and
// cutman traits, the refill of the player's actions, and the lapse of an unused
// counterattack.

#include "MatchTestHelpers.h"

namespace boxing::testing {
namespace {

TEST(RoundBanner, AReallyFitOpponentGetsItsStaminaBackAtEveryBanner)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(6));  // reallyFit, stamina 15
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body", 5);
    h.attack(2, "body");
    h.attack(3, "body");
    h.attack(4, "body");
    EXPECT_EQ(h.number("enemyStaminaText"), 15 - 5 - 3 - 2 - 1);
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.number("enemyStaminaText"), 15);
    EXPECT_EQ(starAmount(h, "enemyStaminaPlusStar", false), 11);
}

TEST(RoundBanner, ACutmanRestoresTheOpponentsHealthAtTheSecondBannerOnly)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(10));  // cutman, health 13
    h.data().playerStats.Health = 99;  // to last three rounds against its punches
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "head", 5);
    h.attack(2, "head");
    h.attack(3, "head");
    h.attack(4, "head");
    EXPECT_EQ(h.number("enemyHealthText"), 13 - 5 - 3 - 2 - 1);
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.state().roundCounter, 2);
    EXPECT_EQ(h.number("enemyHealthText"), 13);
    EXPECT_EQ(starAmount(h, "enemyHealthPlusStar", false), 11);

    // In round 2 the damage stays.
    for (int i = 0; i < 4; ++i) h.attack(4, "head");
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.state().roundCounter, 3);
    EXPECT_EQ(h.number("enemyHealthText"), 9);
}

TEST(RoundBanner, TheActionsAreRefilledFromWhatTheOpponentHasLeftThePlayer)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    // No bout's attack takes actions; give its jab an action damage of 1.
    h.data().enemyAttackActionDMG[2] = 1;
    h.data().enemyAttackActionDMG[8] = 1;
    ASSERT_TRUE(h.waitForPlayerTurn());
    for (int i = 0; i < 4; ++i) h.attack(3, "head");
    h.advance(6600);  // the jab lands: the actions shown now stay
    EXPECT_EQ(h.number("playerActionsText"), 0);
    EXPECT_EQ(h.data().playerStats.StartingActions, 3);
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.number("playerActionsText"), 3);
}

TEST(RoundBanner, ACounterattackNoAttackAnsweredLapsesWhenThePlayersNextTurnBegins)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body");
    h.attack(2, "body");
    h.attack(3, "body");  // its stamina 0: it can play nothing
    h.special(4);
    EXPECT_TRUE(h.data().matchVars.playerCounterAttackActive);
    h.advance(4699);
    EXPECT_TRUE(h.data().matchVars.playerCounterAttackActive);
    h.advance(1);
    EXPECT_FALSE(h.data().matchVars.playerCounterAttackActive);
    EXPECT_TRUE(h.data().matchFlags.actionButtonsActive);
}

}  // namespace
}  // namespace boxing::testing
