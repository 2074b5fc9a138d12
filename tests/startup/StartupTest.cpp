// Launching the app: what start-up does, in which order, and what it leaves behind.

#include <algorithm>

#include "StartupFixture.h"
#include "progress/SavedFormats.h"
#include "support/SavedFileNames.h"

namespace boxing::testing {
namespace {

using engine::headless::AudioCall;
using nlohmann::json;


// Joins op and file with one space, dropping channel and loop count. A call without a file keeps
// the trailing space, so a pause of everything reads "pauseAll " and expected lists have to spell
// it that way.
std::vector<std::string> audioOps(const std::vector<AudioCall>& calls)
{
    std::vector<std::string> ops;
    for (const auto& call : calls) ops.push_back(call.op + " " + call.file);
    return ops;
}

// Gives the index of the first line that contains the fragment anywhere in it, or lines.size()
// when no line does. That "not found" value is larger than any real index, so a missing line would
// pass as the right-hand side of a less-than check. A chain of such checks needs its last index
// proved real first.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& fragment)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(fragment) != std::string::npos) return i;
    }
    return lines.size();
}

TEST_F(StartupTest, FirstLaunchCreatesElevenFilesThenStartsTheMusicThenEntersTheMainMenu)
{
    auto run = launch();
    auto& platform = run->driver.platform();
    std::vector<std::string> writesBeforeMusic;
    // Records a write only while the audio call list is still empty. A file first written after
    // the music was touched would be missing from the list, and the comparison below, which also
    // checks the order, would fail.
    run->driver.engine().storage().setWriteObserver([&](const std::string& file) {
        if (platform.audioCalls().empty()) writesBeforeMusic.push_back(file);
    });
    std::size_t audioCallsWhenMenuMade = 0;
    std::vector<bool> filesWhenMenuMade;
    // Has to be set before startUp, which is what enters the menu. It samples the audio calls and
    // the files on disk at that moment, since a check made after startUp could not tell what came
    // first. Each call appends eleven entries, so a second scene creation would also break the
    // comparison with eleven trues.
    run->onSceneCreate = [&](const std::string&) {
        audioCallsWhenMenuMade = platform.audioCalls().size();
        for (const auto& file : elevenFilesInLoadOrder) {
            filesWhenMenuMade.push_back(std::filesystem::exists(documents.path() / file));
        }
    };

    run->app.startUp();

    EXPECT_EQ(writesBeforeMusic, elevenFilesInLoadOrder);
    EXPECT_EQ(filesWhenMenuMade, std::vector<bool>(11, true));
    // Stops the test here on a wrong count, because the play call is read by index below.
    ASSERT_EQ(platform.audioCalls().size(), 2u);
    EXPECT_EQ(audioCallsWhenMenuMade, 2u);
    const AudioCall& play = platform.audioCalls()[1];
    EXPECT_EQ(play.op, "play");
    EXPECT_EQ(play.file, "boxingmusic.mp3");
    EXPECT_EQ(play.channel, 2);
    EXPECT_EQ(play.loops, -1);
    EXPECT_EQ(run->entered, std::vector<std::string>{"gui"});
    EXPECT_EQ(run->enteredWithOptions, std::vector<bool>{false});
    EXPECT_EQ(run->driver.engine().scenes().currentName(), "gui");

    EXPECT_FALSE(platform.idleTimerEnabled());
    EXPECT_TRUE(platform.statusBarHidden());
    EXPECT_EQ(run->app.state().globalVars.musicOn, true);
    // The settings in memory and the file on disk have to agree after a first launch. Both sides
    // are compared as JSON values, so layout and key order in the file do not matter.
    EXPECT_EQ(json(encodeSettings(run->app.state().globalVars)), run->driver.readSaved("myTable.json"));
}

TEST_F(StartupTest, StartUpLogsInItsOrder)
{
    auto run = launch();
    run->app.startUp();
    const auto& lines = run->driver.engine().log().lines();

    const auto init = indexOf(lines, "ads: init provider admob");
    const auto banner = indexOf(lines, "ads: banner at 0, 100000");
    const auto interstitial = indexOf(lines, "ads: interstitial");
    const auto height = indexOf(lines, "Screen height: 960");
    const auto width = indexOf(lines, "Screen width: 640");
    const auto totals = indexOf(lines, "Bouts completed: 0/60");
    // Proves that the last line of the chain was found. With totals below lines.size() and each
    // index below the next, none of the earlier ones can be the "not found" value either.
    ASSERT_LT(totals, lines.size());
    EXPECT_LT(init, banner);
    EXPECT_LT(banner, interstitial);
    EXPECT_LT(interstitial, height);
    EXPECT_LT(height, width);
    EXPECT_LT(width, totals);
    // The progress totals are logged once, seven lines.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Bouts completed") != std::string::npos; }),
              1);
    EXPECT_EQ(run->driver.engine().ads().provider(), "admob");
}

TEST_F(StartupTest, TheScreenStaysAwakeBeforeTheSavesLoadAndTheStatusBarHidesBetweenTheirTwoStretches)
{
    auto run = launch();
    auto& platform = run->driver.platform();
    // A snapshot taken at each write. Reading the platform after startUp would show only the final
    // state, not what held while a given file was being written.
    struct Write {
        std::string file;
        bool idleTimerOn;
        bool statusBarHidden;
    };
    std::vector<Write> writes;
    run->driver.engine().storage().setWriteObserver([&](const std::string& file) {
        writes.push_back({file, platform.idleTimerEnabled(), platform.statusBarHidden()});
    });

    run->app.startUp();

    // Without this count a launch that wrote nothing would pass the loop below unchecked.
    ASSERT_EQ(writes.size(), 11u);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(writes[i].file);
        EXPECT_FALSE(writes[i].idleTimerOn);
        // The first ten files load before the status bar is hidden, the completion table after.
        EXPECT_EQ(writes[i].statusBarHidden, writes[i].file == "myLevelTable.json");
    }
}

TEST_F(StartupTest, MusicSwitchedOffIsStartedAndPausedAtOnce)
{
    GlobalVars saved;
    saved.musicOn = false;
    // Saved before the launch, so start-up finds this record instead of creating one with the
    // defaults.
    writeSaved("myTable.json", encodeSettings(saved));

    auto run = launch();
    run->app.startUp();

    EXPECT_EQ(audioOps(run->driver.platform().audioCalls()),
              (std::vector<std::string>{"loadStream boxingmusic.mp3", "play boxingmusic.mp3", "pauseAll "}));
    EXPECT_EQ(run->entered, std::vector<std::string>{"gui"});
}

TEST_F(StartupTest, ASettingsRecordWithoutMusicOnPlaysTheMusic)
{
    json saved = encodeSettings(GlobalVars{});
    saved.erase("musicOn");
    // A second value to recognise the record by: it has to come back as false below, next to the
    // filled-in musicOn.
    saved["soundOn"] = false;
    writeSaved("myTable.json", saved);

    auto run = launch();
    run->app.startUp();

    EXPECT_EQ(audioOps(run->driver.platform().audioCalls()),
              (std::vector<std::string>{"loadStream boxingmusic.mp3", "play boxingmusic.mp3"}));
    EXPECT_TRUE(run->app.state().globalVars.musicOn);
    EXPECT_FALSE(run->app.state().globalVars.soundOn);
    // The key was erased from the file above, so finding it here means start-up wrote the
    // completed record back. at() throws on a missing key, which fails the test.
    EXPECT_TRUE(run->driver.readSaved("myTable.json").at("musicOn").get<bool>());
}

TEST_F(StartupTest, WithoutTheMusicFileStartUpLogsItAndGoesOn)
{
    std::filesystem::remove(assets.path() / "boxingmusic.mp3");
    auto run = launch();
    run->app.startUp();

    const auto& calls = run->driver.platform().audioCalls();
    // Looks only for "play", so a recorded attempt to load the stream does not matter.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const AudioCall& c) { return c.op == "play"; }));
    EXPECT_TRUE(run->driver.engine().log().contains("\"boxingmusic.mp3\" could not be opened"));
    EXPECT_EQ(run->entered, std::vector<std::string>{"gui"});
}

TEST_F(StartupTest, AFileDeletedBetweenTwoRunsIsRecreatedAloneAndTheRestIsKept)
{
    {
        // The inner scope destroys the first app and its driver before the second launch, so only
        // the files in the documents folder carry over.
        auto first = launch();
        first->app.startUp();
        GameState& state = first->app.state();
        // Bout 3 and round 2 are what the two stats calls work from: the second run expects one
        // win, one move and two rounds at index 3. The completion flag is set by hand, so it needs
        // its own save.
        state.levelSelect = 3;
        state.roundCounter = 2;
        first->app.stats().globalTotalMoveCalculator();
        first->app.stats().globalWonMatchStats();
        state.globalLevelsCompleted[3] = 1;
        first->app.store().saveLevelTable();
    }
    std::filesystem::remove(documents.path() / "lossTable.json");

    auto second = launch();
    // Empties the record so that the list checked below holds only what this start-up writes.
    // Rewriting a file that loaded properly would add a name and fail.
    second->driver.clearWrites();
    second->app.startUp();

    EXPECT_EQ(second->driver.writes(), std::vector<std::string>{"lossTable.json"});
    const GameState& state = second->app.state();
    EXPECT_EQ(state.globalMatchWins[3], 1);
    EXPECT_EQ(state.globalMatchMoves[3], 1);
    EXPECT_EQ(state.globalRoundsPlayed[3], 2);
    EXPECT_EQ(state.globalLevelsCompleted[3], 1);
    EXPECT_TRUE(second->driver.engine().log().contains("Bouts completed: 1/60"));
    EXPECT_TRUE(second->driver.engine().log().contains("Game complete: 2%"));
}

}  // namespace
}  // namespace boxing::testing
