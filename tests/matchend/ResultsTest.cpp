// The three results, their finality, the completion table and belts, restart and quit.

#include "matchend/MatchEndFixture.h"

namespace boxing::testing {
namespace {

// Plays bouts to a knockout or a decision and checks the result screen, the win and loss tables,
// the saved completion and the belts. A result is settled first, with matchOver set, and shown
// 1000 ms later; that wait goes on under the pause menu, unlike the opponent's turn. Once a result
// is up, neither another result call nor the pause button may change it. The remaining tests leave
// the match by its buttons and check that nothing pending acts afterwards.
class ResultsTest : public MatchEndFixture {
protected:
    // Both tables are indexed by bout number, so bout 3 is element 3.
    int wins(int bout) { return state().globalMatchWins[bout]; }
    int losses(int bout) { return state().globalMatchLosses[bout]; }
};

TEST_F(ResultsTest, KnockoutWinShowsOnceMarksTheBoutAndOkLeavesForTheMainMenu)
{
    enter(3);
    toPlayerTurn();
    knockOutOpponent();
    EXPECT_EQ(data().enemySprite->sequence(), "ko");
    // One millisecond short of the 1000 ms wait, so the next step pins down the exact moment of
    // the win.
    advance(999);
    EXPECT_FALSE(shown("youWinText"));
    // Cleared just before the win screen, so the win sound must be the first one played from here
    // on.
    clearAudio();
    advance(1);
    EXPECT_TRUE(shown("smallMenuPanel"));
    EXPECT_TRUE(shown("youWinText"));
    EXPECT_TRUE(shown("wonMatchOK"));
    EXPECT_FALSE(shown("tryAgain"));
    EXPECT_FALSE(shown("restartYesButton"));
    EXPECT_EQ(played("win.mp3"), 1);
    ASSERT_FALSE(audio("play").empty());
    EXPECT_EQ(audio("play").front().channel, 1);
    EXPECT_EQ(wins(3), 1);
    EXPECT_EQ(losses(3), 0);
    EXPECT_EQ(state().globalLevelsCompleted[3], 1);
    // The saved list counts from zero while the table in memory counts from one: bout 3 is element
    // 2 in the file.
    EXPECT_EQ(driver().readSaved("myLevelTable.json")[2], 1);
    EXPECT_FALSE(data().matchFlags.actionButtonsActive);
    EXPECT_EQ(logCount("Won match by KO match function here"), 1);

    // The win screen stays until OK; the knocked-out opponent stays down.
    advance(30000);
    EXPECT_TRUE(shown("youWinText"));
    EXPECT_EQ(data().enemySprite->sequence(), "ko");
    press("wonMatchOK");
    EXPECT_EQ(scene(), "gui");
    // Pressing OK only leaves the match; the win was counted when the screen appeared.
    EXPECT_EQ(wins(3), 1);
}

TEST_F(ResultsTest, AShownResultIsFinal)
{
    enter(2);
    toPlayerTurn();
    knockOutOpponent();
    advance(1000);
    ASSERT_TRUE(shown("youWinText"));
    // Whatever still asks for a result afterwards changes nothing.
    match().results.lostMatchByKO();
    match().results.lostMatchByPoints();
    match().results.wonMatchByKO();
    EXPECT_EQ(wins(2), 1);
    EXPECT_EQ(losses(2), 0);
    EXPECT_TRUE(shown("youWinText"));
    EXPECT_FALSE(shown("youLosebyKOText"));
    EXPECT_FALSE(shown("youLosebyPointsText"));
    EXPECT_FALSE(shown("tryAgain"));
    // The controls of the match are gone and dead.
    EXPECT_FALSE(data().matchFlags.actionButtonsActive);
    // The press requires the button to be shown still, so what is tested is that tapping it does
    // nothing.
    press("attackButton");
    EXPECT_FALSE(shown("playerRowButtons1"));
    EXPECT_FALSE(data().matchFlags.attackButtonActive);
}

TEST_F(ResultsTest, KnockoutPendingWhileTheMenuOpensComesOnTimeAndThenNothingElseFires)
{
    enter(1);
    toPlayerTurn();
    // One point left, so the first punch that lands ends the match.
    data().playerStats.Health = 1;
    endPlayerTurnWithBodyBlows();
    advance(3600);  // the first punch lands: the player is down, the loss due 1000 ms on
    ASSERT_EQ(data().playerStats.Health, 0);
    // The match counts as over from the hit on, a full second before the loss is shown.
    ASSERT_TRUE(data().matchVars.matchOver);

    advance(400);
    press("pauseButton");
    ASSERT_TRUE(shown("pauseMenuBackground"));
    // 400 + 599 is 999 ms after the hit, with the last 599 spent under the menu. The loss is due
    // on the next millisecond even so.
    advance(599);
    EXPECT_FALSE(shown("youLosebyKOText"));
    clearAudio();
    advance(1);
    EXPECT_TRUE(shown("youLosebyKOText"));
    EXPECT_TRUE(shown("tryAgain"));
    EXPECT_TRUE(shown("restartYesButton"));
    EXPECT_TRUE(shown("endOfMatchNoButton"));
    EXPECT_EQ(played("lose.mp3"), 1);
    // The menu closed without letting the match go on.
    EXPECT_FALSE(data().matchFlags.pauseMenuActive);
    EXPECT_FALSE(shown("pauseMenuBackground"));
    EXPECT_FALSE(shown("pauseSoundButton"));
    EXPECT_FALSE(shown("confirmNoButton"));
    EXPECT_EQ(losses(1), 1);

    // The pause button no longer acts, and the frozen next round never comes.
    press("pauseButton");
    EXPECT_FALSE(shown("pauseMenuBackground"));
    // If the button still worked, the first press would open the menu and this one would close it
    // and resume the frozen turn. The long wait that follows gives any such turn time to show
    // itself.
    press("pauseButton");
    advance(30000);
    EXPECT_EQ(played("punch.mp3"), 0);
    EXPECT_EQ(played("roundbell.mp3"), 0);
    EXPECT_EQ(data().enemySprite->sequence(), "stance");
    EXPECT_EQ(losses(1), 1);
    EXPECT_EQ(wins(1), 0);
    EXPECT_TRUE(shown("youLosebyKOText"));
    EXPECT_EQ(logCount("Lost match by KO match function here"), 1);
}

TEST_F(ResultsTest, LossOnPointsIsSilentAndHoldsTheTenthRoundForGood)
{
    enter(1);
    toPlayerTurn();
    // Jumps close to the end of the match. The change of turn raises the counter to 10, which
    // brings the decision.
    state().roundCounter = 9;
    endPlayerTurnWithBodyBlows();
    // The turn has begun but its first punch is 3000 ms away, so this is the health the player
    // must keep.
    const int health = data().playerStats.Health;
    advance(600);  // the opponent-turn banner is up
    clearAudio();
    // 600 + 400 makes the 1000 ms after which the decision is shown, and the banner must be gone
    // by then.
    advance(400);
    EXPECT_TRUE(shown("youLosebyPointsText"));
    EXPECT_TRUE(shown("restartYesButton"));
    EXPECT_TRUE(shown("endOfMatchNoButton"));
    EXPECT_FALSE(shown("youLosebyKOText"));
    EXPECT_FALSE(shown("displayEnemyTurnLabel"));
    EXPECT_TRUE(audio("play").empty()) << "a decision is lost in silence";
    EXPECT_EQ(losses(1), 1);

    press("pauseButton");  // would resume the frozen turn if it acted
    press("pauseButton");
    advance(60000);
    EXPECT_EQ(data().playerStats.Health, health);
    EXPECT_EQ(played("roundbell.mp3"), 0);
    EXPECT_EQ(played("punch.mp3"), 0);
    EXPECT_EQ(losses(1), 1);
}

TEST_F(ResultsTest, ADecisionPendingUnderAnOpenDialogComesOnTimeAndTheTenthRoundNeverPlays)
{
    enter(1);
    toPlayerTurn();
    state().roundCounter = 9;
    endPlayerTurnWithBodyBlows();  // the turn that would close round 9 begins now
    EXPECT_EQ(state().roundCounter, 10);
    EXPECT_TRUE(data().matchVars.matchOver);

    advance(300);
    press("pauseButton");
    press("pauseRestartButton");  // a dialog is up when the decision comes
    // 300 + 699 is 999 ms since the turn began; opening the menu and a dialog does not move the
    // decision.
    advance(699);
    EXPECT_FALSE(shown("youLosebyPointsText"));
    advance(1);
    EXPECT_TRUE(shown("youLosebyPointsText"));
    // The restart dialog has a button of this name too, so this check alone would not prove that
    // the loss screen is up. The text above and the hidden dialog parts below settle it.
    EXPECT_TRUE(shown("restartYesButton"));
    EXPECT_TRUE(shown("endOfMatchNoButton"));
    // The dialog closed without letting the match go on.
    EXPECT_FALSE(data().matchFlags.pauseMenuActive);
    EXPECT_FALSE(shown("restartConfirmText"));
    EXPECT_FALSE(shown("closeConfirmButton"));
    EXPECT_FALSE(shown("confirmNoButton"));
    EXPECT_EQ(losses(1), 1);

    // Nothing of the held opponent turn ever comes, whatever the pause button does.
    const int health = data().playerStats.Health;
    clearAudio();
    press("pauseButton");
    EXPECT_FALSE(shown("pauseMenuBackground"));
    press("pauseButton");
    advance(60000);
    EXPECT_EQ(data().playerStats.Health, health);
    EXPECT_EQ(played("punch.mp3"), 0);
    EXPECT_EQ(played("roundbell.mp3"), 0);
    EXPECT_FALSE(shown("displayEnemyTurnLabel"));
    EXPECT_TRUE(shown("youLosebyPointsText"));
    EXPECT_EQ(losses(1), 1);
    EXPECT_EQ(wins(1), 0);
    EXPECT_EQ(logCount("Lost match by points match function here"), 1);
}

TEST_F(ResultsTest, YesAfterALossLeadsToThePosterOfTheSameBoutAndReleasesTheSounds)
{
    enter(4);
    toPlayerTurn();
    data().playerStats.Health = 1;
    endPlayerTurnWithBodyBlows();
    // 3600 ms until the first punch lands, then 1000 ms until the loss is shown.
    advance(3600 + 1000);
    ASSERT_TRUE(shown("youLosebyKOText"));
    clearAudio();
    // Cleared after the loss is up, so the zero counts below speak only of pressing Yes.
    driver().clearWrites();
    press("restartYesButton");
    EXPECT_EQ(scene(), "poster");
    EXPECT_EQ(state().levelSelect, 4);
    EXPECT_EQ(losses(4), 1);
    EXPECT_EQ(wins(4), 0);
    EXPECT_EQ(writesOf("lossTable.json"), 0);
    EXPECT_EQ(writesOf("winTable.json"), 0);

    // Channels 1 and 3 are stopped before any sound is released; the music plays on.
    const auto& calls = driver().platform().audioCalls();
    // Keeps just the kinds of call whose order matters. pauseAll is gathered although none is
    // expected, so that one would break the comparison.
    std::vector<std::string> ops;
    for (const auto& call : calls) {
        if (call.op == "stop") ops.push_back("stop" + std::to_string(call.channel));
        if (call.op == "dispose") ops.push_back("dispose " + call.file);
        if (call.op == "pauseAll") ops.push_back("pauseAll");
    }
    const std::vector<std::string> expected{
        "stop1",          "stop3",           "dispose defend.mp3",    "dispose win.mp3",  "dispose lose.mp3",
        "dispose powerup.mp3", "dispose roundbell.mp3", "dispose failbeep.mp3", "dispose punch.mp3"};
    EXPECT_EQ(ops, expected);
}

// Quit and restart are tried in turn on the same bout, both while a win is still 800 ms away.
// Neither may count as a win or a loss.
TEST_F(ResultsTest, LeavingFromTheMenuAddsNothingAndNoPendingTimerActsAfterwards)
{
    struct Case {
        const char* button;
        const char* yes;
        const char* scene;
        const char* logLine;
    };
    for (const Case c : {Case{"pauseExitButton", "quitYesButton", "gui", "Quit match function here"},
                         Case{"pauseRestartButton", "restartYesButton", "poster", "Restart match function here"}}) {
        SCOPED_TRACE(c.button);
        enter(2);
        toPlayerTurn();
        // Copies, so the comparison after leaving is with the values from before the knockout.
        const BoutTable winsBefore = state().globalMatchWins;
        const BoutTable lossesBefore = state().globalMatchLosses;
        // A knockout is pending and a star is fading when the player leaves.
        knockOutOpponent();
        advance(200);
        press("pauseButton");
        press(c.button);
        clearAudio();
        driver().clearWrites();
        press(c.yes);
        EXPECT_EQ(scene(), c.scene);
        // Far longer than the 800 ms that were left, so a timer that outlived the match would have
        // fired by now.
        advance(5000);
        EXPECT_EQ(state().globalMatchWins, winsBefore);
        EXPECT_EQ(state().globalMatchLosses, lossesBefore);
        EXPECT_EQ(state().globalLevelsCompleted[2], 0);
        EXPECT_EQ(writesOf("myLevelTable.json"), 0);
        EXPECT_EQ(writesOf("winTable.json"), 0);
        EXPECT_EQ(played("win.mp3"), 0);
        EXPECT_EQ(logCount("Won match by KO"), 0);
        EXPECT_EQ(logCount(c.logLine), 1);
        // The log outlasts the match, so without this the second pass would also count lines from
        // the first.
        engine().log().clear();
    }
}

TEST_F(ResultsTest, WinningTheTwentiethBoutShowsTheBeltOnceInMemoryOnly)
{
    // With 1 to 19 marked beforehand, winning bout 20 completes the local championship.
    for (int bout = 1; bout <= 19; ++bout) state().globalLevelsCompleted[bout] = 1;
    enter(20);
    toPlayerTurn();
    knockOutOpponent();
    // Cleared before the result is shown, so a save made together with the belt would be counted.
    driver().clearWrites();
    advance(1000);
    EXPECT_TRUE(shown("localBelt"));
    EXPECT_TRUE(shown("wonMatchOK"));
    EXPECT_FALSE(shown("youWinText"));
    EXPECT_FALSE(shown("smallMenuPanel"));
    EXPECT_TRUE(state().globalVars.localBeltWon);
    EXPECT_FALSE(state().globalVars.nationalBeltWon);
    EXPECT_EQ(writesOf("myTable.json"), 0) << "the belt reaches the file with the next save of the record";
    EXPECT_EQ(logCount("local belt won"), 1);
    const auto& children = match().scene.view().children();
    // The last child is drawn on top, so OK has to come after the belt image to stay visible. The
    // cast only brings both pointers to the same type for comparison.
    EXPECT_EQ(children.back(), std::static_pointer_cast<engine::DisplayObject>(match().results.wonMatchOK));
    press("wonMatchOK");
    EXPECT_EQ(scene(), "gui");

    // A later win in the same championship shows the ordinary win screen.
    enter(20);
    toPlayerTurn();
    knockOutOpponent();
    advance(1000);
    EXPECT_TRUE(shown("youWinText"));
    EXPECT_FALSE(shown("localBelt"));
    EXPECT_EQ(logCount("local belt won"), 1);
    EXPECT_EQ(state().globalMatchWins[20], 2);
}

TEST_F(ResultsTest, AWinTestsOnlyTheBeltOfTheChosenChampionship)
{
    // Every local bout is complete while the belt flag is still unset, so testing the local belt
    // here would award it. Bout 21 makes the chosen championship national, where one win is not
    // enough for a belt.
    for (int bout = 1; bout <= 20; ++bout) state().globalLevelsCompleted[bout] = 1;
    enter(21);
    toPlayerTurn();
    knockOutOpponent();
    advance(1000);
    EXPECT_TRUE(shown("youWinText"));
    EXPECT_FALSE(state().globalVars.localBeltWon);
    EXPECT_FALSE(state().globalVars.nationalBeltWon);
}

}  // namespace
}  // namespace boxing::testing
