// Every road the game takes from one screen to the next is read ahead: the images the
// next screen loads as it is entered, the interface sheet included, are all among those the
// screen left had named for what may follow. One exception, by choice: the bout selection
// does not know which of its twenty bouts will be chosen, so the poster reads its
// opponent's face and name (two small files) on the spot.

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MenuHarness.h"
#include "game/Bouts.h"

namespace boxing::testing {
namespace {

class ReadAheadRoads;

struct Road {
    std::string what;
    std::function<void(ReadAheadRoads&)> toDeparture;  // up to the last step of the road
    std::function<void(ReadAheadRoads&)> lastStep;     // the player's tap (or the poster's time)
    std::string arrival;
    std::vector<std::string> readOnTheSpot = {};  // allowed to be read as the screen is entered
};
void PrintTo(const Road& road, std::ostream* os) { *os << road.what; }

class ReadAheadRoads : public MenuHarness, public ::testing::WithParamInterface<Road> {
public:
    using MenuHarness::completeRange;
    using MenuHarness::driver;
    using MenuHarness::scene;
    using MenuHarness::state;
    using MenuHarness::visit;

    void tap(const std::string& name) {
        ASSERT_TRUE(driver().tap(name)) << "no " << name << " on " << scene();
        engine().settle();
    }
    void onBoutSelection(const std::string& championship) {
        completeRange(1, 60);
        state().champSelection = championship;
        visit("levelselect");
    }
    void inMatchOfBout(int bout) {
        completeRange(1, 60);
        state().champSelection = bout >= 41 ? "world" : bout >= 21 ? "national" : "local";
        state().levelSelect = bout;
        visit("poster");
        driver().advance(3000);
        ASSERT_EQ(scene(), "game");
        if (shown("newMoveOK")) tap("newMoveOK");
        driver().advance(1000);
    }
};

TEST_P(ReadAheadRoads, TheNextScreenFindsWhatItLoadsNamedAhead) {
    const Road& road = GetParam();
    road.toDeparture(*this);
    const std::vector<std::string> named = driver().platform().namedAhead();
    driver().platform().clearLoadedFiles();
    road.lastStep(*this);
    ASSERT_EQ(scene(), road.arrival);
    std::set<std::string> list(named.begin(), named.end());
    list.insert(road.readOnTheSpot.begin(), road.readOnTheSpot.end());
    std::vector<std::string> notNamed;
    for (const std::string& file : driver().platform().loadedFiles()) {
        if (list.count(file) == 0) notNamed.push_back(file);
    }
    EXPECT_THAT(notNamed, ::testing::IsEmpty());
}

const Road roads[] = {
    {"main menu to a bout selection", [](ReadAheadRoads& t) { t.visit("gui"); },
     [](ReadAheadRoads& t) { t.tap("localChamps"); }, "levelselect"},
    {"main menu to the statistics", [](ReadAheadRoads& t) { t.visit("gui"); },
     [](ReadAheadRoads& t) { t.tap("statsButton"); }, "stats"},
    {"statistics to the main menu", [](ReadAheadRoads& t) { t.visit("stats"); },
     [](ReadAheadRoads& t) { t.tap("backButton"); }, "gui"},
    {"bout selection to the tutorial", [](ReadAheadRoads& t) { t.onBoutSelection("local"); },
     [](ReadAheadRoads& t) { t.tap("boutButtons1"); }, "tutorial"},
    {"bout selection to a poster", [](ReadAheadRoads& t) { t.onBoutSelection("national"); },
     [](ReadAheadRoads& t) { t.tap("boutButtons27"); }, "poster",
     {"posterface" + std::to_string(opponentNumber(27)) + ".png", "enemyname" + std::to_string(opponentNumber(27)) + ".png"}},
    {"bout selection to the main menu", [](ReadAheadRoads& t) { t.onBoutSelection("world"); },
     [](ReadAheadRoads& t) { t.tap("backButton"); }, "gui"},
    {"tutorial to the poster of bout 1",
     [](ReadAheadRoads& t) {
         t.onBoutSelection("local");
         t.tap("boutButtons1");
         // Every page but the last; its tap leads on.
         for (int page = 1; page <= 10; ++page) t.tap("pageButton");
         ASSERT_EQ(t.scene(), "tutorial");
     },
     [](ReadAheadRoads& t) { t.tap("pageButton"); }, "poster"},
    {"poster to the match", [](ReadAheadRoads& t) {
         t.completeRange(1, 60);
         t.state().champSelection = "world";
         t.state().levelSelect = 45;
         t.visit("poster");
     },
     [](ReadAheadRoads& t) { t.driver().advance(3000); }, "game"},
    {"match to the main menu by the pause menu",
     [](ReadAheadRoads& t) {
         t.inMatchOfBout(12);
         t.tap("pauseButton");
         t.tap("pauseExitButton");
     },
     [](ReadAheadRoads& t) { t.tap("quitYesButton"); }, "gui"},
    {"match to a new try by the pause menu",
     [](ReadAheadRoads& t) {
         t.inMatchOfBout(33);
         t.tap("pauseButton");
         t.tap("pauseRestartButton");
     },
     [](ReadAheadRoads& t) { t.tap("restartYesButton"); }, "poster"},
};
INSTANTIATE_TEST_SUITE_P(Roads, ReadAheadRoads, ::testing::ValuesIn(roads), NamedByWhat());

}  // namespace
}  // namespace boxing::testing
