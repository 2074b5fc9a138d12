// What the menus draw, where and in which order, on screens taller and wider than the
// 320x480 content area: every picture and text of a rendered frame, bottom first.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "MenuHarness.h"
#include "game/ImageNames.h"
#include "match/roster/BoutRoster.h"
#include "match/roster/FighterRecords.h"
#include "screens/MenuScreen.h"

namespace boxing::testing {
namespace {

using Drawn = DrawnThing;

// A screen of another shape: its visible edges in content units.
struct Shape {
    const char* what;
    int windowWidth, windowHeight;
    // Expected values written out by hand, not asked of the engine, so a change of window size
    // needs new edges here too.
    double L, T, R, B;
};
// Found by GoogleTest through the namespace of Shape, and used to describe the parameter when a
// test fails.
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.what << " screen"; }

// The content area is centred in the window. Here 568 - 480 = 88 spare units are split into 44
// above and 44 below, giving T = -44 and B = 480 + 44 = 524. On the wide screen 384 - 320 = 64 are
// split into 32 on each side, giving L = -32 and R = 352.
const Shape tall{"tall", 320, 568, 0, -44, 320, 524};
// As wide as the backdrops reach (any wider shows bars beyond them).
const Shape wide{"wide", 384, 480, -32, 0, 352, 480};

// Base of the tests that run once per window shape. Expected positions are written either as plain
// content coordinates, for things that stay put, or relative to shape(), for things that follow
// the visible edges.
class ShapedScreen : public MenuHarness, public ::testing::WithParamInterface<Shape> {
protected:
    // The window size has to be known when the harness builds its game. GoogleTest sets the
    // parameter before it constructs the fixture, so GetParam() already works here.
    ShapedScreen() : MenuHarness(GetParam().windowWidth, GetParam().windowHeight) {}
    const Shape& shape() const { return GetParam(); }
};

// Gives the suffix of the test name, so each shape's text must be unique and made of letters,
// digits or underscores.
std::string shapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.what; }

// --- Main menu -------------------------------------------------------------------------

class MainMenuFrame : public ShapedScreen {};

TEST_P(MainMenuFrame, FirstLaunchShowsLocalLiveTheOthersGreyAndNoCross) {
    visit("gui");
    // The same numbers hold for both shapes, as the main menu does not follow the visible edges.
    // Order counts too: a grey twin is drawn after the statistics button, while a live
    // championship button comes before it, as the next test shows. A font size left out is 0,
    // which makes expectFrame skip that check.
    expectFrame(drawnFrame(), {{"paper.jpg", 160, 240},
                               {"localchamp.png", 160, 45},
                               {"statsbutton.png", 160, 264},
                               {"nationalchampgrey.png", 160, 118},
                               {"worldchampgrey.png", 160, 191},
                               {"soundbutton.png", 220, 408},
                               {"musicbutton.png", 100, 408}});
}

TEST_P(MainMenuFrame, CrossesLieOverTheSwitchesAndStarsOverEverything) {
    completeRange(1, 60);
    // The switches are set in memory before the visit, so this covers crosses present on entry,
    // not ones brought up by a press.
    state().globalVars.soundOn = false;
    state().globalVars.musicOn = false;
    visit("gui");
    expectFrame(drawnFrame(), {{"paper.jpg", 160, 240},
                               {"localchamp.png", 160, 45},
                               {"nationalchamp.png", 160, 118},
                               {"worldchamp.png", 160, 191},
                               {"statsbutton.png", 160, 264},
                               {"soundbutton.png", 220, 408},
                               {"musicbutton.png", 100, 408},
                               {"redcross.png", 220, 408},
                               {"redcross.png", 100, 408},
                               {"champstar.png", 160, 45},
                               {"champstar.png", 160, 118},
                               {"champstar.png", 160, 191}});
}

TEST_P(MainMenuFrame, AHeldChampionshipButtonShowsItsPressedPictureAndActsOnRelease) {
    complete({1});
    visit("gui");
    // The centre of the national button in the frames above; completing bout 1 has made it live.
    const engine::Point national{160, 118};
    driver().touch(engine::TouchPhase::Began, national);
    // Rendered while the touch is still down. The pressed picture must replace the normal one, not
    // lie over it, so both are looked for.
    const auto looks = drawnLooks();
    EXPECT_NE(std::find(looks.begin(), looks.end(), "nationalchampbig.png"), looks.end());
    EXPECT_EQ(std::find(looks.begin(), looks.end(), "nationalchamp.png"), looks.end());
    engine().settle();
    EXPECT_EQ(scene(), "gui");  // nothing happens until the release
    driver().touch(engine::TouchPhase::Ended, national);
    engine().settle();
    EXPECT_EQ(state().champSelection, "national");
    EXPECT_EQ(scene(), "levelselect");
}

TEST_P(MainMenuFrame, TheSwitchesShowTheirPressedLooksAndCrossesInTheirOwnPlaces) {
    visit("gui");
    struct Switch {
        const char* button;
        const char* pressedLook;
        engine::Point centre;
    };
    for (const Switch& s : {Switch{"soundButton", "soundbuttonpressed.png", {220, 408}},
                            Switch{"musicButton", "musicbuttonpressed.png", {100, 408}}}) {
        SCOPED_TRACE(s.button);
        driver().touch(engine::TouchPhase::Began, s.centre);
        // The frame has to be taken between Began and Ended, since the pressed look belongs to the
        // held button.
        const std::vector<Drawn> held = drawnFrame();
        const auto pressed = std::find_if(held.begin(), held.end(), [&](const Drawn& d) { return d.look == s.pressedLook; });
        // Must stop the test here, because the iterator is dereferenced in the next lines.
        ASSERT_NE(pressed, held.end());
        EXPECT_NEAR(pressed->x, s.centre.x, 1e-6);
        EXPECT_NEAR(pressed->y, s.centre.y, 1e-6);
        driver().touch(engine::TouchPhase::Ended, s.centre);
        engine().settle();
        // Switched off: the red cross lies on the switch, over it.
        std::vector<Drawn> crosses;
        for (const Drawn& d : drawnFrame()) {
            if (d.look == "redcross.png") crosses.push_back(d);
        }
        ASSERT_FALSE(crosses.empty());
        // The last cross found is the topmost. After the first pass there is one, at x = 220;
        // after the second there are two, drawn in the order 220, 100, so the last is the music
        // switch's. The list above must therefore keep sound before music.
        EXPECT_NEAR(crosses.back().x, s.centre.x, 1e-6);
        EXPECT_NEAR(crosses.back().y, s.centre.y, 1e-6);
    }
    EXPECT_FALSE(state().globalVars.soundOn);
    EXPECT_FALSE(state().globalVars.musicOn);
    // Both on again: no cross, and the menu never drew from the interface sheet.
    driver().tap(engine::Point{220, 408});
    driver().tap(engine::Point{100, 408});
    engine().settle();
    EXPECT_TRUE(state().globalVars.soundOn);
    EXPECT_TRUE(state().globalVars.musicOn);
    const auto looks = drawnLooks();
    EXPECT_EQ(std::count(looks.begin(), looks.end(), "redcross.png"), 0);
    const auto& loaded = driver().platform().loadedFiles();
    EXPECT_EQ(std::find(loaded.begin(), loaded.end(), interfaceSheetImage), loaded.end());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuFrame, ::testing::Values(tall, wide), shapeName);

class BeltStars : public MenuHarness {};

TEST_F(BeltStars, FollowTheCompletionTableNotAnOlderSettingsFile) {
    // A settings record that says a belt is won, with its bouts not all completed (for
    // example after the completion table was lost): no star, and the flag is never taken back.
    state().globalVars.nationalBeltWon = true;
    // Nineteen of the twenty national bouts, one short of the belt.
    completeRange(21, 39);
    visit("gui");
    EXPECT_FALSE(shown("nationalStar"));
    EXPECT_TRUE(state().globalVars.nationalBeltWon);

    // The flag was true all along and just the table changes, so the star that now appears must
    // come from the table.
    complete({40});
    visit("gui");
    EXPECT_TRUE(shown("nationalStar"));
}

// --- Bout selection --------------------------------------------------------------------

class BoutGridFrame : public ShapedScreen {};

TEST_P(BoutGridFrame, CellsHeaderAndBackButtonLieOnTheVisibleScreen) {
    const Shape& s = shape();
    // Bout 1 opens bouts 1-10, bout 7 bouts 11-15; bout 16 is completed but its group is closed.
    complete({1, 7, 16});
    state().champSelection = "local";
    visit("levelselect");
    const auto drawn = drawnFrame();

    // Guards begin() + 3 below, which would run past the end of a shorter frame.
    ASSERT_GE(drawn.size(), 3u);
    // The first three things are fixed and compared exactly; the cells after them are sorted by
    // position, so the test does not depend on the order in which cells are drawn. On the tall
    // screen the header lies at y = -44 + 37 = -7, above the content area.
    expectFrame({drawn.begin(), drawn.begin() + 3},
                {{"paper.jpg", 160, 240}, {"localchamp.png", 160, s.T + 37}, {"backbutton.png", s.L + 27, s.T + 27}});

    // What each cell shows, bottom first.
    const double widthUnit = (s.R - s.L) / 5;
    // On the tall screen this is 568 / 8.5 + 4, about 70.82, with columns 64 apart; on the wide
    // one about 60.47, with columns 76.8 apart.
    const double heightUnit = (s.B - s.T) / 8.5 + 4;
    std::map<int, std::vector<std::string>> cells;
    for (std::size_t i = 3; i < drawn.size(); ++i) {
        // Works back from a centre to its cell. On the wide screen x = 121.6 gives (121.6 + 32) /
        // 76.8 = 2, so column 2.
        const int column = static_cast<int>(std::lround((drawn[i].x - s.L) / widthUnit));
        const int row = static_cast<int>(std::lround((drawn[i].y - s.T) / heightUnit)) - 1;
        // Rounding would put a misplaced picture into the nearest cell, so the exact centre is
        // checked before the look is filed under it.
        ASSERT_NEAR(drawn[i].x, s.L + column * widthUnit, 1e-6) << drawn[i].look;
        ASSERT_NEAR(drawn[i].y, s.T + (row + 1) * heightUnit, 1e-6) << drawn[i].look;
        // Column 2, row 3 becomes cell 5 * 1 + 3 = 8.
        cells[5 * (column - 1) + row].push_back(drawn[i].look);
    }
    // Each cell has at least one picture, and nothing was drawn in a cell outside the grid of
    // twenty.
    ASSERT_EQ(cells.size(), 20u);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        std::vector<std::string> expected{"blankface.png"};
        // Bouts 11 to 15 reuse the pictures of 1 to 5.
        if (k <= 15) expected.push_back("minihead" + std::to_string(k <= 10 ? k : k - 10) + ".png");
        // Cell 16 gets its KO mark without a head. The comparison below also checks the order:
        // blank face, head, mark.
        if (k == 1 || k == 7 || k == 16) expected.push_back("ko.png");
        EXPECT_EQ(cells[k], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoutGridFrame, ::testing::Values(tall, wide), shapeName);

// One head to hold down: the completed bouts that open its group, and the picture expected while
// it is held.
struct PressedHead {
    const char* what;
    const char* championship;
    std::vector<int> completed;
    int bout;
    const char* pressed;
};

void PrintTo(const PressedHead& head, std::ostream* os) { *os << head.what; }

class PressedHeads : public MenuHarness, public ::testing::WithParamInterface<PressedHead> {};

TEST_P(PressedHeads, AHeldHeadShowsItsBigPictureInItsCell) {
    const PressedHead& c = GetParam();
    for (int bout : c.completed) state().globalLevelsCompleted[bout] = 1;
    state().champSelection = c.championship;
    visit("levelselect");
    auto head = driver().find("boutButtons" + std::to_string(c.bout));
    ASSERT_TRUE(head);
    // Read before the press, so the big picture is compared with the place of the head at rest.
    const engine::Point p = head->contentPosition();
    driver().touch(engine::TouchPhase::Began, p);
    // The position checks run just for a matching picture, so without this flag a frame that lacks
    // it would pass.
    bool found = false;
    for (const Drawn& d : drawnFrame()) {
        if (d.look == c.pressed) {
            found = true;
            EXPECT_NEAR(d.x, p.x, 1e-6);
            EXPECT_NEAR(d.y, p.y, 1e-6);
        }
    }
    EXPECT_TRUE(found) << c.pressed << " not drawn";
    driver().touch(engine::TouchPhase::Ended, p);
    engine().settle();
    // The release chooses the bout, which confirms that the touch was on the intended head.
    EXPECT_EQ(state().levelSelect, c.bout);
}

// The bouts cover both ways of placing the number in a file name: after "minihead" for 1 and 23,
// after "big" for 41 and 60. Bout 60 is in the last group, so its row completes a bout in each
// world group of five besides 1 and 36.
INSTANTIATE_TEST_SUITE_P(Heads, PressedHeads,
                         ::testing::Values(PressedHead{"bout 1", "local", {}, 1, "minihead1big.png"},
                                           PressedHead{"bout 23", "national", {1}, 23, "minihead13big.png"},
                                           PressedHead{"bout 41", "world", {1, 36}, 41, "miniheadbig21.png"},
                                           PressedHead{"bout 60", "world", {1, 36, 41, 46, 51, 56}, 60,
                                                       "miniheadbig30.png"}),
                         NamedByWhat());

// --- Poster ----------------------------------------------------------------------------

class PosterFrame : public ShapedScreen {};

TEST_P(PosterFrame, ThePlayerFacesTheBoutsOpponentOverTheRecordInThatBout) {
    const Shape& s = shape();
    // The same index picks the opponent and the record: bout 41 shows face and name 21, and its
    // wins and losses are read from entry 41.
    state().levelSelect = 41;
    state().globalMatchWins[41] = 1;
    // Differs from the number of wins, so swapped counts would show up in the text.
    state().globalMatchLosses[41] = 12;
    visit("poster");
    // Heads and names keep their content coordinates, while the title picture and the record
    // follow the top edge: on the tall screen the record lines lie at y = 38 and 58, on the wide
    // one at 82 and 102. Texts are compared character by character, including the space that ends
    // the first record line.
    expectFrame(drawnFrame(), {{"paper.jpg", 160, 240},
                               {"postertop.png", 160, s.T + 40},
                               {"playertext.png", 78, 315},
                               {"playerhead.png", 90, 160},
                               {"posterface21.png", 230, 160},
                               {"enemyname21.png", 242, 315},
                               {"Record In This Bout: ", 160, s.T + 82, defaultTextSize},
                               {"Wins: 1  Losses: 12", 160, s.T + 102, defaultTextSize}});
}

INSTANTIATE_TEST_SUITE_P(Shapes, PosterFrame, ::testing::Values(tall, wide), shapeName);

// --- Tutorial --------------------------------------------------------------------------

class TutorialFrame : public ShapedScreen {
protected:
    // Runs after the game is constructed, so each test body starts on page 1 with bout 1 chosen.
    void SetUp() override { openTutorial(); }
    // An ASSERT inside the helper returns from the helper alone, so after a failed tap the calling
    // test carries on, still on the old page.
    void release() { turnTutorialPage(); }
};

TEST_P(TutorialFrame, TheMockAndTheFirstPageUnderTheAllButInvisiblePageButton) {
    const Shape& s = shape();
    // The centre of the content area, the same for both shapes; what hangs on an edge uses s
    // instead.
    const double cx = 160;
    const double cy = 240;
    auto pageButton = driver().find("pageButton");
    ASSERT_TRUE(pageButton);
    // The button is nearly transparent but still drawn, which is why its picture closes the list
    // below.
    EXPECT_NEAR(pageButton->alpha, 0.01, 1e-12);
    // Asked of the button itself, since half its size is its centre when its top-left corner lies
    // at (0, 0).
    const engine::Size page = pageButton->size();
    // Looks starting with "frame:" come from the interface sheet, and their centres are those of
    // the untrimmed frames. The first banner hangs on the right edge: its centre is at x = 320 -
    // 355 = -35 on the tall screen and at 352 - 355 = -3 on the wide one.
    expectFrame(drawnFrame(), {
                                  {"localring.png", cx, cy - 60},
                                  {"sprites/papertop.jpg", cx, s.T - 69},
                                  {"sprites/paperbottom.jpg", cx, s.B - 30},
                                  {"frame:starbanner", s.R - 355, s.T + 54},
                                  {"frame:starbanner", cx, s.B - 137},
                                  {"frame:bluebanner", cx, s.B - 76},
                                  {"frame:healthlabel", s.L + 50, s.B - 102},
                                  {"frame:bluestar1", s.L + 87, s.B - 102},
                                  {"frame:staminalabel", cx - 5, s.B - 102},
                                  {"frame:bluestar2", cx + 32, s.B - 102},
                                  {"frame:actionslabel", s.R - 60, s.B - 102},
                                  {"frame:bluestar3", s.R - 23, s.B - 102},
                                  {"frame:healthlabel", s.L + 50, s.T + 20},
                                  {"frame:bluestar2", s.L + 87, s.T + 20},
                                  {"frame:staminalabel", cx - 5, s.T + 20},
                                  {"frame:bluestar3", cx + 32, s.T + 20},
                                  // The five numbers lie over all the labels and stars.
                                  {"10", s.L + 87, s.B - 102, 17},
                                  {"15", cx + 32, s.B - 102, 17},
                                  {"4", s.R - 23, s.B - 102, 17},
                                  {"10", s.L + 87, s.T + 20, 17},
                                  {"15", cx + 32, s.T + 20, 17},
                                  {"frame:attackbutton", s.L + 60, s.B - 35},
                                  {"frame:defendbutton", cx, s.B - 35},
                                  {"frame:specialbutton", s.R - 60, s.B - 35},
                                  {"frame:pausebutton", s.R - 33, s.T + 33},
                                  {"tut1.png", cx, cy - 30},
                                  // Its top-left corner at the content area's top-left corner.
                                  {"bigbutton.png", page.width / 2, page.height / 2},
                              });
}

TEST_P(TutorialFrame, TheMoveArtStandsWhereTheMatchShowsTheFirstRows) {
    const Shape& s = shape();
    // Renders a fresh frame on each call, so the answer belongs to the page now open. It returns a
    // centre for each thing with that look, and an empty list when there is none.
    auto drawnAt = [this](const std::string& look) {
        std::vector<engine::Point> at;
        for (const Drawn& d : drawnFrame())
            if (d.look == look) at.push_back({d.x, d.y});
        return at;
    };
    // The tutorial opens on page 1, so five taps lead to page 6.
    for (int r = 1; r <= 5; ++r) release();  // page 6
    // Has to stop the test when nothing is found, as element 0 is read next.
    ASSERT_EQ(drawnAt("02c.png").size(), 1u);
    EXPECT_NEAR(drawnAt("02c.png")[0].x, s.L + 23, 1e-6);
    EXPECT_NEAR(drawnAt("02c.png")[0].y, s.T + 93, 1e-6);
    release();
    release();  // page 8
    // The art of page 6 must be gone by now, not left lying under the new one.
    EXPECT_TRUE(drawnAt("02c.png").empty());
    ASSERT_EQ(drawnAt("02e4ic.png").size(), 1u);
    EXPECT_NEAR(drawnAt("02e4ic.png")[0].x, s.L + 23, 1e-6);
    release();
    release();  // page 10
    // Bout 1's first two slots, icon and label, as its match shows them.
    const FighterSetup bout1 = setupForBout(1);
    // The names come from bout 1's own setup, so the check follows a change of its moves. Slots
    // count from 1 and their rows lie 42 apart, at 93 and 135 below the top edge.
    const std::vector<std::pair<std::string, engine::Point>> slots{
        {bout1.enemySpriteLabels.icon[1], {s.R - 23, s.T + 93}},
        {bout1.enemySpriteLabels.label[1], {s.R - 104, s.T + 93}},
        {bout1.enemySpriteLabels.icon[2], {s.R - 23, s.T + 135}},
        {bout1.enemySpriteLabels.label[2], {s.R - 104, s.T + 135}}};
    for (const auto& [look, at] : slots) {
        SCOPED_TRACE(look);
        const auto found = drawnAt(look);
        // Two slots may share a picture, so it is enough that one of the places found is the right
        // one.
        const bool there = std::any_of(found.begin(), found.end(), [&at](const engine::Point& p) {
            return std::abs(p.x - at.x) < 1e-6 && std::abs(p.y - at.y) < 1e-6;
        });
        EXPECT_TRUE(there) << look << " is not drawn at (" << at.x << ", " << at.y << ")";
    }
    // Confirms that nine taps in all did reach page 10.
    EXPECT_EQ(drawnAt("tut10.png").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialFrame, ::testing::Values(tall, wide), shapeName);

// --- Statistics ------------------------------------------------------------------------

class StatsFrame : public ShapedScreen {};

TEST_P(StatsFrame, TenLinesUnderTheTitleAndTheBackButtonOnTop) {
    const Shape& s = shape();
    visit("stats");
    // A new game has no fights, so the percentage won has nothing to divide by and must still read
    // 0%.
    const std::vector<std::string> lines{"Total Fights: 0",  "Total Wins: 0",
                                         "Total Losses: 0",  "Percentage Won: 0%",
                                         "Total Completed Levels: 0/60", "Percentage Completion: 0%",
                                         "Belts Won: 0/3",   "Moves Unlocked: 0/10",
                                         "Total Damage Dealt: 0", "Total Damage Received: 0"};
    std::vector<Drawn> expected{{"paper.jpg", 160, 240}, {"statsbutton.png", 160, s.T + 37}};
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        // Line k lies 32 * k below T + 100: on the tall screen the first is at y = 88 and the
        // tenth at 376, on the wide one at 132 and 420.
        expected.push_back({lines[k - 1], 160, s.T + 100 + 32.0 * static_cast<double>(k), 16});
    }
    // Added last because it is drawn over the lines; on the bout selection it comes third, before
    // the cells.
    expected.push_back({"backbutton.png", s.L + 27, s.T + 27});
    expectFrame(drawnFrame(), expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StatsFrame, ::testing::Values(tall, wide), shapeName);

}  // namespace
}  // namespace boxing::testing
