// The save writer as the web build has it: no thread, the writing done in slices on the
// game thread when pumped between frames or waited for. Compiled with the web build's switch.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Log.h"
#include "engine/Threading.h"
#include "engine/save/SaveJournal.h"
#include "engine/save/SaveWriter.h"

namespace {

namespace fs = std::filesystem;
using engine::Logger;
using engine::SaveWriter;

static_assert(!engine::threadsAvailable, "this suite is built as the web build is, without threads");

class ThreadlessSaveWriter : public ::testing::Test {
protected:
    boxing::testkit::ScratchFolder dir{"engine-test"};
    Logger log;
    ThreadlessSaveWriter() { log.keepLines(true); }
    std::string read(const std::string& file) { return enginetest::readText(dir.path() / file); }
};

// Nothing happens until it is pumped; each pump does a bounded slice (the journal, a few
// files, the closing flushes); after each whole batch the hook runs once; flush() does all
// that is left at once.
TEST_F(ThreadlessSaveWriter, PumpedBetweenFramesItWritesInBoundedStepsAndCallsTheHookPerBatch) {
    SaveWriter writer(dir.path(), log);
    int batches = 0;
    writer.setAfterBatch([&] { ++batches; });
    std::vector<engine::SavedText> group;
    for (int k = 0; k < 11; ++k) group.push_back({"table" + std::to_string(k) + ".json", "[" + std::to_string(k) + "]"});
    writer.handOver(group);
    EXPECT_FALSE(fs::exists(dir.path() / "table0.json")) << "nothing is written until the writer is pumped";

    ASSERT_TRUE(writer.pump());  // the journal
    EXPECT_TRUE(fs::exists(dir.path() / engine::journalFileName));
    EXPECT_FALSE(fs::exists(dir.path() / "table0.json"));
    int pumps = 1;
    while (writer.pump()) ++pumps;
    ++pumps;
    // The journal, 11 files four at a time, the closing flushes.
    EXPECT_EQ(pumps, 5);
    EXPECT_EQ(batches, 1);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(read("table" + std::to_string(k) + ".json"), "[" + std::to_string(k) + "]");
    EXPECT_FALSE(fs::exists(dir.path() / engine::journalFileName));
    EXPECT_FALSE(writer.pump()) << "an idle pump does nothing";

    // Two groups handed over between two frames go in one batch.
    writer.handOver("table1.json", "[10]");
    writer.handOver({{"table2.json", "[20]"}, {"table1.json", "[11]"}});
    EXPECT_TRUE(writer.hasPending("table1.json"));
    writer.flush();
    EXPECT_FALSE(writer.hasPending("table1.json"));
    EXPECT_EQ(read("table1.json"), "[11]");
    EXPECT_EQ(read("table2.json"), "[20]");
    EXPECT_EQ(batches, 2);
    EXPECT_EQ(writer.batchesWritten(), 2U);
    EXPECT_TRUE(log.lines().empty());
}

// Killed mid-batch (the writer simply goes away after the journal slice): the next launch
// completes the batch from the journal.
TEST_F(ThreadlessSaveWriter, ABatchCutShortAfterItsJournalIsCompletedAtTheNextLaunch) {
    {
        auto writer = std::make_unique<SaveWriter>(dir.path(), log);
        writer->handOver({{"wins.json", "[1]"}, {"rounds.json", "[4]"}, {"levels.json", "[1]"}});
        ASSERT_TRUE(writer->pump());
        // What a kill leaves: the journal on the disk and none of the files.
        const std::string journal = read(engine::journalFileName);
        writer.reset();
        fs::remove(dir.path() / "wins.json");
        fs::remove(dir.path() / "rounds.json");
        fs::remove(dir.path() / "levels.json");
        enginetest::writeText(dir.path() / engine::journalFileName, journal);
    }
    engine::completeUnfinishedSave(dir.path(), log);
    EXPECT_EQ(read("wins.json"), "[1]");
    EXPECT_EQ(read("rounds.json"), "[4]");
    EXPECT_EQ(read("levels.json"), "[1]");
    EXPECT_FALSE(fs::exists(dir.path() / engine::journalFileName));
}

// The moment a batch is taken from the waiting list is the one a read could slip through:
// the hook runs inside the pump that takes it, and every file of the batch still counts as
// pending after that pump, until the file is on the disk.
TEST_F(ThreadlessSaveWriter, AFileTakenIntoABatchIsPendingUntilItIsOnTheDisk) {
    SaveWriter writer(dir.path(), log);
    const std::vector<std::string> files{"winTable.json", "lossTable.json", "totalRoundsTable.json"};
    int taken = 0;
    writer.setOnBatchTaken([&] { ++taken; });
    std::vector<engine::SavedText> group;
    for (const auto& file : files) group.push_back({file, "[1]"});
    writer.handOver(std::move(group));
    writer.pump();
    ASSERT_EQ(taken, 1);
    for (const auto& file : files) {
        EXPECT_TRUE(writer.hasPending(file)) << file << " is in neither the waiting list nor the batch";
        EXPECT_FALSE(fs::exists(dir.path() / file)) << "a pump writes the journal before any file";
    }
    writer.flush();
    for (const auto& file : files) {
        EXPECT_FALSE(writer.hasPending(file));
        EXPECT_EQ(read(file), "[1]");
    }
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
