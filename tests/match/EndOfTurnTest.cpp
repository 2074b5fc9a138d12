// The end of the player's turn and of the player's input: once the actions fall below 1,
// or a fighter is knocked out, nothing more can be played, and each player turn hands
// over to exactly one opponent turn.

#include <algorithm>

#include "MatchTestHelpers.h"

namespace boxing::testing {
namespace {

using Rows = std::vector<int>;

void expectNothingOfTheListsShown(MatchHarness& h)
{
    EXPECT_TRUE(h.shownRows("playerRowButtons").empty());
    EXPECT_TRUE(h.shownRows("enemyRowArrows").empty());
    EXPECT_TRUE(h.shownRows("playerAttackLabels").empty());
    EXPECT_TRUE(h.shownRows("playerDefendLabels").empty());
    EXPECT_TRUE(h.shownRows("playerCrosses").empty());
    EXPECT_FALSE(h.shown("headButton"));
    EXPECT_FALSE(h.shown("bodyButton"));
    EXPECT_FALSE(h.shown("targetCrossButton"));
    EXPECT_FALSE(h.shown("attackButtonGrey"));
}

TEST(EndOfTurn, TheLastActionEndsThePlayersInputAtOnce)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    for (int i = 0; i < 3; ++i) h.attack(3, "head");
    h.defend(1, 1);  // the last action, through the arrows
    EXPECT_EQ(h.number("playerActionsText"), 0);
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);
    expectNothingOfTheListsShown(h);
    EXPECT_EQ(h.shownRows("enemyLabels"), (Rows{1, 2}));

    // Before the opponent's turn begins, every control is dead.
    h.tap("attackButton");
    h.tap("playerRowButtons3");
    h.tap("headButton");
    h.tap("defendButton");
    h.tap("playerRowButtons1");
    h.tap("enemyRowArrows2");
    expectNothingOfTheListsShown(h);
    EXPECT_EQ(h.number("enemyHealthText"), 6);
    EXPECT_EQ(h.state().globalMatchMoves[1], 4);

    h.advance(0);
    EXPECT_EQ(h.match()->flow.enemyTurnsStarted(), 1);
    EXPECT_EQ(h.state().roundCounter, 2);
}

TEST(EndOfTurn, TheLastMovePlayedUnderThePauseMenuClosesItAndHandsOverOnce)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    for (int i = 0; i < 3; ++i) h.attack(3, "head");

    // The last action is played under the pause menu: the defend list's rows and arrows
    // stay live beneath the overlay.
    h.tap("defendButton");
    h.tap("playerRowButtons1");
    h.tap("pauseButton");
    ASSERT_TRUE(h.data().matchFlags.pauseMenuActive);
    ASSERT_TRUE(h.shown("enemyRowArrows1"));
    h.tap("enemyRowArrows1");
    EXPECT_EQ(h.number("playerActionsText"), 0);
    expectNothingOfTheListsShown(h);

    // Like every defend it closes the menu, and the slot's marker shows over its label,
    // above the ring, with nothing of the menu left beneath it.
    EXPECT_FALSE(h.data().matchFlags.pauseMenuActive);
    EXPECT_FALSE(h.shown("pauseMenuBackground"));
    EXPECT_FALSE(h.shown("closePauseButton"));
    ASSERT_NE(h.data().enemyDefendedMarkers[1], nullptr);
    EXPECT_TRUE(h.shown("enemyDefendedMarkers1"));
    const auto& children = h.match()->scene.view().children();
    const auto indexOf = [&](const std::shared_ptr<engine::DisplayObject>& object) {
        return std::find(children.begin(), children.end(), object) - children.begin();
    };
    EXPECT_GT(indexOf(h.data().enemyDefendedMarkers[1]), indexOf(h.data().matchVars.background));

    // The menu opened again before the opponent's turn begins holds it; taps under the
    // overlay play nothing, and the turn starts once when the menu closes.
    h.tap("pauseButton");
    for (const char* name : {"enemyRowArrows2", "playerRowButtons1", "playerRowButtons3", "headButton"}) h.tap(name);
    h.advance(10000);
    EXPECT_EQ(h.match()->flow.enemyTurnsStarted(), 0);
    EXPECT_EQ(h.state().roundCounter, 1);
    EXPECT_EQ(h.state().globalMatchMoves[1], 4);

    h.tap("closePauseButton");
    h.advance(0);
    EXPECT_EQ(h.match()->flow.enemyTurnsStarted(), 1);
    EXPECT_EQ(h.state().roundCounter, 2);
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.match()->flow.enemyTurnsStarted(), 1);
    EXPECT_EQ(h.state().roundCounter, 2);
    EXPECT_EQ(h.number("playerHealthText"), 15 - (3 - 2) - 1);  // its big punch defended by 2
}

TEST(EndOfTurn, AnOpponentKnockedOutWithActionsLeftEndsThePlayersInputAtOnce)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().enemyStats.Health = 1;
    h.attack(3, "head");  // out with the first of four actions
    EXPECT_EQ(h.number("enemyHealthText"), 0);
    EXPECT_EQ(h.number("playerActionsText"), 3);
    EXPECT_TRUE(h.data().matchVars.matchOver);
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);
    expectNothingOfTheListsShown(h);

    // In the second before the win nothing more can be played.
    for (const char* name : {"attackButton", "playerRowButtons3", "bodyButton", "defendButton", "playerRowButtons1",
                             "enemyRowArrows1", "specialButton"}) {
        h.tap(name);
    }
    expectNothingOfTheListsShown(h);
    EXPECT_EQ(h.state().globalMatchMoves[1], 1);
    EXPECT_EQ(h.number("playerActionsText"), 3);
    EXPECT_EQ(h.data().enemySprite->sequence(), "ko");
    EXPECT_TRUE(h.waitForResult());
    EXPECT_TRUE(h.shown("wonMatchOK"));
    h.advance(20000);
    EXPECT_EQ(h.match()->flow.enemyTurnsStarted(), 0);
    EXPECT_EQ(h.state().globalMatchWins[1], 1);
}

TEST(EndOfTurn, APlayerKnockedOutInHisOwnTurnCanPlayNothingMore)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body");  // its stamina 5: only its 20 and its 4 will come
    h.special(1);
    h.special(3);
    h.special(4);
    ASSERT_TRUE(h.waitForPlayerTurn());
    EXPECT_EQ(h.number("playerHealthText"), 1);

    h.special(2);  // extraAction costs 5 health: knocked out
    EXPECT_EQ(h.number("playerHealthText"), 0);
    EXPECT_EQ(h.number("playerActionsText"), 5);
    EXPECT_TRUE(h.data().matchVars.matchOver);
    EXPECT_FALSE(h.data().matchFlags.actionButtonsActive);
    expectNothingOfTheListsShown(h);
    h.attack(4, "head");  // dead controls
    EXPECT_EQ(h.number("enemyHealthText"), 12);
    EXPECT_NE(h.data().enemySprite->sequence(), "ko");

    h.advance(999);
    EXPECT_FALSE(h.shown("endOfMatchNoButton"));
    h.advance(1);
    EXPECT_TRUE(h.shown("endOfMatchNoButton"));
    h.advance(20000);
    EXPECT_EQ(h.match()->flow.enemyTurnsStarted(), 1);
    EXPECT_EQ(h.state().globalMatchLosses[56], 1);
    EXPECT_EQ(h.state().globalMatchWins[56], 0);
}

TEST(EndOfTurn, ACounterpunchKnockoutOnTheLastActionStartsNoOpponentTurn)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(11));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.data().playerStats.Health = 1;
    h.data().playerStats.Actions = 1;
    h.attack(4, "head");
    EXPECT_EQ(h.number("playerHealthText"), 0);
    EXPECT_NE(h.data().enemySprite->sequence(), "ko");  // the winner stays on its feet
    h.advance(0);
    EXPECT_EQ(h.match()->flow.enemyTurnsStarted(), 0);
    EXPECT_FALSE(h.logged("actions too low"));
    EXPECT_TRUE(h.waitForResult());
    EXPECT_TRUE(h.shown("endOfMatchNoButton"));
    h.advance(20000);
    EXPECT_EQ(h.state().roundCounter, 1);
    EXPECT_EQ(h.state().globalMatchLosses[11], 1);
}

TEST(EndOfTurn, AMatchRecordsOneResultEvenWhenBothFightersFall)
{
    // A counterattack and the opponent's attack: the player falls first, so the
    // counterattack no longer runs and only the loss counts.
    MatchHarness h;
    ASSERT_TRUE(h.enter(56));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.attack(1, "body");
    h.special(1);
    h.special(3);
    h.data().playerStats.Health = 20;
    h.data().enemyStats.Health = 1;
    h.special(4);
    h.advance(3600);
    EXPECT_EQ(h.number("playerHealthText"), 0);
    EXPECT_EQ(h.data().enemyStats.Health, 1);
    EXPECT_FALSE(h.logged("counterattack running"));
    EXPECT_TRUE(h.waitForResult());
    h.advance(20000);
    EXPECT_EQ(h.state().globalMatchLosses[56], 1);
    EXPECT_EQ(h.state().globalMatchWins[56], 0);
}

}  // namespace
}  // namespace boxing::testing
