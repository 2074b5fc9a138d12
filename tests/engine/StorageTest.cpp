// Saved tables: atomic saves, failures that keep the old file, unreadable files moved
// aside, and the write log.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Log.h"
#include "engine/save/Storage.h"

namespace {

namespace fs = std::filesystem;
using engine::Logger;
using engine::Storage;
using nlohmann::json;

class StorageTest : public ::testing::Test {
protected:
    boxing::testkit::ScratchFolder dir{"engine-test"};
    Logger log;
    Storage storage{dir.path(), log};
    // Lines have to be kept because the tests count and search them afterwards through log.lines()
    // and log.contains().
    StorageTest() { log.keepLines(true); }
};

TEST_F(StorageTest, SavesAndLoadsBackAndReportsEachWrite) {
    std::vector<std::string> writes;
    storage.setWriteObserver([&](const std::string& f) { writes.push_back(f); });
    const json table = json::array({0, 1, 2.5, true});
    EXPECT_TRUE(storage.saveJson("winTable.json", table));
    EXPECT_TRUE(storage.saveJson("myTable.json", json{{"soundOn", true}}));
    // No flush comes before this load. A load straight after a save has to return the new table
    // already, and both writes have to be reported by the next check, in the order they were
    // saved.
    EXPECT_EQ(storage.loadJson("winTable.json"), table);
    EXPECT_EQ(writes, (std::vector<std::string>{"winTable.json", "myTable.json"}));
    EXPECT_FALSE(fs::exists(dir.path() / "winTable.json.tmp")) << "no temporary file is left behind";
}

TEST_F(StorageTest, MissingFileGivesNothingAndLogsNothing) {
    EXPECT_EQ(storage.loadJson("lossTable.json"), std::nullopt);
    EXPECT_FALSE(storage.exists("lossTable.json"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StorageTest, AFailedSaveIsLoggedOnceWithItsReasonLeavesTheOldFileAndTheNextVersionTriesAgain) {
    ASSERT_TRUE(storage.saveJson("roundTable.json", json::array({1, 2, 3})));
    storage.flush();
    // Something in the way of the temporary file makes the write fail before the rename.
    fs::create_directory(dir.path() / "roundTable.json.tmp");
    EXPECT_TRUE(storage.saveJson("roundTable.json", json::array({9, 9, 9}))) << "handed over";
    storage.flush();
    EXPECT_TRUE(storage.saveJson("roundTable.json", json::array({8, 8, 8})));
    storage.flush();
    EXPECT_EQ(storage.loadJson("roundTable.json"), json::array({1, 2, 3}));
    ASSERT_EQ(log.lines().size(), 1U) << "the same failure again is not logged again";
    EXPECT_NE(log.lines()[0].find("roundTable.json"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("Is a directory"), std::string::npos) << log.lines()[0];

    fs::remove(dir.path() / "roundTable.json.tmp");
    EXPECT_TRUE(storage.saveJson("roundTable.json", json::array({7})));
    EXPECT_EQ(storage.loadJson("roundTable.json"), json::array({7}));
    ASSERT_EQ(log.lines().size(), 2U) << "one more line: saving works again";
    EXPECT_NE(log.lines()[1].find("Saving works again"), std::string::npos) << log.lines()[1];
}

TEST_F(StorageTest, AFolderThatIsGoneFailsTheSaveWithoutCrashing) {
    // A plain file stands where a parent folder would be needed, so nothing below it can be
    // created.
    enginetest::writeText(dir.path() / "file-not-folder", "x");
    Storage nowhere(dir.path() / "file-not-folder" / "deeper", log);
    // Drops whatever constructing the second storage may have logged, so the check below sees only
    // the failed save.
    log.clear();
    nowhere.saveJson("myTable.json", json::object());
    nowhere.flush();
    EXPECT_TRUE(log.contains("myTable.json"));
    EXPECT_EQ(nowhere.loadJson("myTable.json"), std::nullopt);
}

struct CorruptCase {
    std::string title;
    std::string content;
};
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.title; }

// Joins the storage fixture with a parameter, so each case runs with its own fresh folder, log and
// storage.
class CorruptFiles : public StorageTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFiles, AreLoggedOnceMovedAsideAndGiveNothing) {
    enginetest::writeText(dir.path() / "myLevelTable.json", GetParam().content);
    EXPECT_EQ(storage.loadJson("myLevelTable.json"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 1U);
    EXPECT_TRUE(log.contains("myLevelTable.json"));
    EXPECT_FALSE(fs::exists(dir.path() / "myLevelTable.json"));
    EXPECT_EQ(enginetest::readText(dir.path() / "myLevelTable.json.corrupt"), GetParam().content);
}

// The explicit length 4 keeps the zero byte at the front of the noise; built from the literal
// alone, the string would end there and repeat the empty case. Titles become test names, so they
// hold letters only.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptFiles,
                         ::testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"CutShort", "[0, 1, 0,"},
                                           CorruptCase{"NotJson", "soundOn=true"},
                                           CorruptCase{"BinaryNoise", std::string("\x00\xff\x13[", 4)}),
                         [](const auto& testCase) { return testCase.param.title; });

// The first file kept aside gets the plain suffix and later ones a counter: .corrupt, .corrupt-1,
// .corrupt-2. Each file has different content, so an overwritten or swapped copy would show.
TEST_F(StorageTest, ASecondCorruptFileDoesNotOverwriteTheFirstOneKeptAside) {
    enginetest::writeText(dir.path() / "winTable.json", "first");
    EXPECT_EQ(storage.loadJson("winTable.json"), std::nullopt);
    enginetest::writeText(dir.path() / "winTable.json", "second");
    EXPECT_EQ(storage.loadJson("winTable.json"), std::nullopt);
    enginetest::writeText(dir.path() / "winTable.json", "third");
    EXPECT_EQ(storage.loadJson("winTable.json"), std::nullopt);
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.corrupt"), "first");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.corrupt-1"), "second");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.corrupt-2"), "third");
    // A good save after that is read back normally.
    EXPECT_TRUE(storage.saveJson("winTable.json", json::array({1})));
    EXPECT_EQ(storage.loadJson("winTable.json"), json::array({1}));
}

TEST_F(StorageTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    // A name so long that no ".corrupt" name beside it is allowed: the move aside fails.
    const std::string file(250, 'x');
    // File names are commonly limited to 255 bytes. 250 plus the 8 of ".corrupt" is 258 and too
    // long, while 250 plus the 4 of ".tmp" still fits, so the name length alone would not stop a
    // save.
    enginetest::writeText(dir.path() / file, "the player's only copy");
    EXPECT_EQ(storage.loadJson(file), std::nullopt);
    EXPECT_TRUE(log.contains("is not overwritten"));
    // Here the save is refused at once with false, unlike a write that is accepted and fails
    // later.
    EXPECT_FALSE(storage.saveJson(file, json::array({0})));
    EXPECT_EQ(enginetest::readText(dir.path() / file), "the player's only copy");
}

}  // namespace
