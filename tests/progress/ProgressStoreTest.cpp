// Loading, creating, mending and saving the eleven saved files.

#include <filesystem>

#include "ProgressTestSupport.h"

namespace boxing::testing {
namespace {

using nlohmann::json;
using StoreTest = ProgressFixture;

// With an empty documents folder each load finds nothing and writes its default, so the recorded
// writes also show the order in which the files are loaded.
TEST_F(StoreTest, FirstLaunchCreatesTheElevenFilesInOrderWithTheirDefaults)
{
    launch();

    EXPECT_EQ(driver.writes(), elevenFilesInLoadOrder);
    const json settings = driver.readSaved("myTable.json");
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings.size(), 16u);
    EXPECT_EQ(settings, encodeSettings(GlobalVars{}));
    EXPECT_TRUE(settings.at("soundOn").get<bool>());
    EXPECT_TRUE(settings.at("musicOn").get<bool>());
    EXPECT_FALSE(settings.at("move36Unlocked").get<bool>());
    // Entry 0 is the settings file, an object checked above. The loop starts at 1 because the
    // remaining ten are tables of sixty numbers.
    for (std::size_t i = 1; i < elevenFilesInLoadOrder.size(); ++i) {
        EXPECT_EQ(driver.readSaved(elevenFilesInLoadOrder[i]), sixtyZeros()) << elevenFilesInLoadOrder[i];
    }
    EXPECT_TRUE(state.globalVars.musicOn);
    EXPECT_EQ(state.globalLevelsCompleted, BoutTable{});
}

TEST_F(StoreTest, TheTwoStretchesOfALaunchLoadTheirOwnFiles)
{
    store.loadStartupFiles();
    // The last name in load order is myLevelTable.json, which loadStartupFiles leaves alone.
    // Dropping it with end() - 1 gives the ten files expected from the first stretch.
    EXPECT_EQ(driver.writes(), std::vector<std::string>(elevenFilesInLoadOrder.begin(), elevenFilesInLoadOrder.end() - 1));
    EXPECT_FALSE(std::filesystem::exists(pathOf("myLevelTable.json")));
    driver.clearWrites();
    store.loadLevelTable();
    EXPECT_EQ(driver.writes(), std::vector<std::string>{"myLevelTable.json"});
}

// The four damage tables hold 40, 41, 42 and 43 for the same bout, so a file loaded into the wrong
// table shows up as a wrong number and not as a chance match.
TEST_F(StoreTest, SavedFilesAreLoadedAsTheyAreAndNothingIsRewritten)
{
    GlobalVars saved;
    saved.musicOn = false;
    saved.localBeltWon = true;
    saved.move36Unlocked = true;
    writeJson("myTable.json", encodeSettings(saved));
    writeJson("winTable.json", tableWith({{1, 3}, {60, 2}}));
    writeJson("lossTable.json", tableWith({{2, 4}}));
    writeJson("totalRoundsTable.json", tableWith({{1, 17}}));
    writeJson("healthDamageDealtTable.json", tableWith({{1, 40}}));
    writeJson("healthDamageReceivedTable.json", tableWith({{1, 41}}));
    writeJson("staminaDamageDealtTable.json", tableWith({{1, 42}}));
    writeJson("staminaDamageReceivedTable.json", tableWith({{1, 43}}));
    writeJson("globalMatchMovesTable.json", tableWith({{5, 99}}));
    writeJson("roundTable.json", tableWith({{7, 1}}));
    writeJson("myLevelTable.json", tableWith({{1, 1}, {2, 1}}));

    launch();

    EXPECT_TRUE(driver.writes().empty());
    EXPECT_FALSE(state.globalVars.musicOn);
    EXPECT_TRUE(state.globalVars.localBeltWon);
    EXPECT_TRUE(state.globalVars.move36Unlocked);
    EXPECT_EQ(state.globalMatchWins[1], 3);
    EXPECT_EQ(state.globalMatchWins[60], 2);
    EXPECT_EQ(state.globalMatchLosses[2], 4);
    EXPECT_EQ(state.globalRoundsPlayed[1], 17);
    EXPECT_EQ(state.globalHealthDamgeDealt[1], 40);
    EXPECT_EQ(state.globalHealthDamgeReceived[1], 41);
    EXPECT_EQ(state.globalStaminaDamgeDealt[1], 42);
    EXPECT_EQ(state.globalStaminaDamgeReceived[1], 43);
    EXPECT_EQ(state.globalMatchMoves[5], 99);
    EXPECT_EQ(state.globalMatchRounds[7], 1);
    EXPECT_EQ(state.globalLevelsCompleted[2], 1);
    // A well-formed file has to load silently: a logged line here would mean that a good file was
    // taken for an odd one.
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(StoreTest, AFileDeletedBetweenRunsIsCreatedAgainAloneTheOthersKeepTheirContents)
{
    launch();
    state.globalMatchLosses[4] = 2;
    store.saveLossTable();
    state.globalMatchWins[4] = 5;
    store.saveWinTable();
    // Saves are written in the background. Without this wait, a save of winTable.json still
    // pending could put the file back after it is removed below.
    settle();  // the run ends with its saves on the disk
    std::filesystem::remove(pathOf("winTable.json"));
    forget();

    // A second state and store over the same storage stand in for a restart. Nothing is shared in
    // memory, so what nextRun holds after loading was read from the disk or is a default.
    GameState nextRun;
    ProgressStore nextStore(nextRun, driver.engine().storage(), log());
    nextStore.loadStartupFiles();
    nextStore.loadLevelTable();

    // The five wins went with the deleted file and start again from zero, while the two losses are
    // read back from a file that is not written again.
    EXPECT_EQ(driver.writes(), std::vector<std::string>{"winTable.json"});
    EXPECT_EQ(nextRun.globalMatchWins, BoutTable{});
    EXPECT_EQ(nextRun.globalMatchLosses[4], 2);
}

TEST_F(StoreTest, TheDamageHoldersStartAtZero)
{
    // The holders are given values other than zero first, since in a new state a zero would not
    // show that loadStartupFiles resets them.
    state.globalMatchHealthDamgeDealtHolder = 5;
    state.globalMatchStaminaDamgeDealtHolder = 6;
    state.globalMatchHealthDamgeReceivedHolder = 7;
    state.globalMatchStaminaDamgeReceivedHolder = 8;
    store.loadStartupFiles();
    EXPECT_EQ(state.globalMatchHealthDamgeDealtHolder, 0);
    EXPECT_EQ(state.globalMatchStaminaDamgeDealtHolder, 0);
    EXPECT_EQ(state.globalMatchHealthDamgeReceivedHolder, 0);
    EXPECT_EQ(state.globalMatchStaminaDamgeReceivedHolder, 0);
}

TEST_F(StoreTest, SavesWriteTheWholeRecordUnderItsName)
{
    launch();
    // Launching has just created eleven files. Clearing that record leaves only the three saves
    // below in driver.writes().
    forget();
    state.globalVars.soundOn = false;
    state.globalVars.move56Unlocked = true;
    store.saveSettings();
    state.globalLevelsCompleted[12] = 1;
    store.saveLevelTable();
    state.globalMatchRounds[3] = 9;
    // The SavedTable value picks both the table and its file: MatchRounds writes globalMatchRounds
    // to roundTable.json.
    store.saveTable(SavedTable::MatchRounds);

    EXPECT_EQ(driver.writes(), (std::vector<std::string>{"myTable.json", "myLevelTable.json", "roundTable.json"}));
    const json settings = driver.readSaved("myTable.json");
    EXPECT_EQ(settings.size(), 16u);
    EXPECT_FALSE(settings.at("soundOn").get<bool>());
    EXPECT_TRUE(settings.at("move56Unlocked").get<bool>());
    EXPECT_EQ(driver.readSaved("myLevelTable.json"), tableWith({{12, 1}}));
    EXPECT_EQ(driver.readSaved("roundTable.json"), tableWith({{3, 9}}));
}

// Text that cannot be parsed holds no entries to keep, so the whole file is set aside under a
// .corrupt name and a default takes its place. The write list still equals the eleven names, so
// setting a file aside does not count as a write.
TEST_F(StoreTest, AFileThatIsNotJsonIsMovedAsideBeforeItsDefaultIsWritten)
{
    writeText("lossTable.json", "[1, 2, oops");
    writeText("myTable.json", "{\"soundOn\": fals");

    launch();

    EXPECT_EQ(readText("lossTable.json.corrupt"), "[1, 2, oops");
    EXPECT_EQ(readText("myTable.json.corrupt"), "{\"soundOn\": fals");
    EXPECT_EQ(driver.readSaved("lossTable.json"), sixtyZeros());
    EXPECT_EQ(driver.readSaved("myTable.json"), encodeSettings(GlobalVars{}));
    EXPECT_EQ(linesWith("lossTable.json").size(), 1u);
    EXPECT_EQ(driver.writes(), elevenFilesInLoadOrder);
}

TEST_F(StoreTest, AWronglyShapedTableIsMendedKeepingItsEntriesAndItsOriginal)
{
    // The list has two faults at once: a 61st entry that belongs to no bout, and text at index 4,
    // which is bout 5. Bouts 1 and 60 keep their own numbers, bout 5 becomes 0 and the extra entry
    // is dropped.
    json odd = json::array();
    for (int bout = 1; bout <= 61; ++bout) odd.push_back(bout);
    odd[4] = "five";
    writeJson("winTable.json", odd);

    launch();

    const auto lines = linesWith("\"winTable.json\"");
    // Both faults have to be reported in a single line for the file, which is why the two
    // fragments are looked for in lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("61 entries"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("bouts 5"), std::string::npos) << lines[0];
    EXPECT_EQ(state.globalMatchWins[1], 1);
    EXPECT_EQ(state.globalMatchWins[5], 0);
    EXPECT_EQ(state.globalMatchWins[60], 60);
    EXPECT_EQ(driver.readSaved("winTable.json"), encodeTable(state.globalMatchWins));
    // The copy holds the list as it was found, with all 61 entries and the text, so what the
    // mending dropped can still be recovered.
    EXPECT_EQ(driver.readSaved("winTable.json.before-repair"), odd);
}

TEST_F(StoreTest, AShortTableIsFilledWithZerosAndItsOriginalIsKeptToo)
{
    writeJson("globalMatchMovesTable.json", json::array({4, 5}));

    launch();

    EXPECT_EQ(state.globalMatchMoves[1], 4);
    EXPECT_EQ(state.globalMatchMoves[2], 5);
    // Two entries are read as bouts 1 and 2, and the other 58 are written as zeros, so the file
    // has its full length again after the launch.
    EXPECT_EQ(driver.readSaved("globalMatchMovesTable.json"), tableWith({{1, 4}, {2, 5}}));
    // Nothing was thrown away, but the file as found is kept all the same.
    EXPECT_EQ(json::parse(readText("globalMatchMovesTable.json.before-repair")), json::array({4, 5}));
    EXPECT_EQ(linesWith("\"globalMatchMovesTable.json\"").size(), 1u);
}

TEST_F(StoreTest, ASettingsRecordWithMissingOrWrongSwitchesIsCompletedFromTheDefaults)
{
    // Each change tests a different path. The missing musicOn and the text in worldBeltWon fall
    // back to their defaults, on and off. The other two are proper booleans that differ from their
    // defaults, so they show that valid switches survive the mending.
    json saved = encodeSettings(GlobalVars{});
    saved.erase("musicOn");
    saved["soundOn"] = false;
    saved["worldBeltWon"] = "yes";
    saved["move41Unlocked"] = true;
    writeJson("myTable.json", saved);

    launch();

    EXPECT_TRUE(state.globalVars.musicOn);
    EXPECT_FALSE(state.globalVars.soundOn);
    EXPECT_FALSE(state.globalVars.worldBeltWon);
    EXPECT_TRUE(state.globalVars.move41Unlocked);
    const json mended = driver.readSaved("myTable.json");
    EXPECT_EQ(mended.size(), 16u);
    EXPECT_EQ(mended, encodeSettings(state.globalVars));
    EXPECT_EQ(driver.readSaved("myTable.json.before-repair"), saved);
    const auto lines = linesWith("\"myTable.json\"");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing musicOn"), std::string::npos);
    EXPECT_NE(lines[0].find("worldBeltWon"), std::string::npos);
}

TEST_F(StoreTest, ACompletionMarkAboveOneStillCountsAsWon)
{
    // The mark 2 for bout 3 is brought down to 1 and the file is written again, so memory and disk
    // agree after the launch.
    writeJson("myLevelTable.json", tableWith({{3, 2}}));
    launch();
    EXPECT_EQ(state.globalLevelsCompleted[3], 1);
    EXPECT_EQ(driver.readSaved("myLevelTable.json"), tableWith({{3, 1}}));
}

TEST_F(StoreTest, WhenNoCopyCanBeMadeAnOddFileIsLeftAsItIs)
{
    const json odd = json::array({1, "two", 3});
    writeJson("lossTable.json", odd);
    // Only the copy is blocked, and lossTable.json itself could still be written. That it stays
    // unchanged shows that the store does not overwrite an odd file until its original has been
    // kept.
    blockSavesOf("lossTable.json.before-repair");

    launch();

    EXPECT_EQ(driver.readSaved("lossTable.json"), odd);
    // The entries that can be read are used for this run even though the file on disk was not
    // mended.
    EXPECT_EQ(state.globalMatchLosses[1], 1);
    EXPECT_EQ(state.globalMatchLosses[3], 3);
    EXPECT_EQ(linesWith("Could not save lossTable.json.before-repair").size(), 1u);
}

TEST_F(StoreTest, AFailedSaveIsLoggedAndTheGameGoesOnWithTheRecordInMemory)
{
    launch();
    forget();
    state.globalMatchWins[9] = 1;
    // The block is set after the launch, so the file already holds sixty zeros and only the save
    // that follows fails.
    blockSavesOf("winTable.json");
    store.saveWinTable();

    // linesWith waits for the save writer first. The failure is logged by that writer, so looking
    // at the log at once could miss it.
    EXPECT_EQ(linesWith("Could not save winTable.json").size(), 1u);
    EXPECT_EQ(state.globalMatchWins[9], 1);
    EXPECT_EQ(driver.readSaved("winTable.json"), sixtyZeros());  // the old file is intact

    unblockSavesOf("winTable.json");
    // Once the block is gone, the next save carries the whole table from memory, so a failed save
    // needs no special recovery and bout 9 ends at 2.
    state.globalMatchWins[9] = 2;
    store.saveWinTable();
    EXPECT_EQ(driver.readSaved("winTable.json"), tableWith({{9, 2}}));
}

TEST_F(StoreTest, SettingsThatCannotBeSavedAtLaunchStayInMemory)
{
    // Both files are blocked before they exist, so launching can neither find them nor create
    // them, and the defaults remain only in memory.
    blockSavesOf("myTable.json");
    blockSavesOf("myLevelTable.json");

    launch();

    EXPECT_EQ(state.globalVars.musicOn, true);
    EXPECT_EQ(state.globalLevelsCompleted, BoutTable{});
    EXPECT_EQ(linesWith("Could not save myTable.json").size(), 1u);
    // Two separate lines are expected for the settings: one for the save that failed and one for
    // the file that could not be read back after it.
    EXPECT_EQ(linesWith("\"myTable.json\" could not be read back").size(), 1u);
    EXPECT_EQ(linesWith("\"myLevelTable.json\" could not be read back").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(pathOf("myTable.json")));
}

TEST_F(StoreTest, MovesDamageAndRoundsSurviveARestart)
{
    launch();
    // levelSelect is the bout whose entries the statistics calls change, so the checks below all
    // look at index 8.
    state.levelSelect = 8;
    state.roundCounter = 4;
    // Each call adds one move, so two calls give 2 for bout 8. No save is called here by name: the
    // statistics object was given the store and the records reach the disk through it.
    stats.globalTotalMoveCalculator();
    stats.globalTotalMoveCalculator();
    state.globalMatchHealthDamgeDealt += 6;
    stats.globalDamageStatsCalculator();
    stats.globalLostMatchStats();

    GameState nextRun;
    ProgressStore nextStore(nextRun, driver.engine().storage(), log());
    nextStore.loadStartupFiles();
    nextStore.loadLevelTable();
    EXPECT_EQ(nextRun.globalMatchMoves[8], 2);
    EXPECT_EQ(nextRun.globalHealthDamgeDealt[8], 6);
    EXPECT_EQ(nextRun.globalMatchLosses[8], 1);
    EXPECT_EQ(nextRun.globalRoundsPlayed[8], 4);
}

// The documents folder deleted while the game runs, with progress from earlier runs that
// this run has not written: the next save makes the folder again with all eleven files
// from the records in memory, so the next launch finds the belts, the moves and the
// losses as they were.
TEST_F(StoreTest, AFolderDeletedMidPlayComesBackWithAllElevenFilesFromTheGame)
{
    // These belts and moves are loaded but not changed during the run. They can therefore come
    // back only if the store writes records that it had no reason of its own to save.
    GlobalVars earlier;
    earlier.localBeltWon = true;
    earlier.nationalBeltWon = true;
    earlier.move6Unlocked = true;
    earlier.move11Unlocked = true;
    writeJson("myTable.json", encodeSettings(earlier));
    writeJson("lossTable.json", tableWith({{3, 4}}));
    writeJson("winTable.json", tableWith({{1, 2}}));
    writeJson("myLevelTable.json", tableWith({{1, 1}, {2, 1}}));
    launch();
    forget();
    ASSERT_TRUE(driver.writes().empty()) << "nothing of the earlier progress is written at launch";

    // The whole folder goes while the records stay loaded. The next line picks bout 5, and the
    // single move counted after it is the one event that leads to a save.
    std::filesystem::remove_all(driver.engine().storage().documentsDir());
    state.levelSelect = 5;
    stats.globalTotalMoveCalculator();
    // The checks below look at the folder directly and do not wait by themselves, so the writer
    // has to finish first.
    settle();

    for (const auto& file : elevenFilesInLoadOrder) {
        EXPECT_TRUE(std::filesystem::is_regular_file(pathOf(file))) << file << " is not back";
    }
    // One line for the whole folder, and not one for each of the eleven files.
    EXPECT_EQ(linesWith("was gone; made it again").size(), 1u);

    // Reading the files with a new store proves more than that they exist: the old progress and
    // the move just counted, 1 for bout 5, have to be in them.
    GameState nextRun;
    ProgressStore nextStore(nextRun, driver.engine().storage(), log());
    nextStore.loadStartupFiles();
    nextStore.loadLevelTable();
    EXPECT_TRUE(nextRun.globalVars.localBeltWon);
    EXPECT_TRUE(nextRun.globalVars.nationalBeltWon);
    EXPECT_FALSE(nextRun.globalVars.worldBeltWon);
    EXPECT_TRUE(nextRun.globalVars.move6Unlocked);
    EXPECT_TRUE(nextRun.globalVars.move11Unlocked);
    EXPECT_EQ(nextRun.globalMatchLosses[3], 4);
    EXPECT_EQ(nextRun.globalMatchWins[1], 2);
    EXPECT_EQ(nextRun.globalMatchMoves[5], 1);
    EXPECT_EQ(nextRun.globalLevelsCompleted[2], 1);
    // The restored files have to pass as well-formed ones, with nothing left to mend at the next
    // launch.
    EXPECT_EQ(linesWith("was not as expected").size(), 0u);
}

}  // namespace
}  // namespace boxing::testing
