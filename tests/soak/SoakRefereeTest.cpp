// The soak's referee must see the faults it is there for: each case plants one and
// expects it named.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Scene.h"
#include "progress/ProgressStore.h"
#include "support/ScratchFolder.h"
#include "soak/SoakReferee.h"
#include "soak/SoakSession.h"

namespace boxing::soak {
namespace {

// Each test gets its own folder, launched game and referee, plants a fault by writing to the
// game's state, stage, scheduler or storage directly, and looks for words of the expected report.
class SoakRefereeTest : public ::testing::Test {
protected:
    SoakRefereeTest() : session(folder.path(), SOAK_ASSET_DIR, Device{}, 1), referee(session) {}

    // The broken rules after the planted fault; the state before it was sound.
    std::vector<std::string> checkAfter(const std::function<void()>& plant)
    {
        // This check also makes the sound state the one that later checks compare with. It is an
        // EXPECT because gtest's ASSERT macros cannot return from a function that gives a value.
        EXPECT_TRUE(referee.check(session).empty()) << "the game was not sound before the fault was planted";
        plant();
        return referee.check(session);
    }
    // One matching line is enough, so a fault that breaks several rules at once may add other
    // lines without failing the test.
    static bool names(const std::vector<std::string>& broken, const std::string& fragment)
    {
        return std::any_of(broken.begin(), broken.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    void go(const std::string& scene)
    {
        session.engine().scenes().gotoScene(scene, session.state().options);
        session.engine().settle();
    }

    // The order of these three members matters: the session launches on the folder's path and the
    // referee reads the launched session. Destruction runs backwards, so the game is gone before
    // its folder.
    boxing::testkit::ScratchFolder folder{"soak", boxing::testkit::ScratchFolder::Medium::Memory};
    SoakSession session;
    SoakReferee referee;
};

TEST_F(SoakRefereeTest, ASoundGameBreaksNoRule)
{
    go("stats");
    EXPECT_TRUE(referee.check(session).empty());
    go("gui");
    EXPECT_TRUE(referee.check(session).empty());
}

TEST_F(SoakRefereeTest, SeesATimerThatNoScreenOwns)
{
    // The timer goes on the engine's scheduler instead of a screen's timers, and no time passes
    // before the check, so it is still pending then.
    const auto broken = checkAfter([&] { session.engine().scheduler().after(5000, [] {}); });
    EXPECT_TRUE(names(broken, "timers are pending")) << testing::PrintToString(broken);
}

TEST_F(SoakRefereeTest, SeesASecondViewOnTheStage)
{
    const auto broken = checkAfter([&] { session.engine().sceneLayer().insert(std::make_shared<engine::Group>()); });
    EXPECT_TRUE(names(broken, "views on")) << testing::PrintToString(broken);
}

TEST_F(SoakRefereeTest, SeesAnObjectOfALeftScreenKeptAlive)
{
    // Declared outside the lambda so that this strong reference lasts through the check; the
    // referee itself holds view objects only weakly.
    std::shared_ptr<engine::DisplayObject> kept;
    const auto broken = checkAfter([&] {
        kept = session.driver().find("statsButton");
        go("stats");
    });
    EXPECT_TRUE(names(broken, "of the left screen 'gui' is still alive")) << testing::PrintToString(broken);
}

TEST_F(SoakRefereeTest, SeesAWinThatWasNeverShown)
{
    // The win is saved as well, so memory and disk agree and what stands out is a win without a
    // shown result.
    const auto broken = checkAfter([&] {
        session.state().globalMatchWins[4] += 1;
        session.app().store().saveWinTable();
    });
    EXPECT_TRUE(names(broken, "1 wins were counted but 0 shown")) << testing::PrintToString(broken);
}

TEST_F(SoakRefereeTest, SeesATableThatFallsOrIsNotSaved)
{
    // Raised in memory only: entry 5 holds 2 while its file still holds 0.
    auto broken = checkAfter([&] { session.state().globalMatchMoves[5] += 2; });
    EXPECT_TRUE(names(broken, "globalMatchMovesTable.json entry 5 is 2 in memory but 0 on disk"))
        << testing::PrintToString(broken);

    // Saving makes the growth legitimate, and the check that follows takes 2 as the last value
    // seen on both sides.
    session.app().store().saveMatchMovesTable();
    EXPECT_TRUE(referee.check(session).empty());
    // Going from 2 to 1 and saving it must be reported twice, once for memory and once for the
    // file.
    session.state().globalMatchMoves[5] = 1;
    session.app().store().saveMatchMovesTable();
    broken = referee.check(session);
    EXPECT_TRUE(names(broken, "fell in memory from 2 to 1")) << testing::PrintToString(broken);
    EXPECT_TRUE(names(broken, "fell on disk from 2 to 1")) << testing::PrintToString(broken);
}

TEST_F(SoakRefereeTest, SeesSavedFilesOfTheWrongShape)
{
    // Written straight to storage, past the game's own save calls, so that files of the wrong
    // length can exist at all.
    const auto broken = checkAfter([&] {
        session.engine().storage().saveJson("lossTable.json", nlohmann::json::array({1, 2, 3}));
        session.engine().storage().saveJson("myTable.json", nlohmann::json{{"soundOn", true}});
    });
    EXPECT_TRUE(names(broken, "lossTable.json has 3 entries, not 60")) << testing::PrintToString(broken);
    EXPECT_TRUE(names(broken, "myTable.json has 1 keys, not 16")) << testing::PrintToString(broken);
}

TEST_F(SoakRefereeTest, SeesABlowLandUnderThePauseMenu)
{
    session.state().levelSelect = 1;
    go("game");
    session.driver().advance(3000);
    ASSERT_TRUE(referee.check(session).empty());
    ASSERT_TRUE(session.driver().tap("pauseButton"));
    // This check comes before any paused time passes, so the match is first seen standing still
    // here; the later checks pass true to say that nothing was touched.
    ASSERT_TRUE(referee.check(session).empty());
    session.driver().advance(5000);
    ASSERT_TRUE(referee.check(session, true).empty()) << "time under the pause menu changed the match";
    session.state().globalHealthDamgeDealt[1] += 3;
    session.app().store().saveHealthDamageDealtTable();
    const auto broken = referee.check(session, true);
    EXPECT_TRUE(names(broken, "healthDamageDealtTable.json changed while the match was paused"))
        << testing::PrintToString(broken);
}

TEST(SavedShapes, TablesAndSettingsAreCheckedEntryByEntry)
{
    nlohmann::json table = nlohmann::json::array();
    for (int i = 0; i < 60; ++i) table.push_back(0);
    EXPECT_EQ(tableShapeProblem(table, true), "");
    // A 2 is a valid count but not a valid completion mark, so the same table fails with the flag
    // set and passes without it. The values after it fail even as plain counts.
    table[9] = 2;
    EXPECT_NE(tableShapeProblem(table, true), "");
    EXPECT_EQ(tableShapeProblem(table, false), "");
    table[9] = -1;
    EXPECT_NE(tableShapeProblem(table, false), "");
    table[9] = 1.5;
    EXPECT_NE(tableShapeProblem(table, false), "");
    table[9] = "1";
    EXPECT_NE(tableShapeProblem(table, false), "");
    EXPECT_NE(settingsShapeProblem(nlohmann::json::array()), "");
}

}  // namespace
}  // namespace boxing::soak
