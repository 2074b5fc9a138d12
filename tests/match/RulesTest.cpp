// The arithmetic of the moves: the opponent's traits on the player's blows, rounding, the
// counterpunch, the four specials, the counterattack, the opponent's defend, and what each
// reports to the statistics.

#include <ostream>

#include "MatchTestHelpers.h"
#include "support/CaseNames.h"

namespace boxing::testing {
namespace {

TEST(MoveArithmetic, HalvingRoundsHalfUpAndTheCounterBlowIsHalfRoundedDownAtLeastOne)
{
    EXPECT_EQ(halved(0), 0);
    EXPECT_EQ(halved(1), 1);
    EXPECT_EQ(halved(3), 2);
    EXPECT_EQ(halved(4), 2);
    EXPECT_EQ(halved(5), 3);
    EXPECT_EQ(counterBlow(0), 1);
    EXPECT_EQ(counterBlow(1), 1);
    EXPECT_EQ(counterBlow(2), 1);
    EXPECT_EQ(counterBlow(7), 3);
    EXPECT_EQ(counterBlow(8), 4);
    EXPECT_EQ(counterBlow(20), 10);
}

struct TraitCase {
    const char* what;
    int bout;
    int row;
    const char* target;
    std::optional<int> roll;
    int enemyHealth;   // after the blow
    int enemyStamina;  // after the blow
    int star;          // the damage star shown
};
void PrintTo(const TraitCase& c, std::ostream* os) { *os << c.what << " (bout " << c.bout << ", " << c.target << ")"; }

class TraitsOnThePlayersBlow : public ::testing::TestWithParam<TraitCase> {};

TEST_P(TraitsOnThePlayersBlow, ChangeTheDamageAndWhereItLands)
{
    const TraitCase& c = GetParam();
    MatchHarness h;
    ASSERT_TRUE(h.enter(c.bout));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(c.row, c.target, c.roll);
    EXPECT_EQ(h.number("enemyHealthText"), c.enemyHealth);
    EXPECT_EQ(h.number("enemyStaminaText"), c.enemyStamina);
    const bool head = std::string(c.target) == "head";
    EXPECT_EQ(starAmount(h, head ? "enemyHealthDamageStar" : "enemyStaminaDamageStar"), c.star);
    EXPECT_EQ(head ? h.state().globalHealthDamgeDealt[c.bout] : h.state().globalStaminaDamgeDealt[c.bout], c.star);
}

INSTANTIATE_TEST_SUITE_P(
    Traits, TraitsOnThePlayersBlow,
    ::testing::Values(TraitCase{"no trait", 1, 1, "head", std::nullopt, 4, 10, 5},
                      TraitCase{"iron chin halves 5 to 3", 8, 1, "head", 5, 9, 18, 3},
                      TraitCase{"iron chin halves 3 to 2", 8, 2, "head", std::nullopt, 10, 18, 2},
                      TraitCase{"iron chin leaves 1", 8, 4, "head", std::nullopt, 11, 18, 1},
                      TraitCase{"iron chin spares the body", 8, 2, "body", std::nullopt, 12, 15, 3},
                      TraitCase{"out of shape doubles the body", 9, 2, "body", std::nullopt, 14, 8, 6},
                      TraitCase{"iron abs halve the body", 25, 2, "body", std::nullopt, 18, 13, 2},
                      TraitCase{"glass jaw doubles the head", 42, 2, "head", std::nullopt, 20, 15, 6},
                      TraitCase{"glass jaw spares the body", 42, 2, "body", std::nullopt, 26, 12, 3}),
    NamedByWhat{});

TEST(MoveRules, AReductionComesOffTheRollBeforeIronChinHalvesIt)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(8));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().matchVars.playerAttackDefReduction[1] = 2;
    h.attack(1, "head", 5);  // 5 - 2 = 3, halved: 2
    EXPECT_EQ(h.number("enemyHealthText"), 10);
    EXPECT_EQ(h.data().matchVars.playerAttackDefReduction[1], 0);  // used up with the row
}

TEST(MoveRules, TheCounterpunchAnswersEveryBlowButOnlyTheHeadOneIsCounted)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(11));  // counterpunch
    ASSERT_TRUE(h.waitForPlayerTurn());

    h.attack(1, "head", 7);  // counter blow 3 to the player's health
    EXPECT_EQ(h.number("enemyHealthText"), 9);
    EXPECT_EQ(h.number("playerHealthText"), 12);
    EXPECT_EQ(starAmount(h, "playerHealthDamageStar"), 3);
    EXPECT_EQ(h.data().enemyStats.counterpunchDamage, 3);
    EXPECT_EQ(h.state().globalHealthDamgeReceived[11], 3);

    h.attack(3, "body");  // 2: counter blow 1 to the player's stamina, not counted
    EXPECT_EQ(h.number("enemyStaminaText"), 8);
    EXPECT_EQ(h.number("playerStaminaText"), 9);
    EXPECT_EQ(starAmount(h, "playerStaminaDamageStar"), 1);
    EXPECT_EQ(h.state().globalStaminaDamgeReceived[11], 0);

    // A blow reduced to nothing still draws a counter blow of 1.
    h.data().matchVars.playerAttackDefReduction[4] = 5;
    h.attack(4, "head");
    EXPECT_EQ(starAmount(h, "enemyHealthDamageStar"), 0);
    EXPECT_EQ(h.number("enemyHealthText"), 9);
    EXPECT_EQ(h.number("playerHealthText"), 11);
    EXPECT_EQ(h.data().enemySprite->sequence(), "punched");
    EXPECT_EQ(h.state().globalHealthDamgeReceived[11], 4);
    EXPECT_EQ(h.state().globalHealthDamgeDealt[11], 7);
    EXPECT_EQ(h.state().globalStaminaDamgeDealt[11], 2);
}

TEST(MoveRules, AKnockoutBlowDrawsNoCounterpunch)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(11));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().enemyStats.Health = 1;
    h.attack(4, "head");
    EXPECT_EQ(h.number("enemyHealthText"), 0);
    EXPECT_EQ(h.number("playerHealthText"), 15);
    EXPECT_EQ(h.data().enemySprite->sequence(), "ko");
    EXPECT_TRUE(h.waitForResult());
    EXPECT_TRUE(h.shown("wonMatchOK"));
    EXPECT_EQ(h.state().globalMatchLosses[11], 0);
}

TEST(MoveRules, CutmanAndSecondWindAtFullShowTheirWholeBoostAndChangeNothing)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));  // specials: cutman, extraAction, secondWind, counterAttack
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.special(1);
    EXPECT_EQ(h.number("playerHealthText"), 25);
    EXPECT_EQ(h.number("playerActionsText"), 3);
    EXPECT_EQ(starAmount(h, "playerHealthPlusStar", false), 5);
    h.special(3);
    EXPECT_EQ(h.number("playerStaminaText"), 15);
    EXPECT_EQ(h.number("playerActionsText"), 2);
    EXPECT_EQ(starAmount(h, "playerStaminaPlusStar", false), 5);
    EXPECT_EQ(h.playsOf("powerup.mp3").size(), 2u);
    EXPECT_EQ(h.state().globalMatchMoves[56], 2);

    // Each special serves once in the match: now both carry a cross.
    h.tap("specialButton");
    EXPECT_EQ(h.shownRows("playerCrosses"), (std::vector<int>{1, 3}));
    EXPECT_EQ(h.shownRows("playerRowButtons"), (std::vector<int>{2, 4}));
}

TEST(MoveRules, CutmanRestoresUpToTheStartingHealth)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().playerStats.Health = 18;
    h.special(1);
    EXPECT_EQ(h.number("playerHealthText"), 23);
    h.data().playerStats.Stamina = 12;
    h.special(3);
    EXPECT_EQ(h.number("playerStaminaText"), 15);  // 12 + 5, held at the start's 15
}

TEST(MoveRules, ExtraActionBuysAnActionWithHealthThatIsNotCounted)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.special(2);
    EXPECT_EQ(h.number("playerActionsText"), 5);
    EXPECT_EQ(h.number("playerHealthText"), 20);
    EXPECT_EQ(starAmount(h, "playerHealthDamageStar"), 5);
    EXPECT_EQ(starAmount(h, "playerActionPlusStar", false), 1);
    EXPECT_EQ(h.state().globalMatchMoves[56], 1);
    EXPECT_EQ(h.state().globalHealthDamgeReceived[56], 0);
    EXPECT_TRUE(h.data().matchFlags.actionButtonsActive);
}

TEST(MoveRules, TheCounterattackAnswersOnlyTheFirstOpponentAttack)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body");  // 10: its stamina 5, so only its 20 and its 4 (needing 2) come
    h.special(1);
    h.special(3);
    h.special(4);  // the counterattack, with the last action
    EXPECT_TRUE(h.data().matchVars.playerCounterAttackActive);
    const engine::Ms T = h.now();
    h.advance(3600);
    EXPECT_EQ(h.number("playerHealthText"), 5);
    EXPECT_TRUE(h.logged("counterattack running"));
    EXPECT_EQ(h.number("enemyHealthText"), 12);  // half of 20
    EXPECT_EQ(starAmount(h, "enemyHealthDamageStar"), 10);
    EXPECT_EQ(h.data().matchVars.playerCounterDamage, 10);
    EXPECT_FALSE(h.data().matchVars.playerCounterAttackActive);
    h.advance(T + 6600 - h.now());
    EXPECT_EQ(h.number("playerHealthText"), 1);
    EXPECT_EQ(h.number("enemyHealthText"), 12);  // the second attack goes unanswered
    EXPECT_EQ(h.state().globalHealthDamgeDealt[56], 10);
    EXPECT_EQ(h.state().globalStaminaDamgeDealt[56], 10);
    EXPECT_EQ(h.state().globalHealthDamgeReceived[56], 24);
}

TEST(MoveRules, ACounterattackThatKnocksTheOpponentOutWinsAndEndsTheTurn)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body");
    h.special(1);
    h.special(3);
    h.data().enemyStats.Health = 10;
    h.special(4);
    const engine::Ms T = h.now();
    h.advance(3600);
    EXPECT_EQ(h.number("enemyHealthText"), 0);
    EXPECT_EQ(h.data().enemySprite->sequence(), "ko");
    EXPECT_TRUE(h.data().matchVars.matchOver);
    h.advance(999);
    EXPECT_FALSE(h.shown("wonMatchOK"));
    h.advance(1);
    EXPECT_TRUE(h.shown("wonMatchOK"));
    // The opponent's remaining attack never lands, and it stays down.
    h.advance(T + 10000 - h.now());
    EXPECT_EQ(h.number("playerHealthText"), 5);
    EXPECT_EQ(h.data().enemySprite->sequence(), "ko");
    EXPECT_EQ(h.state().globalMatchWins[56], 1);
    EXPECT_EQ(h.state().globalMatchLosses[56], 0);
}

TEST(MoveRules, OpponentDefendsReduceTheFirstEligibleAttackRows)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(14));  // after its jab it defends three times: 5, 2 and 2
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "head", 5);  // row 1 is spent for the match
    h.attack(2, "head");     // row 2 used this round: still eligible next turn
    h.attack(4, "head");
    h.attack(4, "head");
    const engine::Ms T = h.now();

    h.advance(6000);  // its first defend
    const MatchData& d = h.data();
    EXPECT_EQ(d.matchVars.playerAttackDefReduction, (RowTable{0, 5, 0, 0, 0, 0}));
    EXPECT_EQ(d.playerDefendedMarkerValue, (RowTable{0, 5, 0, 0, 0, 0}));
    // The player sees the attack rows with their crosses, and no row buttons.
    EXPECT_EQ(h.shownRows("playerAttackLabels"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(h.shownRows("playerCrosses"), std::vector<int>{1});
    EXPECT_TRUE(h.shownRows("playerRowButtons").empty());
    h.advance(999);
    EXPECT_FALSE(h.data().playerDefendedMarkers[2] && h.data().playerDefendedMarkers[2]->isEffectivelyVisible());
    h.advance(6);
    ASSERT_NE(h.data().playerDefendedMarkers[2], nullptr);
    EXPECT_TRUE(h.data().playerDefendedMarkers[2]->isEffectivelyVisible());
    EXPECT_EQ(h.playsOf("defend.mp3").back(), T + 7005);

    h.advance(T + 12000 - h.now());
    EXPECT_EQ(h.data().matchVars.playerAttackDefReduction, (RowTable{0, 5, 2, 2, 0, 0}));

    // Next turn: the reduced rows hit for less, never below 0.
    ASSERT_TRUE(h.waitForPlayerTurn());
    const int before = h.number("enemyHealthText");
    h.attack(2, "head");  // 3 - 5: 0
    EXPECT_EQ(starAmount(h, "enemyHealthDamageStar"), 0);
    h.attack(3, "head");  // 2 - 2: 0
    h.attack(4, "head");  // 1 - 2: 0
    EXPECT_EQ(h.number("enemyHealthText"), before);
    h.attack(4, "head");  // its reduction was used up: 1
    EXPECT_EQ(h.number("enemyHealthText"), before - 1);
}

TEST(MoveRules, AnOpponentDefendWithNoEligibleRowBeepsAndReducesNothing)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(14));
    ASSERT_TRUE(h.waitForPlayerTurn());
    // Rows 2 to 4 already carry reductions, row 1 is spent for the match.
    h.attack(1, "head", 5);
    h.data().matchVars.playerAttackDefReduction[2] = 1;
    h.data().matchVars.playerAttackDefReduction[3] = 1;
    h.data().matchVars.playerAttackDefReduction[4] = 1;
    // The next opponent turn clears them first, so play its defends directly.
    h.match()->rules.resolveEnemyDefend(2);
    EXPECT_TRUE(h.logged("Defend not completed, no suitable attacks available"));
    EXPECT_EQ(h.playsOf("failbeep.mp3").size(), 1u);
    EXPECT_EQ(h.data().matchVars.playerAttackDefReduction, (RowTable{0, 1, 1, 1, 0, 0}));
}

TEST(MoveRules, AnOpponentDefendRollsItsReductionFromLowToHigh)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(12));  // its defend reduces by 3 to 5
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.random().push(4);
    h.match()->rules.resolveEnemyDefend(4);
    EXPECT_EQ(h.data().matchVars.playerAttackDefReduction[1], 4);
}

TEST(MoveRules, APlayerDefendRollsItsReductionFromLowToHighAndTakesItOffTheSlot)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().matchVars.playerDefendDMGHi[1] = 3;  // a range, where the bout has 2 to 2
    h.defend(1, 1, 3);
    EXPECT_EQ(h.data().matchVars.EnemyAttackDefReduction[1], 3);
    EXPECT_EQ(h.data().enemyDefendedMarkerValue[1], 3);
    EXPECT_EQ(h.number("playerActionsText"), 3);
    EXPECT_EQ(h.state().globalMatchMoves[1], 1);
    EXPECT_EQ(h.playsOf("defend.mp3").size(), 1u);
    // Its marker shows with the opponent's labels, and the slot offers no second defend.
    ASSERT_NE(h.data().enemyDefendedMarkers[1], nullptr);
    EXPECT_TRUE(h.data().enemyDefendedMarkers[1]->isEffectivelyVisible());
    h.tap("defendButton");
    h.tap("playerRowButtons1");  // spent for the round: nothing
    EXPECT_TRUE(h.shownRows("enemyRowArrows").empty());
    h.tap("defendButton");

    for (int i = 0; i < 3; ++i) h.attack(3, "head");
    h.random().push(5);  // its big punch rolls 5: 2 gets through
    h.advance(3600);
    EXPECT_EQ(h.number("playerHealthText"), 13);
    EXPECT_EQ(starAmount(h, "playerHealthDamageStar"), 2);
    EXPECT_EQ(h.state().globalHealthDamgeReceived[1], 2);
    // The next banner clears the reduction.
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.data().matchVars.EnemyAttackDefReduction[1], 0);
    EXPECT_FALSE(h.data().enemyDefendedMarkers[1]->isEffectivelyVisible());
}

}  // namespace
}  // namespace boxing::testing
