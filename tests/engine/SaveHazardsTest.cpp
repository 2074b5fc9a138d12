// What can stand in saving's way in the documents folder: a journal a launch could not
// complete, links planted at the temporary names, and things that are not files at the
// journal's names.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Log.h"
#include "engine/save/SaveJournal.h"
#include "engine/save/Storage.h"
#include "support/CaseNames.h"

namespace {

namespace fs = std::filesystem;
using engine::Logger;
using engine::SavedText;
using engine::Storage;

class SaveHazardsTest : public ::testing::Test {
protected:
    boxing::testkit::ScratchFolder dir{"engine-test"};
    Logger log;
    SaveHazardsTest() { log.keepLines(true); }
    fs::path at(const std::string& name) const { return dir.path() / name; }
    std::string read(const std::string& name) const { return enginetest::readText(at(name)); }
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(at(name).parent_path());
        enginetest::writeText(at(name), text);
    }
    // A folder with something in it at the file's temporary name: every write of the file fails.
    void block(const std::string& file) const { write(file + ".tmp/keep", "x"); }
    void unblock(const std::string& file) const { fs::remove_all(at(file + ".tmp")); }
    std::string logged() const {
        std::string all;
        for (const auto& line : log.lines()) all += line + "\n";
        return all;
    }
};

// The disk refuses one file of the journal at launch: the journal is kept, the first save
// of the run carries that file (the journal then on the disk holds both), and once the
// file can be written it is; a later plain launch finds every file of the journal.
TEST_F(SaveHazardsTest, AJournalALaunchCouldNotCompleteIsCarriedUntilItsFilesAreWritten) {
    const std::vector<SavedText> cutShort{{"winTable.json", "[1,1]"}, {"totalRoundsTable.json", "[3,3]"}};
    write("winTable.json", "[0,0]");
    write("totalRoundsTable.json", "[0,0]");
    write(engine::journalFileName, engine::journalText(cutShort));
    block("totalRoundsTable.json");
    {
        Storage storage(dir.path(), log);
        EXPECT_TRUE(log.contains("Could not complete the save cut short (totalRoundsTable.json:")) << logged();
        EXPECT_EQ(read("winTable.json"), "[1,1]");

        ASSERT_TRUE(storage.saveJson("lossTable.json", nlohmann::json::array({2, 2})));
        storage.flush();
        const auto journal = engine::readJournal(read(engine::journalFileName));
        ASSERT_TRUE(journal.has_value()) << "the journal that replaced the kept one is whole";
        std::vector<std::string> names;
        for (const auto& saved : *journal) names.push_back(saved.file + "=" + saved.text);
        EXPECT_EQ(names, (std::vector<std::string>{"totalRoundsTable.json=[3,3]", "lossTable.json=[2,2]"}));
        EXPECT_EQ(read("totalRoundsTable.json"), "[0,0]") << "still refused";

        unblock("totalRoundsTable.json");
        ASSERT_TRUE(storage.saveJson("myTable.json", nlohmann::json::object()));
        storage.flush();
        EXPECT_EQ(read("totalRoundsTable.json"), "[3,3]") << "tried again with the next save, not the next launch";
        EXPECT_FALSE(fs::exists(at(engine::journalFileName)));
    }
    log.clear();
    Storage relaunched(dir.path(), log);
    EXPECT_EQ(relaunched.loadJson("winTable.json"), nlohmann::json::array({1, 1}));
    EXPECT_EQ(relaunched.loadJson("totalRoundsTable.json"), nlohmann::json::array({3, 3}));
    EXPECT_EQ(relaunched.loadJson("lossTable.json"), nlohmann::json::array({2, 2}));
    EXPECT_TRUE(log.lines().empty()) << logged();
}

struct PlantedLink {
    std::string what;
    std::string link;  // the temporary name the link is planted at
    // Makes the writing happen in the documents folder `dir`, calling `plant` when the link
    // is to be planted.
    std::function<void(const fs::path& dir, Logger& log, const std::function<void()>& plant)> write;
    std::string file;  // the saved file that must end up a plain file
    std::string text;  // and hold this
};
void PrintTo(const PlantedLink& c, std::ostream* os) { *os << c.what; }

class LinksAtTemporaryNames : public SaveHazardsTest, public ::testing::WithParamInterface<PlantedLink> {};

// A symbolic link at a temporary name is removed, never written through: the file outside
// stays as it was, and the saved file is a plain file of the folder.
TEST_P(LinksAtTemporaryNames, AreNeverFollowed) {
    const PlantedLink& c = GetParam();
    boxing::testkit::ScratchFolder outside{"engine-test"};
    const fs::path victim = outside.path() / "victim.txt";
    enginetest::writeText(victim, "not the game's");
    write("winTable.json", "[0]");
    c.write(dir.path(), log, [&] { fs::create_symlink(victim, at(c.link)); });
    EXPECT_EQ(enginetest::readText(victim), "not the game's");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at(c.file)))) << c.file << " is not a plain file";
    EXPECT_EQ(read(c.file), c.text);
    EXPECT_FALSE(fs::exists(fs::symlink_status(at(c.link)))) << "nothing is left at the temporary name";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinksAtTemporaryNames,
    ::testing::Values(
        PlantedLink{"a saved file's, at a save", "winTable.json.tmp",
                    [](const fs::path& d, Logger& log, const std::function<void()>& plant) {
                        Storage storage(d, log);
                        plant();
                        storage.saveJson("winTable.json", nlohmann::json::array({7}));
                        storage.flush();
                    },
                    "winTable.json", "[7]"},
        PlantedLink{"the journal's, at a save", engine::journalTemporaryName,
                    [](const fs::path& d, Logger& log, const std::function<void()>& plant) {
                        Storage storage(d, log);
                        plant();  // after the launch, which would move it aside
                        storage.saveJson("winTable.json", nlohmann::json::array({8}));
                        storage.flush();
                    },
                    "winTable.json", "[8]"},
        PlantedLink{"a saved file's, at a launch completing a journal", "winTable.json.tmp",
                    [](const fs::path& d, Logger& log, const std::function<void()>& plant) {
                        enginetest::writeText(d / engine::journalFileName, engine::journalText({{"winTable.json", "[9]"}}));
                        plant();
                        engine::completeUnfinishedSave(d, log);
                    },
                    "winTable.json", "[9]"},
        PlantedLink{"a copy's, when one is kept", "winTable.json.before-repair.tmp",
                    [](const fs::path& d, Logger& log, const std::function<void()>& plant) {
                        Storage storage(d, log);
                        plant();
                        ASSERT_EQ(storage.keepCopy("winTable.json.before-repair", "as found"),
                                  std::optional<std::string>("winTable.json.before-repair"));
                    },
                    "winTable.json.before-repair", "as found"}),
    boxing::testing::NamedByWhat());

// Something that is not a file at a journal's name, found at launch, is moved aside and
// saving goes on in the same run.
TEST_F(SaveHazardsTest, AfterSomethingAtAJournalsNameIsMovedAsideSavingGoesOn) {
    for (const std::string name : {engine::journalFileName, engine::journalTemporaryName}) {
        write(name + "/inside", "x");
        log.clear();
        {
            Storage storage(dir.path(), log);
            ASSERT_TRUE(storage.saveJson("winTable.json", nlohmann::json::array({1})));
            storage.flush();
        }
        EXPECT_EQ(read("winTable.json"), "[1]") << name;
        EXPECT_EQ(read(name + ".corrupt/inside"), "x");
        EXPECT_EQ(log.lines().size(), 1U) << logged();
        EXPECT_TRUE(log.contains("Found a folder at " + name)) << logged();
        fs::remove_all(at(name + ".corrupt"));
        fs::remove(at("winTable.json"));
    }
}

}  // namespace
