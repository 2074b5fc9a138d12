// The whole road a new player takes: launch, main menu, local championship, bout 1, the
// tutorial, the poster, the match won, and back on the main menu with the bout marked.

#include "MenuHarness.h"

namespace boxing::testing {
namespace {

class WholeRoad : public MenuHarness {
protected:
    void tapAndSettle(const std::string& name) {
        ASSERT_TRUE(driver().tap(name)) << "no object " << name << " on " << scene();
        engine().settle();
    }
    std::string firstShownRowButton() {
        for (int row = 1; row <= 6; ++row) {
            const std::string name = "playerRowButtons" + std::to_string(row);
            if (shown(name)) return name;
        }
        return {};
    }
};

TEST_F(WholeRoad, FromLaunchThroughTheFirstWinBackToTheMainMenu) {
    EXPECT_EQ(scene(), "gui");
    EXPECT_FALSE(shown("nationalChamps"));

    tapAndSettle("localChamps");
    EXPECT_EQ(scene(), "levelselect");
    tapAndSettle("boutButtons1");
    EXPECT_EQ(scene(), "tutorial");
    for (int release = 1; release <= 11; ++release) tapAndSettle("pageButton");
    EXPECT_EQ(scene(), "poster");
    EXPECT_EQ(text("recordLine"), "Wins: 0  Losses: 0");
    driver().advance(3000);
    ASSERT_EQ(scene(), "game");

    // Bout 1 opens with its hint; OK puts it away.
    if (shown("newMoveOK")) tapAndSettle("newMoveOK");

    // Head punches with the first row the player can use, until the bout is decided.
    for (int step = 0; step < 2000 && !shown("wonMatchOK") && !shown("endOfMatchNoButton"); ++step) {
        const std::string row = firstShownRowButton();
        if (shown("attackButton") && row.empty()) driver().tap("attackButton");
        if (!firstShownRowButton().empty() && !shown("headButton")) driver().tap(firstShownRowButton());
        if (shown("headButton")) {
            driver().tap("headButton");
            continue;
        }
        driver().advance(100);
    }
    ASSERT_TRUE(shown("wonMatchOK")) << "the bout was not won";
    EXPECT_EQ(state().globalMatchWins[1], 1);
    EXPECT_EQ(state().globalLevelsCompleted[1], 1);
    EXPECT_EQ(driver().readSaved("myLevelTable.json")[0], 1);

    tapAndSettle("wonMatchOK");
    EXPECT_EQ(scene(), "gui");
    EXPECT_TRUE(shown("nationalChamps"));
    EXPECT_FALSE(shown("nationalGreyed"));
    tapAndSettle("localChamps");
    EXPECT_TRUE(shown("koMarks1"));
    EXPECT_TRUE(shown("boutButtons10"));
    EXPECT_FALSE(shown("boutButtons11"));
}

}  // namespace
}  // namespace boxing::testing
