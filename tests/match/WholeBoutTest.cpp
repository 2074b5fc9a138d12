// Whole bouts from the first banner to the result: a knockout win, a knockout loss in the
// opponent's turn, and the decision on points after round 9; with what the statistics
// tables hold afterwards.

#include "MatchTestHelpers.h"

namespace boxing::testing {
namespace {

TEST(WholeBout, WonByKnockoutWithTheLastActionOfTheTurn)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    EXPECT_EQ(h.number("enemyHealthText"), 9);
    ASSERT_TRUE(h.waitForPlayerTurn());

    h.attack(3, "head");  // 1
    h.attack(3, "head");  // 1
    EXPECT_EQ(h.number("enemyHealthText"), 7);
    h.attack(1, "head");  // 5
    EXPECT_EQ(h.number("enemyHealthText"), 2);
    EXPECT_EQ(h.data().enemySprite->sequence(), "punched");
    h.attack(2, "head");  // 3: down to 0 with the fourth and last action
    const engine::Ms knockout = h.now();
    EXPECT_EQ(h.number("enemyHealthText"), 0);
    EXPECT_EQ(h.number("playerActionsText"), 0);
    EXPECT_EQ(h.data().enemySprite->sequence(), "ko");
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);

    h.advance(999);
    EXPECT_FALSE(h.shown("wonMatchOK"));
    h.advance(1);
    EXPECT_TRUE(h.shown("wonMatchOK"));
    EXPECT_EQ(h.now() - knockout, 1000);

    // No opponent turn followed: the round never advanced and no banner came.
    h.advance(20000);
    EXPECT_EQ(h.state().roundCounter, 1);
    EXPECT_FALSE(h.logged("actions too low"));
    EXPECT_EQ(h.data().enemySprite->sequence(), "ko");

    const GameState& s = h.state();
    EXPECT_EQ(s.globalMatchWins[1], 1);
    EXPECT_EQ(s.globalMatchLosses[1], 0);
    EXPECT_EQ(s.globalLevelsCompleted[1], 1);
    EXPECT_EQ(s.globalHealthDamgeDealt[1], 10);  // 1 + 1 + 5 + 3: the last blow counted whole
    EXPECT_EQ(s.globalStaminaDamgeDealt[1], 0);
    EXPECT_EQ(s.globalHealthDamgeReceived[1], 0);
    EXPECT_EQ(s.globalMatchMoves[1], 4);
    EXPECT_EQ(s.globalRoundsPlayed[1], 1);
    EXPECT_EQ(h.driver().readSaved("winTable.json")[0], 1);
    EXPECT_EQ(h.driver().readSaved("globalMatchMovesTable.json")[0], 4);
    EXPECT_EQ(h.driver().readSaved("healthDamageDealtTable.json")[0], 10);
}

TEST(WholeBout, LostByKnockoutInTheOpponentsTurn)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(7));  // fast hands: its first turn hits double
    ASSERT_TRUE(h.waitForPlayerTurn());

    // Round 1: four jabs to the head.
    playRounds(h, 1, 4, "head");
    EXPECT_EQ(h.number("enemyHealthText"), 12);
    const engine::Ms firstTurn = h.now();
    h.advance(3600);
    EXPECT_EQ(h.number("playerStaminaText"), 4);  // 3, doubled
    h.advance(3000);
    EXPECT_EQ(h.number("playerStaminaText"), 0);  // 2, doubled
    h.advance(3000);
    EXPECT_EQ(h.number("playerHealthText"), 7);  // 4, doubled
    h.advance(3000);
    EXPECT_EQ(h.number("playerHealthText"), 1);  // 3, doubled
    EXPECT_EQ(h.state().roundCounter, 2);

    // Four actions played: the next banner at 5 x 3000, the player's turn 1700 later.
    h.advance(firstTurn + 15000 + 1700 - h.now() - 1);
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);
    h.advance(1);
    EXPECT_TRUE(h.data().matchFlags.actionButtonsActive);

    // Round 2: with no stamina left only the jab is open.
    h.tap("attackButton");
    EXPECT_EQ(h.shownRows("playerRowButtons"), std::vector<int>{4});
    EXPECT_EQ(h.shownRows("playerCrosses"), (std::vector<int>{1, 2, 3}));
    h.tap("attackButton");
    playRounds(h, 1, 4, "head");
    const engine::Ms secondTurn = h.now();
    h.advance(9600);  // the third action lands: 4, no longer doubled
    EXPECT_EQ(h.number("playerHealthText"), 0);
    EXPECT_EQ(starAmount(h, "playerHealthDamageStar"), 4);

    h.advance(999);
    EXPECT_FALSE(h.shown("endOfMatchNoButton"));
    h.advance(1);
    EXPECT_TRUE(h.shown("endOfMatchNoButton"));
    EXPECT_TRUE(h.shown("restartYesButton"));

    // Its fourth action never comes, nor another round.
    h.advance(20000);
    EXPECT_EQ(h.number("playerStaminaText"), 0);
    EXPECT_EQ(h.state().roundCounter, 3);
    EXPECT_EQ(h.now() - secondTurn, 30600);

    const GameState& s = h.state();
    EXPECT_EQ(s.globalMatchLosses[7], 1);
    EXPECT_EQ(s.globalMatchWins[7], 0);
    EXPECT_EQ(s.globalLevelsCompleted[7], 0);
    EXPECT_EQ(s.globalHealthDamgeReceived[7], 8 + 6 + 4);     // the last hit counted whole
    EXPECT_EQ(s.globalStaminaDamgeReceived[7], 6 + 4 + 3 + 2);  // counted though stamina was 0
    EXPECT_EQ(s.globalHealthDamgeDealt[7], 8);
    EXPECT_EQ(s.globalMatchMoves[7], 8);
    EXPECT_EQ(s.globalRoundsPlayed[7], 3);
}

TEST(WholeBout, LostOnPointsAfterTheNinthRound)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));

    // Body blows wear the opponent's stamina down, so its big punch (needing 3) stops
    // after the first turn; its jab of 1 lands in every other turn.
    playRounds(h, 8, 3, "body");
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.state().roundCounter, 9);
    EXPECT_EQ(h.number("playerHealthText"), 15 - 4 - 7);
    EXPECT_EQ(h.number("enemyStaminaText"), 0);
    EXPECT_TRUE(h.logged("enemyattack 1 failed due low stamina"));
    h.driver().platform().clearAudioCalls();

    // The ninth round's last action: the opponent does not act, the loss comes 1000 later.
    playRounds(h, 1, 3, "body");
    const engine::Ms end = h.now();
    h.advance(0);  // the opponent's turn begins right after the last touch
    EXPECT_EQ(h.state().roundCounter, 10);
    EXPECT_TRUE(h.logged("9th Round over, enemy wins by decision"));
    h.advance(700);
    EXPECT_TRUE(drawn(h, "enemyturn.png"));
    h.advance(299);
    EXPECT_FALSE(h.shown("youLosebyPointsText"));
    h.advance(1);
    EXPECT_TRUE(h.shown("youLosebyPointsText"));
    EXPECT_FALSE(drawn(h, "enemyturn.png"));
    EXPECT_TRUE(h.shown("restartYesButton"));
    EXPECT_TRUE(h.shown("endOfMatchNoButton"));

    h.advance(30000);
    EXPECT_EQ(h.number("playerHealthText"), 4);
    EXPECT_TRUE(h.playsOf("punch.mp3").empty() || h.playsOf("punch.mp3").back() <= end);
    EXPECT_TRUE(h.playsOf("roundbell.mp3").empty());
    EXPECT_FALSE(drawn(h, "round10.png"));

    const GameState& s = h.state();
    EXPECT_EQ(s.globalMatchLosses[1], 1);
    EXPECT_EQ(s.globalMatchWins[1], 0);
    EXPECT_EQ(s.globalRoundsPlayed[1], 10);  // the decision counts ten
    EXPECT_EQ(s.globalStaminaDamgeDealt[1], 36);  // every blow, also those on no stamina
    EXPECT_EQ(s.globalHealthDamgeDealt[1], 0);
    EXPECT_EQ(s.globalHealthDamgeReceived[1], 11);
    EXPECT_EQ(s.globalMatchMoves[1], 36);
    EXPECT_EQ(h.driver().readSaved("lossTable.json")[0], 1);
}

TEST(WholeBout, KnockoutWithTheLastActionOfRoundNineWinsAndNoDecisionFollows)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    playRounds(h, 8, 3, "body");
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.state().roundCounter, 9);

    h.attack(3, "body");
    h.attack(1, "head");  // 5
    h.attack(2, "head");  // 3
    h.attack(3, "head");  // 1: the opponent is out with the last action
    EXPECT_EQ(h.number("enemyHealthText"), 0);
    EXPECT_TRUE(h.waitForResult());
    EXPECT_TRUE(h.shown("wonMatchOK"));
    h.advance(5000);
    EXPECT_FALSE(h.shown("youLosebyPointsText"));
    EXPECT_FALSE(h.logged("enemy wins by decision"));
    EXPECT_EQ(h.state().roundCounter, 9);
    EXPECT_EQ(h.state().globalMatchWins[1], 1);
    EXPECT_EQ(h.state().globalMatchLosses[1], 0);
    EXPECT_EQ(h.state().globalRoundsPlayed[1], 9);
}

}  // namespace
}  // namespace boxing::testing

namespace boxing::testing {
namespace {

TEST(WholeBout, AMatchLeftWhileItsKnockoutResultIsPendingRecordsNothing)
{
    MatchHarness h;
    const std::size_t timersBefore = h.engine().scheduler().pendingCount();
    const std::size_t fadesBefore = h.engine().tweener().runningCount();
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "head");
    h.attack(2, "head");
    h.attack(3, "head");  // out: the win would come 1000 later
    h.advance(300);
    h.tap("pauseButton");
    h.tap("pauseExitButton");
    h.tap("quitYesButton");
    h.advance(0);
    EXPECT_EQ(h.scene(), "gui");
    // Nothing of the match is left to run: no timer, plain or of its manager, no fade.
    EXPECT_EQ(h.engine().scheduler().pendingCount(), timersBefore);
    EXPECT_EQ(h.engine().tweener().runningCount(), fadesBefore);
    h.advance(5000);
    EXPECT_EQ(h.state().globalMatchWins[1], 0);
    EXPECT_EQ(h.state().globalLevelsCompleted[1], 0);
    EXPECT_EQ(h.state().globalMatchMoves[1], 3);  // what was saved during the match stays
    EXPECT_FALSE(h.logged("Won match by KO"));
}

}  // namespace
}  // namespace boxing::testing
