// The journal that carries one batch of saves to the disk whole: it reads back only when
// every byte is as written, and a launch completes a whole one and drops a torn one.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "support/CaseNames.h"
#include "engine/Log.h"
#include "engine/save/DurableFile.h"
#include "engine/save/SaveJournal.h"

namespace {

namespace fs = std::filesystem;
using engine::SavedText;

// The batch shared by most of the tests. One text is empty and another holds line breaks, numbers
// and the word checksum, so reading back must not depend on what the saved texts contain. A launch
// case expects "4 files" in its log line, so adding an entry here means changing that text too.
const std::vector<SavedText> hitBatch{
    {"healthDamageDealtTable.json", "[0,5,0]"},
    {"globalMatchMovesTable.json", "[0,1,0]"},
    {"empty.json", ""},
    {"odd.json", "line\nwith 12 34\nchecksum 00\n"},
};

// Order counts: the same files in another order are a different batch. The sizes are compared
// first so that b[k] stays in range.
bool sameBatch(const std::vector<SavedText>& a, const std::vector<SavedText>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].file != b[k].file || a[k].text != b[k].text) return false;
    }
    return true;
}

TEST(SaveJournal, ReadsBackExactlyWhatWasWritten) {
    // The second batch has no files. Its journal must read back as an empty batch, which is not
    // the same as the missing value a torn journal gives.
    for (const auto& batch : {hitBatch, std::vector<SavedText>{}}) {
        const auto read = engine::readJournal(engine::journalText(batch));
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(sameBatch(*read, batch));
    }
}

// Every way a journal can be cut short or changed reads as torn.
TEST(SaveJournal, EveryCutAndEveryChangedByteReadsAsTorn) {
    const std::string whole = engine::journalText(hitBatch);
    // The length runs from 0 to one less than the whole, so the empty text is tried and the
    // complete journal is not.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(engine::readJournal(whole.substr(0, length))) << "cut at " << length;
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        // Flipping the lowest bit makes the byte differ whatever it was: '0' (0x30) becomes '1'
        // (0x31). The length stays the same, so the change has to be noticed from the contents.
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_FALSE(engine::readJournal(changed)) << "byte " << at << " changed";
    }
    EXPECT_FALSE(engine::readJournal(whole + "x")) << "a byte after the end";
    EXPECT_FALSE(engine::readJournal(whole + whole)) << "two journals one after the other";
}

// A journal never names a file outside the documents folder, even with a right checksum.
TEST(SaveJournal, NamesOutsideTheFolderMakeTheJournalForeign) {
    // The last name needs its length of 8 spelled out. Built from the literal alone it would end
    // at the zero byte and be the ordinary name "nul".
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../winTable.json", "a/b.json",
                                                           "/etc/passwd", std::string("nul\0here", 8)}) {
        // journalText() builds the journal itself, so its bytes are as written and the name is
        // what is left to refuse.
        EXPECT_FALSE(engine::readJournal(engine::journalText({{name, "[]"}}))) << name;
    }
}

// One launch: leave prepares the folder, completeUnfinishedSave() runs once, and the other fields
// say what must be found afterwards. The last two have defaults, so a row where nothing is moved
// aside can stop after logged.
struct LaunchCase {
    std::string what;
    std::function<void(const fs::path&)> leave;  // what the last run left in the folder
    std::vector<SavedText> files;                 // what the files hold after the launch
    std::string logged;                           // the one line, empty for none
    bool journalStays = false;
    std::string keptAs = {};  // where what stood at a journal's name was moved, if anywhere
};

class CompletingAtLaunch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(CompletingAtLaunch, LeavesTheFilesAsAWholeNumberOfBatches) {
    const LaunchCase& c = GetParam();
    boxing::testkit::ScratchFolder dir{"engine-test"};
    // These old texts differ from those in hitBatch ([0,4,0] against [0,5,0]), so the files show
    // whether the journal was applied or dropped. They must match the list called before.
    enginetest::writeText(dir.path() / "healthDamageDealtTable.json", "[0,4,0]");
    enginetest::writeText(dir.path() / "globalMatchMovesTable.json", "[0,0,0]");
    // Runs after the two tables are written, so a case adds to a folder that already holds an
    // earlier save.
    c.leave(dir.path());
    engine::Logger log;
    log.keepLines(true);
    engine::completeUnfinishedSave(dir.path(), log);
    for (const auto& saved : c.files) EXPECT_EQ(enginetest::readText(dir.path() / saved.file), saved.text) << saved.file;
    EXPECT_EQ(fs::exists(dir.path() / engine::journalFileName), c.journalStays);
    EXPECT_FALSE(fs::exists(dir.path() / engine::journalTemporaryName));
    if (!c.keptAs.empty()) {
        std::error_code ec;
        // symlink_status looks at the entry itself and does not follow it, so a link that was
        // moved aside is found as a link. With the error_code a failure comes back as a status and
        // is not thrown.
        EXPECT_TRUE(fs::symlink_status(dir.path() / c.keptAs, ec).type() != fs::file_type::not_found) << c.keptAs;
        // The name is free again: a journal can be written and renamed into place.
        const std::string text = engine::journalText(hitBatch);
        // An empty optional means the step worked. Write and rename are both tried because each of
        // the two names may have been the blocked one.
        EXPECT_EQ(engine::writeDurably(dir.path() / engine::journalTemporaryName, text), std::nullopt);
        EXPECT_EQ(engine::renameOver(dir.path() / engine::journalTemporaryName, dir.path() / engine::journalFileName),
                  std::nullopt);
        EXPECT_EQ(enginetest::readText(dir.path() / engine::journalFileName), text);
    }
    if (c.logged.empty()) {
        EXPECT_TRUE(log.lines().empty());
    } else {
        // Stops the test here if there is no line, since the next check reads lines()[0].
        ASSERT_EQ(log.lines().size(), 1U);
        EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
    }
}

// What the tables hold when no journal is applied: the same texts the test writes before it calls
// leave.
const std::vector<SavedText> before{{"healthDamageDealtTable.json", "[0,4,0]"}, {"globalMatchMovesTable.json", "[0,0,0]"}};

// Only the whole journal under its final name changes the saved files; the other rows expect the
// old tables. Anything that is not a plain file is moved to a name ending in .corrupt and must
// still be there afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletingAtLaunch,
    ::testing::Values(
        LaunchCase{"no journal", [](const fs::path&) {}, before, ""},
        LaunchCase{"a whole journal",
                   [](const fs::path& d) { enginetest::writeText(d / engine::journalFileName, engine::journalText(hitBatch)); },
                   hitBatch, "Completed the save cut short: 4 files"},
        LaunchCase{"a torn journal",
                   [](const fs::path& d) {
                       // Half of a good journal, as a write cut off midway would leave it.
                       const std::string whole = engine::journalText(hitBatch);
                       enginetest::writeText(d / engine::journalFileName, whole.substr(0, whole.size() / 2));
                   },
                   before, "Dropped a torn save journal"},
        LaunchCase{"an empty journal", [](const fs::path& d) { enginetest::writeText(d / engine::journalFileName, ""); },
                   before, "Dropped a torn save journal"},
        LaunchCase{"a journal still being written",
                   [](const fs::path& d) {
                       // The text is complete, yet it is dropped: under the temporary name a
                       // journal does not count, because the rename into place is what makes it
                       // valid.
                       enginetest::writeText(d / engine::journalTemporaryName, engine::journalText(hitBatch));
                   },
                   before, "Dropped an unfinished save journal"},
        LaunchCase{"a folder where the journal goes",
                   [](const fs::path& d) { fs::create_directories(d / engine::journalFileName / "inside"); }, before,
                   "Found a folder at saves.journal, where saving keeps its journal; moved it to saves.journal.corrupt",
                   false, "saves.journal.corrupt/inside"},
        LaunchCase{"a folder where the unfinished journal goes",
                   [](const fs::path& d) { fs::create_directories(d / engine::journalTemporaryName / "inside"); }, before,
                   "moved it to saves.journal.tmp.corrupt", false, "saves.journal.tmp.corrupt/inside"},
        LaunchCase{"a pipe where the journal goes, beside an earlier copy",
                   [](const fs::path& d) {
                       // Takes the first name for a moved entry, so the pipe has to go to
                       // saves.journal.corrupt-1 and the earlier copy is not replaced.
                       enginetest::writeText(d / "saves.journal.corrupt", "kept by an earlier launch");
                       // Opening a pipe to read normally waits for a writer, and here there is
                       // none, so a launch has to recognise the pipe without opening it that way.
                       ASSERT_EQ(::mkfifo((d / engine::journalFileName).c_str(), 0644), 0);
                   },
                   before, "Found a pipe at saves.journal, where saving keeps its journal; moved it to saves.journal.corrupt-1",
                   false, "saves.journal.corrupt-1"},
        LaunchCase{"a pipe where the unfinished journal goes",
                   [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / engine::journalTemporaryName).c_str(), 0644), 0); },
                   before, "Found a pipe at saves.journal.tmp", false, "saves.journal.tmp.corrupt"},
        LaunchCase{"a link where the journal goes",
                   [](const fs::path& d) {
                       // The link points at a whole journal that would be applied if it were
                       // followed. The expected files are the old ones, so the link is moved aside
                       // and its target is not used.
                       enginetest::writeText(d / "elsewhere", engine::journalText(hitBatch));
                       fs::create_symlink(d / "elsewhere", d / engine::journalFileName);
                   },
                   before, "Found a symbolic link at saves.journal", false, "saves.journal.corrupt"}),
    boxing::testing::NamedByWhat());

}  // namespace
