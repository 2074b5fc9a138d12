// The main menu: which championships are open, the belt stars, and the two switches.

#include <algorithm>
#include <fstream>
#include <ostream>

#include "MenuHarness.h"
#include "progress/SavedFormats.h"

namespace boxing::testing {
namespace {

// Checks the main menu against the completion table, the settings in memory and the saved
// myTable.json. The parameterised test completes ranges of bouts, visits the menu and compares
// live buttons, grey twins, stars and belt flags. The remaining tests press buttons and then read
// the scene, the recorded audio calls or the saved file. The last one builds its own game, since
// it needs a settings file in place before start-up.
struct OpeningCase {
    const char* what;
    std::vector<std::pair<int, int>> completedRanges;
    bool national;
    bool world;
    bool localStar;
    bool nationalStar;
    bool worldStar;
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.what; }

// The TEST_F cases below share this fixture but have no parameter, so they must not call
// GetParam().
class MainMenuOpenings : public MenuHarness, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(MainMenuOpenings, ShowsEachChampionshipOrItsGreyTwinAndTheBeltStars) {
    const OpeningCase& c = GetParam();
    for (auto [first, last] : c.completedRanges) completeRange(first, last);
    visit("gui");

    EXPECT_TRUE(shown("localChamps"));
    EXPECT_EQ(shown("nationalChamps"), c.national);
    // Exactly one of the live button and its grey twin may be on show.
    EXPECT_EQ(shown("nationalGreyed"), !c.national);
    EXPECT_EQ(shown("worldChamps"), c.world);
    EXPECT_EQ(shown("worldGreyed"), !c.world);
    EXPECT_EQ(shown("localStar"), c.localStar);
    EXPECT_EQ(shown("nationalStar"), c.nationalStar);
    EXPECT_EQ(shown("worldStar"), c.worldStar);
    // The belt flags follow the completion table in memory.
    EXPECT_EQ(state().globalVars.localBeltWon, c.localStar);
    EXPECT_EQ(state().globalVars.nationalBeltWon, c.nationalStar);
    EXPECT_EQ(state().globalVars.worldBeltWon, c.worldStar);
}

// Ranges include both ends, so {1, 1} is bout 1 alone. Bout 1 opens the national championship,
// bout 37 the world one, and a star takes all twenty bouts of its championship.
INSTANTIATE_TEST_SUITE_P(
    CompletionStates, MainMenuOpenings,
    ::testing::Values(OpeningCase{"first launch", {}, false, false, false, false, false},
                      OpeningCase{"bout 1 won", {{1, 1}}, true, false, false, false, false},
                      OpeningCase{"a bout of 11-15 won", {{1, 1}, {12, 12}}, true, false, false, false, false},
                      OpeningCase{"a bout of 36-40 won", {{1, 1}, {37, 37}}, true, true, false, false, false},
                      OpeningCase{"local belt", {{1, 20}}, true, false, true, false, false},
                      OpeningCase{"every belt", {{1, 60}}, true, true, true, true, true}),
    NamedByWhat());

// There is no visit here: the scene is the one start-up left behind.
TEST_F(MainMenuOpenings, StartUpEndsOnTheMainMenuWithBothSwitchesOn) {
    EXPECT_EQ(scene(), "gui");
    EXPECT_FALSE(shown("soundRedCross"));
    EXPECT_FALSE(shown("musicRedCross"));
}

TEST_F(MainMenuOpenings, AGreyChampionshipDoesNothingWhenPressed) {
    ASSERT_TRUE(driver().tap("nationalGreyed"));
    engine().settle();
    EXPECT_EQ(scene(), "gui");
}

TEST_F(MainMenuOpenings, ChampionshipButtonsChooseAndLeadToTheBoutSelection) {
    // Bout 36 is what makes the world button live; on a first launch its grey twin stands there.
    complete({1, 36});
    visit("gui");
    ASSERT_TRUE(driver().tap("worldChamps"));
    engine().settle();
    EXPECT_EQ(state().champSelection, "world");
    EXPECT_EQ(scene(), "levelselect");
}

TEST_F(MainMenuOpenings, StatisticsButtonLeadsToTheStatisticsScreen) {
    ASSERT_TRUE(driver().tap("statsButton"));
    engine().settle();
    EXPECT_EQ(scene(), "stats");
}

TEST_F(MainMenuOpenings, SoundSwitchFlipsAndSavesAtOnceEachTime) {
    // Writes made during start-up are dropped, so the count of 2 below is one write for each
    // press.
    driver().clearWrites();
    ASSERT_TRUE(driver().tap("soundButton"));
    EXPECT_FALSE(state().globalVars.soundOn);
    EXPECT_TRUE(shown("soundRedCross"));
    // The fallback is the opposite of the expected value, so a missing key fails the check instead
    // of passing unnoticed.
    EXPECT_EQ(driver().readSaved("myTable.json").value("soundOn", true), false);

    ASSERT_TRUE(driver().tap("soundButton"));
    EXPECT_TRUE(state().globalVars.soundOn);
    EXPECT_FALSE(shown("soundRedCross"));
    EXPECT_EQ(std::count(driver().writes().begin(), driver().writes().end(), "myTable.json"), 2);
    EXPECT_EQ(driver().readSaved("myTable.json").value("soundOn", false), true);
}

TEST_F(MainMenuOpenings, MusicSwitchPausesAndResumesPlaybackAndSaves) {
    // Start-up makes audio calls of its own, which would otherwise come before the two compared
    // below.
    driver().platform().clearAudioCalls();
    ASSERT_TRUE(driver().tap("musicButton"));
    EXPECT_FALSE(state().globalVars.musicOn);
    EXPECT_TRUE(shown("musicRedCross"));
    ASSERT_TRUE(driver().tap("musicButton"));
    EXPECT_TRUE(state().globalVars.musicOn);

    std::vector<std::string> ops;
    for (const auto& call : driver().platform().audioCalls()) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"pauseAll", "resumeAll"}));
    EXPECT_EQ(driver().readSaved("myTable.json").value("musicOn", false), true);
}

TEST_F(MainMenuOpenings, ABeltSetInMemoryReachesTheFileWithTheNextSwitchPress) {
    completeRange(1, 20);
    // The visit sets the belt flag in memory but leaves the file as it was, which the next check
    // confirms.
    visit("gui");
    EXPECT_EQ(driver().readSaved("myTable.json").value("localBeltWon", true), false);
    // The sound switch saves the belt flag along with its own setting.
    ASSERT_TRUE(driver().tap("soundButton"));
    EXPECT_EQ(driver().readSaved("myTable.json").value("localBeltWon", false), true);
}

TEST(MainMenuMusic, MusicSavedOffIsSilentAtLaunchAndTheSwitchBringsItBack) {
    testkit::HeadlessGame::Options options;
    options.assets = BOXING_ASSET_DIR;
    // Start-up is put off so that the settings file can be written first.
    options.start = testkit::GameRig::Start::Later;
    testkit::HeadlessGame game(options);
    engine::headless::Driver& driver = game.driver();
    GlobalVars saved;
    saved.musicOn = false;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // startUp() reads it.
    std::ofstream(driver.engine().storage().pathOf("myTable.json")) << encodeSettings(saved).dump();
    game.rig().startUp();

    // Reads the recorded calls anew each time it is called. A call without a file leaves a
    // trailing space, hence "pauseAll " below.
    auto ops = [&driver] {
        std::vector<std::string> found;
        for (const auto& call : driver.platform().audioCalls()) found.push_back(call.op + " " + call.file);
        return found;
    };
    // The music is loaded and started even when saved off, then paused; that is why the switch
    // needs no more than a resume.
    EXPECT_EQ(ops(), (std::vector<std::string>{"loadStream boxingmusic.mp3", "play boxingmusic.mp3", "pauseAll "}));
    EXPECT_TRUE(driver.isShown("musicRedCross"));
    EXPECT_FALSE(driver.isShown("soundRedCross"));

    driver.platform().clearAudioCalls();
    ASSERT_TRUE(driver.tap("musicButton"));
    EXPECT_EQ(ops(), std::vector<std::string>{"resumeAll "});
    EXPECT_FALSE(driver.isShown("musicRedCross"));
    EXPECT_TRUE(driver.readSaved("myTable.json").at("musicOn").get<bool>());
}

}  // namespace
}  // namespace boxing::testing
