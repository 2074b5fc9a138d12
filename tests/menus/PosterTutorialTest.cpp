// The fight poster, the relay screen and the tutorial.

#include "support/MatchHarness.h"
#include "MenuHarness.h"

namespace boxing::testing {
namespace {

// Checks the fight poster, the relay scene and the eleven tutorial pages by driving real scenes
// with simulated taps and simulated time. The poster tests write the shared game state first and
// enter the scene afterwards, so the screen is built from the values under test. One test runs on
// the match harness instead, because there the record has to change through a bout really fought.
// The tutorial tests find the visible page by probing object names, and turn pages through a
// single helper.
class Poster : public MenuHarness {};

TEST_F(Poster, ShowsTheBoutsRecordAndStartsTheMatchAfterThreeSeconds) {
    state().levelSelect = 11;
    state().globalMatchWins[11] = 2;
    state().globalMatchLosses[11] = 3;
    // A decoy: bout 1's nine wins would turn up in the record line if the poster read another
    // entry than that of the chosen bout 11.
    state().globalMatchWins[1] = 9;
    visit("poster");

    EXPECT_EQ(text("recordHeading"), "Record In This Bout: ");
    EXPECT_EQ(text("recordLine"), "Wins: 2  Losses: 3");
    // A rematch shows the same opponent as its first bout.
    auto face = driver().findAs<engine::Image>("enemyFace");
    ASSERT_TRUE(face);
    EXPECT_GT(face->size().width, 0);

    ASSERT_TRUE(driver().tap("enemyFace"));  // taps do nothing here
    // Pins the delay to the millisecond: after 2999 the poster must still be up, and one more
    // makes 3000 and starts the match.
    driver().advance(2999);
    EXPECT_EQ(scene(), "poster");
    driver().advance(1);
    EXPECT_EQ(scene(), "game");
}

TEST_F(Poster, ABoutNeverFoughtShowsZeroWinsAndLosses) {
    state().levelSelect = 2;
    visit("poster");
    EXPECT_EQ(text("recordLine"), "Wins: 0  Losses: 0");
}

// Back from a match to the poster: a new try after a loss shows the loss already counted,
// a restart from the pause menu shows the record unchanged.
TEST(PosterAfterAMatch, ATryAfterALossShowsItCountedARestartShowsTheRecordUnchanged) {
    MatchHarness h;
    ASSERT_TRUE(h.enter(5));
    ASSERT_TRUE(h.waitForPlayerTurn());
    // Four 1-point punches end the turn; the opponent's first slot (15 health) knocks the
    // player out.
    for (int move = 0; move < 4; ++move) h.attack(3, "head");
    ASSERT_TRUE(h.waitForResult());
    ASSERT_TRUE(h.shown("restartYesButton"));
    ASSERT_TRUE(h.tap("restartYesButton"));
    h.engine().settle();
    ASSERT_EQ(h.scene(), "poster");
    EXPECT_EQ(h.text("recordLine"), "Wins: 0  Losses: 1");

    h.advance(3000);
    ASSERT_EQ(h.scene(), "game");
    // The pause comes in the player's first turn, before the new bout has any result. The restart
    // therefore adds nothing, and the record stays at the one loss counted earlier.
    ASSERT_TRUE(h.waitForPlayerTurn());
    ASSERT_TRUE(h.tap("pauseButton"));
    ASSERT_TRUE(h.tap("pauseRestartButton"));
    ASSERT_TRUE(h.tap("restartYesButton"));
    h.engine().settle();
    ASSERT_EQ(h.scene(), "poster");
    EXPECT_EQ(h.text("recordLine"), "Wins: 0  Losses: 1");
}

// No time is advanced here: unlike the poster, the relay scene has to hand over during the visit
// itself.
TEST_F(Poster, TheRelayScreenGoesStraightToTheMatch) {
    state().levelSelect = 2;
    visit("dummy");
    EXPECT_EQ(scene(), "game");
}

class Tutorial : public MenuHarness {
protected:
    void SetUp() override { openTutorial(); }
    void release() { turnTutorialPage(); }
    // Returns the number of the visible page, or 0 if none is shown. Two visible pages fail the
    // test without stopping it: with 3 and 4 both shown, `page` is already 3 when k reaches 4, so
    // the check fails and 4 is returned.
    int shownPage() {
        int page = 0;
        for (int k = 1; k <= 11; ++k) {
            if (shown("tutorialPages" + std::to_string(k))) {
                EXPECT_EQ(page, 0) << "two pages shown";
                page = k;
            }
        }
        return page;
    }
};

// What must be visible on one page. The rows below fill it by position, so a flag inserted or
// moved here shifts the meaning of every row. Row 3, for example, reads as both stamina displays
// shown and everything else hidden.
struct PageStep {
    int page;
    bool moveButtons, playerStamina, playerActions, enemyStamina, firstIcon, secondIcon, enemySlots;
};

TEST_F(Tutorial, EachReleaseTurnsThePageAndShowsWhatItExplains) {
    const PageStep steps[] = {
        {1, true, true, true, true, false, false, false},    {2, false, false, false, false, false, false, false},
        {3, false, true, false, true, false, false, false},  {4, false, true, false, true, false, false, false},
        {5, true, true, true, true, false, false, false},    {6, true, true, true, true, true, false, false},
        {7, true, true, true, true, true, false, false},     {8, true, true, true, true, false, true, false},
        {9, true, true, true, true, false, false, false},    {10, true, true, true, true, false, false, true},
        {11, true, true, true, true, false, false, true},
    };
    // The rows must stay in page order without gaps, since each one after the first is reached by
    // exactly one release from the row before.
    for (const PageStep& step : steps) {
        SCOPED_TRACE("page " + std::to_string(step.page));
        if (step.page > 1) release();
        EXPECT_EQ(shownPage(), step.page);
        EXPECT_EQ(shown("attackButton"), step.moveButtons);
        EXPECT_EQ(shown("specialButton"), step.moveButtons);
        EXPECT_EQ(shown("playerStaminaText"), step.playerStamina);
        EXPECT_EQ(shown("playerActionText"), step.playerActions);
        EXPECT_EQ(shown("enemyStaminaStar"), step.enemyStamina);
        EXPECT_EQ(shown("playerFirstRowIcon"), step.firstIcon);
        EXPECT_EQ(shown("playerFirstRowSecondIcon"), step.secondIcon);
        EXPECT_EQ(shown("enemyActionIcon2"), step.enemySlots);
        EXPECT_EQ(shown("enemyActionBackground2"), step.enemySlots);
        // Health groups and the pause button stay throughout.
        EXPECT_TRUE(shown("playerHealthText"));
        EXPECT_TRUE(shown("enemyHealthText"));
        EXPECT_TRUE(shown("pauseButton"));
    }
    EXPECT_EQ(scene(), "tutorial");
    // Ten releases in the loop led from page 1 to page 11; this eleventh one has no page left to
    // turn and leads to the poster.
    release();
    EXPECT_EQ(scene(), "poster");
}

TEST_F(Tutorial, TheStatusNumbersAreThoseOfTheMock) {
    EXPECT_EQ(text("playerHealthText"), "10");
    EXPECT_EQ(text("playerStaminaText"), "15");
    EXPECT_EQ(text("playerActionText"), "4");
    EXPECT_EQ(text("enemyHealthText"), "10");
    EXPECT_EQ(text("enemyStaminaText"), "15");
}

TEST_F(Tutorial, AReleaseOverTheMoveButtonPicturesStillTurnsThePage) {
    ASSERT_TRUE(driver().tap("attackButton"));
    engine().settle();
    EXPECT_EQ(shownPage(), 2);
}

// The ring pictures a frame draws.
std::vector<std::string> ringsIn(const std::vector<std::string>& looks) {
    std::vector<std::string> rings;
    for (const std::string& look : looks) {
        // The ending is 8 characters long. The size test comes first because size() - 8 is
        // unsigned and would wrap round for a shorter name, making compare throw. "localring.png"
        // has 13 characters, so it is compared from position 5.
        if (look.size() > 8 && look.compare(look.size() - 8, 8, "ring.png") == 0) rings.push_back(look);
    }
    return rings;
}

TEST_F(Tutorial, ItsRingIsTheOneTheFirstBoutIsFoughtIn) {
    // Chosen as a player chooses it: the local championship, then bout 1.
    visit("gui");
    ASSERT_TRUE(driver().tap("localChamps"));
    engine().settle();
    ASSERT_TRUE(driver().tap("boutButtons1"));
    engine().settle();
    ASSERT_EQ(scene(), "tutorial");
    // Taken while the tutorial is still on screen, as the frame drawn later belongs to the match.
    const std::vector<std::string> tutorialRing = ringsIn(drawnLooks());
    for (int page = 1; page <= 11; ++page) release();
    ASSERT_EQ(scene(), "poster");
    driver().advance(3000);
    engine().settle();
    ASSERT_EQ(scene(), "game");
    EXPECT_EQ(tutorialRing, ringsIn(drawnLooks()));
    // Needed beside the comparison above, which would also hold if neither screen drew a ring and
    // both lists were empty.
    EXPECT_EQ(tutorialRing, std::vector<std::string>{"localring.png"});
}

TEST_F(Tutorial, ASecondVisitStartsAgainAtPageOne) {
    release();
    release();
    // Two releases have led to page 3, so a page number kept from the first visit would show up
    // here.
    visit("tutorial");
    EXPECT_EQ(shownPage(), 1);
}

}  // namespace
}  // namespace boxing::testing
