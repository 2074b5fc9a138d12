// The bout selection: the grid by group, the bout 1 rule, KO marks, taps on heads.

#include <ostream>
#include <set>

#include "MenuHarness.h"
#include "screens/LevelSelect.h"

namespace boxing::testing {
namespace {

// Opens the bout selection screen on a headless game and checks what it shows and where taps lead.
// Each grid case seeds the completion table and the chosen championship, visits the screen and
// compares heads, blank faces and KO marks cell by cell. The other tests tap or drag, let the
// engine settle, and then read the scene and the chosen bout. State is written before the visit,
// because the checks rely on the screen being entered afresh with it.
struct GridCase {
    const char* what;
    std::vector<int> completed;
    const char* championship;
    std::set<int> shownBouts;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GridCase; without it a failure would print the struct's raw bytes.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.what; }

// Both ends are included: range(21, 25) holds five bouts.
std::set<int> range(int first, int last) {
    std::set<int> bouts;
    for (int b = first; b <= last; ++b) bouts.insert(b);
    return bouts;
}

class BoutGrid : public MenuHarness, public ::testing::WithParamInterface<GridCase> {};

TEST_P(BoutGrid, ShowsTheHeadsOfOpenGroupsAndKoMarksOnCompletedBouts) {
    const GridCase& c = GetParam();
    for (int bout : c.completed) state().globalLevelsCompleted[bout] = 1;
    state().champSelection = c.championship;
    visit("levelselect");

    // The field is a char pointer, so it is turned into a std::string to compare text and not
    // addresses.
    const int first = c.championship == std::string("local") ? 1 : c.championship == std::string("national") ? 21 : 41;
    for (int k = 1; k <= 20; ++k) {
        const int bout = first + k - 1;
        SCOPED_TRACE("bout " + std::to_string(bout));
        // Heads are named by bout, blank faces and KO marks by cell: in the national grid cell 5
        // holds boutButtons25 and koMarks5.
        EXPECT_EQ(shown("boutButtons" + std::to_string(bout)), c.shownBouts.count(bout) == 1);
        EXPECT_TRUE(shown("blankFaces" + std::to_string(k)));
        // A KO mark follows its own bout even where the head is hidden: with bout 17 alone
        // completed, cell 17 of the local grid has a mark and no head.
        EXPECT_EQ(shown("koMarks" + std::to_string(k)), state().globalLevelsCompleted[bout] == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CompletionStates, BoutGrid,
    ::testing::Values(GridCase{"first launch local", {}, "local", {1}},
                      GridCase{"first launch national", {}, "national", {}},
                      GridCase{"bout 1 won, local", {1}, "local", range(1, 10)},
                      GridCase{"bout 1 won, national", {1}, "national", range(21, 25)},
                      GridCase{"bout 17 without bout 1, national", {17}, "national", range(21, 25)},
                      GridCase{"bout 17 without bout 1, local", {17}, "local", {1}},
                      GridCase{"bout 36 won, world", {1, 36}, "world", range(41, 45)},
                      GridCase{"bout 42 won, world", {1, 36, 42}, "world", range(41, 50)}),
    NamedByWhat());

// Bouts share pictures: 1 and 11 both use number 1, 35 uses 15, 41 uses 21 and 60 uses 30.
TEST(BoutHeads, PressedPicturesPutTheNumberWhereTheArtDoes) {
    EXPECT_EQ(LevelSelectScreen::miniHead(1), "minihead1.png");
    EXPECT_EQ(LevelSelectScreen::miniHead(11), "minihead1.png");
    EXPECT_EQ(LevelSelectScreen::miniHeadBig(20), "minihead10big.png");
    EXPECT_EQ(LevelSelectScreen::miniHeadBig(35), "minihead15big.png");
    EXPECT_EQ(LevelSelectScreen::miniHead(41), "minihead21.png");
    EXPECT_EQ(LevelSelectScreen::miniHeadBig(60), "miniheadbig30.png");
}

class BoutSelection : public MenuHarness {};

TEST_F(BoutSelection, BoutOneLeadsToTheTutorialEveryTimeOthersToThePoster) {
    complete({1});
    state().champSelection = "local";
    visit("levelselect");
    ASSERT_TRUE(driver().tap("boutButtons1"));
    engine().settle();
    EXPECT_EQ(state().levelSelect, 1);
    EXPECT_EQ(scene(), "tutorial");

    visit("levelselect");
    // A completed bout is chosen through its KO mark, which lets the tap through.
    ASSERT_TRUE(driver().tap("koMarks1"));
    engine().settle();
    EXPECT_EQ(scene(), "tutorial");

    visit("levelselect");
    // Bout 7 can be tapped because completing bout 1 opened heads 1 to 10.
    ASSERT_TRUE(driver().tap("boutButtons7"));
    engine().settle();
    EXPECT_EQ(state().levelSelect, 7);
    EXPECT_EQ(scene(), "poster");
}

TEST_F(BoutSelection, BoutButtonsActOnATapNotOnADraggedRelease) {
    state().champSelection = "local";
    visit("levelselect");
    auto head = driver().find("boutButtons1");
    ASSERT_TRUE(head);
    const engine::Point p = head->contentPosition();
    // A touch that wanders off and comes back is no tap.
    driver().touch(engine::TouchPhase::Began, p);
    driver().touch(engine::TouchPhase::Moved, {p.x + 40, p.y});
    // The release lands exactly on the head, so a check of the release point alone would take this
    // for a tap.
    driver().touch(engine::TouchPhase::Moved, p);
    driver().touch(engine::TouchPhase::Ended, p);
    engine().settle();
    EXPECT_EQ(scene(), "levelselect");
    EXPECT_EQ(state().levelSelect, 0);

    // A plain tap at the same point works, which shows that the drag was what stopped the first
    // touch.
    driver().tap(p);
    engine().settle();
    EXPECT_EQ(scene(), "tutorial");
}

TEST_F(BoutSelection, AHiddenHeadDoesNotReactInItsCell) {
    state().champSelection = "local";
    visit("levelselect");
    // On a first launch cell 2 shows just its blank face, so this tap falls where the hidden head
    // of bout 2 lies.
    ASSERT_TRUE(driver().tap("blankFaces2"));
    engine().settle();
    EXPECT_EQ(scene(), "levelselect");
    EXPECT_EQ(state().levelSelect, 0);
}

TEST_F(BoutSelection, HeaderStarOnlyForTheShownChampionshipsBeltButAllBeltFlagsSet) {
    completeRange(1, 20);
    state().champSelection = "national";
    visit("levelselect");
    EXPECT_FALSE(shown("champStar"));
    // Just the national screen has been visited since the bouts were completed, yet the local flag
    // is set.
    EXPECT_TRUE(state().globalVars.localBeltWon);
    state().champSelection = "local";
    visit("levelselect");
    EXPECT_TRUE(shown("champStar"));
}

TEST_F(BoutSelection, BackButtonReturnsToTheMainMenu) {
    visit("levelselect");
    ASSERT_TRUE(driver().tap("backButton"));
    engine().settle();
    EXPECT_EQ(scene(), "gui");
}

}  // namespace
}  // namespace boxing::testing

namespace boxing::testing {
namespace {

TEST_F(BoutSelection, CellsLieOnTheGridOfTheVisibleScreen) {
    complete({1});
    state().champSelection = "local";
    visit("levelselect");
    const double widthUnit = 320.0 / 5;
    const double heightUnit = 480.0 / 8.5 + 4;
    // Cell k: column ceil(k / 5), row k - 5 (column - 1).
    for (int bout : {1, 5, 6, 10}) {
        // Cells run down each column, five to a column. Bout 6 gives column 10 / 5 = 2 and row 6 -
        // 5 = 1, so its centre is at x = 128 and y = 2 * 60.47, about 120.94.
        const int column = (bout + 4) / 5;
        const int row = bout - 5 * (column - 1);
        auto head = driver().find("boutButtons" + std::to_string(bout));
        ASSERT_TRUE(head);
        EXPECT_NEAR(head->contentPosition().x, column * widthUnit, 1e-9);
        EXPECT_NEAR(head->contentPosition().y, (row + 1) * heightUnit, 1e-9);
    }
}

}  // namespace
}  // namespace boxing::testing
