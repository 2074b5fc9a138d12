// The pause menu: what it freezes and keeps, its switches and its dialogs.

#include "matchend/MatchEndFixture.h"

namespace boxing::testing {
namespace {

// Drives the pause menu through its buttons and checks what stops, what runs on and what is saved.
// Opening it sets pauseMenuActive, which stays set while a quit or restart dialog replaces the
// menu, and closing it lets the opponent's turn continue with the time it had left. Most tests
// first advance to the player's turn, since the controls they press belong to it. Exact
// millisecond steps on the headless clock show whether a delay was kept.
class PauseMenuTest : public MatchEndFixture {};

// The turn's first punch starts at 3000 ms and lands at 3600 ms. Pausing at 1000 ms leaves 2000
// and 2600 ms, and the 10000 ms spent under the menu must count towards neither.
TEST_F(PauseMenuTest, PauseInTheOpponentsTurnKeepsEveryRemainingTime)
{
    enter(1);
    toPlayerTurn();
    endPlayerTurnWithBodyBlows();  // the turn begins now: its first punch is due 3000 ms on
    ASSERT_FALSE(data().matchFlags.actionButtonsActive);
    const int health = data().playerStats.Health;
    // A reference, so later checks read the live sprite and not a copy of its state.
    const auto& sprite = *data().enemySprite;

    advance(1000);
    press("pauseButton");
    EXPECT_TRUE(data().matchFlags.pauseMenuActive);
    EXPECT_TRUE(shown("pauseMenuBackground"));
    EXPECT_TRUE(shown("closePauseButton"));
    const int stanceFrame = sprite.frame();

    advance(10000);
    EXPECT_EQ(data().playerStats.Health, health) << "an opponent action ran under the menu";
    EXPECT_EQ(sprite.sequence(), "stance");
    EXPECT_EQ(sprite.frame(), stanceFrame) << "the sprite moved under the menu";
    // The grey screen stays at half strength under the menu and is gone only after the resumed
    // punch has finished.
    EXPECT_DOUBLE_EQ(data().greyScreen->alpha, 0.5);

    press("closePauseButton");
    EXPECT_FALSE(shown("pauseMenuBackground"));
    EXPECT_FALSE(data().matchFlags.pauseMenuActive);
    // The punch had 2000 ms left and its hit 2600 ms.
    advance(1999);
    EXPECT_EQ(sprite.sequence(), "stance");
    advance(1);
    EXPECT_EQ(sprite.sequence(), "punch");
    // 1999 + 1 + 599 is 2599 ms since the menu closed, one short of the hit; the next millisecond
    // lands it.
    advance(599);
    EXPECT_EQ(data().playerStats.Health, health);
    advance(1);
    EXPECT_LT(data().playerStats.Health, health);
    advance(500);
    EXPECT_DOUBLE_EQ(data().greyScreen->alpha, 0);
}

TEST_F(PauseMenuTest, PausedWhileKnockedBackTheOpponentHoldsStillAndLandsOnceTheResultShows)
{
    enter(1);
    toPlayerTurn();
    const auto& sprite = *data().enemySprite;
    const double standingX = sprite.x;
    knockOutOpponent();
    advance(300);  // halfway through the knockout
    press("pauseButton");
    const double x = sprite.x;
    const double y = sprite.y;
    EXPECT_NE(x, standingX) << "not knocked back at all";
    advance(400);
    EXPECT_DOUBLE_EQ(sprite.x, x) << "he slid on under the menu";
    EXPECT_DOUBLE_EQ(sprite.y, y);
    // The result comes on its plain timer, closes the menu and lets him land.
    advance(300);
    ASSERT_TRUE(shown("wonMatchOK"));
    advance(1000);
    EXPECT_EQ(sprite.sequence(), "ko");
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_NE(sprite.x, x);
    EXPECT_NE(sprite.y, y);
    // Where he lands in every shape is the shapes suite's to check.
}

// The return to stance is not frozen with the opponent's turn, so it changes the sequence under
// the menu. It must not start the animation, which waits for the menu to close.
TEST_F(PauseMenuTest, TheSpriteStaysStillWhenItsReturnToStanceFallsDueUnderTheMenu)
{
    enter(1);
    toPlayerTurn();
    attack("head", 3);
    const auto& sprite = *data().enemySprite;
    EXPECT_EQ(sprite.sequence(), "punched");
    advance(200);
    press("pauseButton");
    advance(300);  // the plain timer of the return to stance runs on
    EXPECT_EQ(sprite.sequence(), "stance");
    EXPECT_FALSE(sprite.isPlaying());
    const int frame = sprite.frame();
    advance(1000);
    EXPECT_EQ(sprite.frame(), frame);
    press("closePauseButton");
    EXPECT_TRUE(sprite.isPlaying());
}

TEST_F(PauseMenuTest, SoundSwitchSilencesEffectsButNotMusicAndIsSavedAtOnce)
{
    enter(1);
    toPlayerTurn();
    driver().clearWrites();
    press("pauseButton");
    EXPECT_FALSE(shown("soundOffCross"));
    EXPECT_FALSE(shown("musicOffCross"));
    // Cleared once the menu is open, so the calls counted below come from the switch and the
    // attacks after it.
    clearAudio();
    press("pauseSoundButton");
    EXPECT_TRUE(shown("soundOffCross"));
    EXPECT_FALSE(state().globalVars.soundOn);
    EXPECT_EQ(writesOf("myTable.json"), 1);
    EXPECT_EQ(driver().readSaved("myTable.json")["soundOn"], false);
    press("closePauseButton");

    attack("head", 3);
    EXPECT_TRUE(audio("play").empty()) << "an effect played with sound off";
    EXPECT_TRUE(audio("pauseAll").empty()) << "the sound switch touched the music";
    EXPECT_TRUE(audio("stop").empty());

    // The crosses follow the switches each time the menu opens; a second press undoes it.
    press("pauseButton");
    EXPECT_TRUE(shown("soundOffCross"));
    press("pauseSoundButton");
    EXPECT_FALSE(shown("soundOffCross"));
    EXPECT_TRUE(state().globalVars.soundOn);
    // Writes are counted from before the first press, so two means one save for each press.
    EXPECT_EQ(writesOf("myTable.json"), 2);
    press("closePauseButton");
    attack("head", 3);
    // Both attacks fall within the same audio record, so a count of one also proves that the first
    // was silent.
    EXPECT_EQ(played("punch.mp3"), 1);
    ASSERT_FALSE(audio("play").empty());
    EXPECT_EQ(audio("play").back().channel, 3);
}

// The music switch acts on all playback with a single pauseAll or resumeAll, whereas the sound
// switch leaves running playback alone.
TEST_F(PauseMenuTest, MusicSwitchPausesAndResumesAllPlaybackAndIsSaved)
{
    enter(1);
    toPlayerTurn();
    press("pauseButton");
    clearAudio();
    press("pauseMusicButton");
    EXPECT_TRUE(shown("musicOffCross"));
    EXPECT_EQ(audio("pauseAll").size(), 1u);
    EXPECT_EQ(driver().readSaved("myTable.json")["musicOn"], false);
    press("pauseMusicButton");
    EXPECT_FALSE(shown("musicOffCross"));
    EXPECT_EQ(audio("resumeAll").size(), 1u);
    EXPECT_EQ(driver().readSaved("myTable.json")["musicOn"], true);
}

TEST_F(PauseMenuTest, DialogsReturnToTheMenuOrCloseAtOnceFromThePauseButton)
{
    enter(1);
    toPlayerTurn();
    press("pauseButton");
    press("pauseExitButton");
    EXPECT_TRUE(shown("quitConfirmText"));
    EXPECT_TRUE(shown("quitYesButton"));
    EXPECT_FALSE(shown("pauseMenuBackground"));
    // The menu's background is hidden but the flag stays set, so the match remains paused behind
    // the dialog.
    EXPECT_TRUE(data().matchFlags.pauseMenuActive);

    press("confirmNoButton");
    EXPECT_TRUE(shown("pauseMenuBackground"));
    EXPECT_FALSE(shown("quitConfirmText"));
    EXPECT_TRUE(data().matchFlags.pauseMenuActive);

    press("pauseRestartButton");
    EXPECT_TRUE(shown("restartConfirmText"));
    // The close button of a dialog goes back to the menu just as No does; it does not resume the
    // match.
    press("closeConfirmButton");
    EXPECT_TRUE(shown("pauseMenuBackground"));

    press("pauseRestartButton");
    press("pauseButton");  // under the overlay, still live: closes the dialog and resumes
    EXPECT_FALSE(data().matchFlags.pauseMenuActive);
    EXPECT_FALSE(shown("restartConfirmText"));
    EXPECT_FALSE(shown("pauseMenuBackground"));
    EXPECT_EQ(scene(), "game");
}

TEST_F(PauseMenuTest, ControlsUnderTheOverlayKeepWorking)
{
    enter(1);
    toPlayerTurn();
    press("attackButton");
    press("pauseButton");
    press("playerRowButtons3");  // a row button under the overlay picks its row
    EXPECT_TRUE(shown("headButton"));
    EXPECT_TRUE(data().matchFlags.pauseMenuActive);
    EXPECT_TRUE(shown("pauseMenuBackground"));

    // The head button plays the attack; closing the attack list closes the menu with it.
    const int health = data().enemyStats.Health;
    press("headButton");
    EXPECT_EQ(data().enemyStats.Health, health - 1);
    EXPECT_FALSE(data().matchFlags.pauseMenuActive);

    press("pauseButton");
    press("defendButton");  // an action button closes the menu before it opens its list
    EXPECT_FALSE(data().matchFlags.pauseMenuActive);
    EXPECT_FALSE(shown("pauseMenuBackground"));
    EXPECT_TRUE(data().matchFlags.defendButtonActive);
}

TEST_F(PauseMenuTest, DefendedMarkersLieBehindTheRingWhileTheMenuIsOpen)
{
    enter(1);
    toPlayerTurn();
    press("pauseButton");
    const auto& children = match().scene.view().children();
    // Finds an object by pointer identity, so the result is its place in the drawing order.
    const auto indexOf = [&](const std::shared_ptr<engine::DisplayObject>& object) {
        return std::find(children.begin(), children.end(), object) - children.begin();
    };
    const auto ring = indexOf(data().matchVars.background);
    for (int k = 1; k <= 6; ++k) {
        // Slots may be empty, and only markers that exist are compared.
        if (data().enemyDefendedMarkers[k]) {
            EXPECT_LT(indexOf(data().enemyDefendedMarkers[k]), ring);
        }
    }
    press("closePauseButton");
    // Both positions are looked up again, because closing the menu reorders the children and the
    // stored ring index no longer holds.
    EXPECT_GT(indexOf(data().enemyDefendedMarkers[1]), indexOf(data().matchVars.background));
}

}  // namespace
}  // namespace boxing::testing
