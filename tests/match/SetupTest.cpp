// The set-up at every entry: counters, switches, constants, sheets and manager, the
// records' defaults under the chosen bout's definition, and refused bout numbers.

#include "MatchTestHelpers.h"
#include "match/MatchSetup.h"

namespace boxing::testing {
namespace {

// MatchVars is passed alone, without a harness or a match, so these numbers cannot depend on a
// bout.
TEST(MatchSetup, TuningConstantsAreSetFromNothing)
{
    MatchVars mv;
    // A timer of 0 before the call shows that the 3000 checked below is written by
    // setTuningConstants.
    EXPECT_EQ(mv.enemyTurnTimer, 0);
    // Both flags are raised first, so the false values below prove a reset and not just a fresh
    // MatchVars.
    mv.matchOver = true;
    mv.playerCounterAttackActive = true;
    MatchSetup::setTuningConstants(mv);
    EXPECT_EQ(mv.roundNumberWaitTime, 1700);
    EXPECT_EQ(mv.roundNumberFadeInTime, 200);
    EXPECT_EQ(mv.damageStarTimer, 2000);
    EXPECT_EQ(mv.damageStarDistance, 75);
    EXPECT_EQ(mv.plusStarTimer, 2000);
    EXPECT_EQ(mv.plusStarDistance, 75);
    EXPECT_EQ(mv.greyScreenTimer, 500);
    EXPECT_EQ(mv.endOfPlayersTurnDelay, 0);
    EXPECT_EQ(mv.enemyTurnTimer, 3000);
    EXPECT_EQ(mv.stanceAnimationTimer, 1280);
    EXPECT_EQ(mv.punchAnimationTimer, 600);
    EXPECT_EQ(mv.punchedAnimationTimer, 500);
    EXPECT_EQ(mv.KOAnimationTimer, 600);
    EXPECT_EQ(mv.playerCutmanBoost, 5);
    EXPECT_EQ(mv.playerSecondWindBoost, 5);
    EXPECT_EQ(mv.extraActionHealthCost, 5);
    EXPECT_FALSE(mv.playerCounterAttackActive);
    EXPECT_EQ(mv.defendTimer, 1000);
    EXPECT_FALSE(mv.matchOver);
    EXPECT_EQ(mv.prematchTimer, 0);  // the match sets it itself, after building the screen
}

// Bout 1 is entered twice with two blows in between. The running counters must return to zero,
// while the tables kept per bout must hold what the first visit earned.
TEST(MatchSetup, EveryEntryStartsFromFreshCountersSheetsAndManager)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    ASSERT_TRUE(h.waitForPlayerTurn());
    // Row 3 does a fixed 1: the head blow adds 1 to the health count, the body blow 1 to the
    // stamina count, and both count as moves, hence 2.
    h.attack(3, "head");
    h.attack(3, "body");
    EXPECT_EQ(h.state().globalMatchMoveCounter, 2);
    EXPECT_EQ(h.state().globalMatchHealthDamgeDealt, 1);
    EXPECT_EQ(h.state().globalMatchStaminaDamgeDealtHolder, 1);

    // Leave mid-match through the pause menu's restart, then come back as the poster does.
    h.tap("pauseButton");
    h.tap("pauseRestartButton");
    h.tap("restartYesButton");
    // Advancing by 0 runs what is already due without moving the clock; the scene is read after
    // that.
    h.advance(0);
    EXPECT_EQ(h.scene(), "poster");
    ASSERT_TRUE(h.enter(1));

    const GameState& s = h.state();
    EXPECT_TRUE(s.areAdsVisible);
    EXPECT_EQ(s.globalMatchMoveCounter, 0);
    EXPECT_EQ(s.globalMatchHealthDamgeDealt, 0);
    EXPECT_EQ(s.globalMatchHealthDamgeReceived, 0);
    EXPECT_EQ(s.globalMatchStaminaDamgeDealt, 0);
    EXPECT_EQ(s.globalMatchStaminaDamgeReceived, 0);
    EXPECT_EQ(s.globalMatchHealthDamgeDealtHolder, 0);
    EXPECT_EQ(s.globalMatchHealthDamgeReceivedHolder, 0);
    EXPECT_EQ(s.globalMatchStaminaDamgeDealtHolder, 0);
    EXPECT_EQ(s.globalMatchStaminaDamgeReceivedHolder, 0);
    // What the first visit saved stays saved.
    EXPECT_EQ(s.globalMatchMoves[1], 2);
    // The index is the bout number. The single head blow gives the 1, as the body blow went to
    // stamina.
    EXPECT_EQ(s.globalHealthDamgeDealt[1], 1);

    const MatchData& d = h.data();
    ASSERT_NE(d.sheetInfo, nullptr);
    EXPECT_TRUE(d.sheetInfo->getFrameIndex("attackbutton").has_value());
    EXPECT_NE(d.uiImageSheet, nullptr);
    EXPECT_NE(d.matchVars.defendedImageSheet, nullptr);
    EXPECT_NE(d.matchVars.plusStarsImageSheet, nullptr);
    EXPECT_NE(d.matchVars.damageStarsImageSheet, nullptr);
    EXPECT_EQ(d.matchVars.damageStarsSheetInfo->frameCount(), 21);
    ASSERT_NE(d.matchVars.timerTransitionManager, nullptr);
    // setTuningConstants leaves this at 0, so 1000 shows that the rest of the entry ran too.
    EXPECT_EQ(d.matchVars.prematchTimer, 1000);
    EXPECT_EQ(s.roundCounter, 1);
    EXPECT_EQ(d.playerStats.StartingActions, 4);
    EXPECT_EQ(d.enemyStats.startingHealth, 9);
    EXPECT_EQ(d.enemyStats.startingStamina, 10);
    EXPECT_EQ(d.playerStartingHealth, 15);
    EXPECT_EQ(d.playerStartingStamina, 10);
    // Two of the four actions were spent on the first visit, so a 4 here means they were given
    // back.
    EXPECT_EQ(h.number("playerActionsText"), 4);
}

// Sound is switched off and music left on, so a mix-up of the two switches would show in either
// pair of copies.
TEST(MatchSetup, SwitchesAreCopiedAtEntry)
{
    MatchHarness::Settings settings;
    settings.soundOn = false;
    MatchHarness h(settings);
    ASSERT_TRUE(h.enter(1));
    EXPECT_FALSE(h.data().matchVars.soundOnOrOff);
    EXPECT_FALSE(h.data().matchFlags.soundActive);
    EXPECT_TRUE(h.data().matchVars.musicOnOrOff);
    EXPECT_TRUE(h.data().matchFlags.musicActive);
    // With sound on, the bell of the first banner rings at 1000 after entry, so the empty list is
    // read at the moment it would have been filled.
    h.advance(1000);
    EXPECT_TRUE(h.playsOf("roundbell.mp3").empty());  // the match starts with its sound off
}

// The order of the bouts matters: 11 has to come first, because leftovers can be seen only in a
// bout that sets nothing of its own there.
TEST(MatchSetup, TheBoutsDefinitionLiesOverFreshDefaults)
{
    MatchHarness h;
    // Bout 11 sets the kinds of its special rows and a trait; bout 1 sets neither, so after
    // it they must be the defaults again, not what the earlier match left.
    ASSERT_TRUE(h.enter(11));
    EXPECT_EQ(h.data().playerSpecialNumberOfUses[7], std::optional<std::string>("cutman"));
    EXPECT_TRUE(h.data().enemyStats.counterpunch);
    h.tap("pauseButton");
    h.tap("pauseExitButton");
    h.tap("quitYesButton");
    h.advance(0);
    ASSERT_TRUE(h.enter(1));

    const FighterSetup defaults = FighterSetup::defaults();
    const MatchData& d = h.data();
    EXPECT_EQ(d.playerSpecialNumberOfUses[7], std::nullopt);
    EXPECT_FALSE(d.enemyStats.counterpunch);
    EXPECT_EQ(d.enemyStats.specialTurnsActive, 0);
    EXPECT_EQ(d.playerSpecialSTA, (RowTable{1, 1, 1, 1, 1, 1}));
    // Compared with the defaults object and not with a number, so the test follows a change of the
    // default.
    EXPECT_EQ(d.playerSpecialNumberOfUses[1], defaults.playerSpecialNumberOfUses[1]);
    // And the bout's own values over them.
    EXPECT_EQ(d.playerStats.Health, 15);
    EXPECT_EQ(d.playerStats.Attacks, 3);
    // The braces list rows 1 to 6, while [1] means row 1. Bout 1 has three attacks, so rows 4 to 6
    // stay 0.
    EXPECT_EQ(d.matchVars.playerAttackDMGLo, (RowTable{5, 3, 1, 0, 0, 0}));
    EXPECT_EQ(d.matchVars.playerAttackSTA, (RowTable{10, 7, 0, 0, 0, 0}));
    EXPECT_EQ(d.matchVars.playerDefendNumberOfUses[1], "oncePerRound");
    EXPECT_EQ(d.enemyStats.Health, 9);
    EXPECT_EQ(d.enemyStats.Actions, 2);
    EXPECT_EQ(d.enemyActionTypes[1], "enemyattack");
    EXPECT_EQ(d.playerStats.fighterSprite, "fighter01.png");
    EXPECT_EQ(d.playerStats.animationFile, "fighter01");
}

TEST(MatchSetup, ABoutNumberOutsideOneToSixtyIsRefused)
{
    // 0 and 61 lie just outside the accepted range and -3 stands for negative numbers. A fresh
    // harness for each keeps one refusal from affecting the next.
    for (int bout : {0, 61, -3}) {
        MatchHarness h;
        EXPECT_FALSE(h.enter(bout)) << bout;
        EXPECT_TRUE(h.logged("Match not started: there is no bout " + std::to_string(bout))) << bout;
        EXPECT_EQ(h.scene(), "gui") << bout;
        EXPECT_FALSE(h.shown("attackButton"));
        // 5000 is well past the 2700 at which a started match would hand the player the first
        // turn.
        h.advance(5000);  // nothing of a match runs
        EXPECT_EQ(h.scene(), "gui");
    }
}

}  // namespace
}  // namespace boxing::testing
