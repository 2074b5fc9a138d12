// The writer that puts saves on the disk: the latest version of each file wins, versions
// on the disk never go backwards, flush() and the destructor leave everything handed over
// on the disk, a fault is said once when it starts and once when it ends, a folder that
// has gone is made again. (Without threads: tests/threadless.)

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "engine/Log.h"
#include "engine/save/SaveJournal.h"
#include "engine/save/SaveWriter.h"

namespace {

namespace fs = std::filesystem;
using engine::Logger;
using engine::SaveWriter;

class SaveWriterTest : public ::testing::Test {
protected:
    boxing::testkit::ScratchFolder dir{"engine-test"};
    Logger log;
    // The log must keep its lines, or the tests could not count the failures reported.
    SaveWriterTest() { log.keepLines(true); }
    std::string read(const std::string& file) { return enginetest::readText(dir.path() / file); }
};

TEST_F(SaveWriterTest, FlushLeavesTheLastVersionOfEveryFileOnTheDisk) {
    SaveWriter writer(dir.path(), log);
    const std::vector<std::string> files{"a.json", "b.json", "c.json", "d.json"};
    // 500 versions of 4 files are 2000 handovers. The writer may skip versions that were replaced
    // while waiting, so just the last one of each file is checked.
    for (int version = 1; version <= 500; ++version) {
        for (const auto& file : files) writer.handOver(file, file + " " + std::to_string(version));
    }
    writer.flush();
    for (const auto& file : files) EXPECT_EQ(read(file), file + " 500");
    for (const auto& file : files) EXPECT_FALSE(writer.hasPending(file));
    // A version is first written under the file's name plus ".tmp"; none of those may be left
    // behind.
    for (const auto& entry : fs::directory_iterator(dir.path())) EXPECT_NE(entry.path().extension(), ".tmp");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveWriterTest, TheDestructorWritesEverythingHandedOver) {
    {
        SaveWriter writer(dir.path(), log);
        // No flush here: the end of the scope alone has to get version 300 onto the disk.
        for (int version = 1; version <= 300; ++version) writer.handOver("wins.json", std::to_string(version));
        writer.handOver("losses.json", "last");
    }
    EXPECT_EQ(read("wins.json"), "300");
    EXPECT_EQ(read("losses.json"), "last");
}

// A reader watches the file while versions are handed over as fast as they come: every
// look finds a whole version, never an older one than the look before.
TEST_F(SaveWriterTest, VersionsOnTheDiskNeverGoBackwards) {
    SaveWriter writer(dir.path(), log);
    // Version 0 is on the disk before the reader starts, because a missing file would read as
    // empty and count as a problem.
    writer.handOver("moves.json", "0");
    writer.flush();
    std::atomic<bool> done{false};
    // Needs no lock: the reader thread alone adds to it, and the test looks at it after the join.
    std::vector<std::string> problems;
    std::thread reader([&] {
        long last = 0;
        while (!done.load()) {
            const std::string text = read("moves.json");
            // Also keeps std::stol from throwing. A version cut short to fewer digits passes this
            // check but shows up as a step back, such as 12 after 1199.
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
                problems.push_back("not a whole version: \"" + text + "\"");
                continue;
            }
            const long seen = std::stol(text);
            if (seen < last) problems.push_back(std::to_string(seen) + " after " + std::to_string(last));
            // Set even after a step back, so one step is reported once and not again at each later
            // look.
            last = seen;
        }
    });
    for (int version = 1; version <= 3000; ++version) {
        writer.handOver("moves.json", std::to_string(version));
        // Forces versions 500, 1000 and so on to the disk, so the reader has changes to see even
        // if the writer skips most of the others.
        if (version % 500 == 0) writer.flush();
    }
    writer.flush();
    done = true;
    reader.join();
    // The message is evaluated on failure alone, so front() is not called on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(read("moves.json"), "3000");
}

TEST_F(SaveWriterTest, AFailedWriteIsSaidOnceAndTheNextVersionTriesAgain) {
    SaveWriter writer(dir.path(), log);
    writer.handOver("rounds.json", "old");
    writer.flush();
    fs::create_directories(dir.path() / "rounds.json.tmp" / "in the way");
    for (int attempt = 0; attempt < 3; ++attempt) {
        writer.handOver("rounds.json", "new " + std::to_string(attempt));
        writer.flush();
    }
    EXPECT_EQ(read("rounds.json"), "old");
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("rounds.json: Is a directory"), std::string::npos) << log.lines()[0];
    EXPECT_FALSE(writer.hasPending("rounds.json")) << "a failed version is not kept waiting";

    fs::remove_all(dir.path() / "rounds.json.tmp");
    writer.handOver("rounds.json", "newest");
    writer.flush();
    EXPECT_EQ(read("rounds.json"), "newest");

    ASSERT_EQ(log.lines().size(), 2U);
    EXPECT_NE(log.lines()[1].find("Saving works again"), std::string::npos) << log.lines()[1];

    // A later failure is news again.
    fs::create_directories(dir.path() / "rounds.json.tmp" / "in the way");
    writer.handOver("rounds.json", "lost");
    writer.flush();
    EXPECT_EQ(log.lines().size(), 3U);
}

TEST_F(SaveWriterTest, AFailureOfOneFileDoesNotHoldUpTheOthersInItsBatch) {
    SaveWriter writer(dir.path(), log);
    fs::create_directories(dir.path() / "blocked.json.tmp" / "in the way");
    // The file that must fail is handed over first, so the other one is behind it when both wait
    // together.
    writer.handOver("blocked.json", "x");
    writer.handOver("free.json", "y");
    writer.flush();
    EXPECT_EQ(read("free.json"), "y");
    EXPECT_FALSE(fs::exists(dir.path() / "blocked.json"));
}

TEST_F(SaveWriterTest, FlushMayBeCalledFromAnyThreadWhileTheGameSaves) {
    SaveWriter writer(dir.path(), log);
    std::atomic<bool> done{false};
    std::thread background([&] {
        while (!done.load()) writer.flush();
    });
    for (int version = 1; version <= 1000; ++version) writer.handOver("settings.json", std::to_string(version));
    // The test's own flush comes after the last handover, so version 1000 is on the disk whatever
    // the background thread's flushes were doing.
    writer.flush();
    done = true;
    // Joined before the writer goes out of scope, since the thread calls into it.
    background.join();
    EXPECT_EQ(read("settings.json"), "1000");
}

// A fault is one line however many files and batches meet it, and one more line when
// saving works again; nothing handed over meanwhile is lost.
TEST_F(SaveWriterTest, AFaultIsSaidOnceWhenItStartsAndOnceWhenItEnds) {
    SaveWriter writer(dir.path(), log);
    const std::vector<std::string> hit{"a.json", "b.json", "c.json", "d.json", "e.json"};
    const auto handOverHit = [&](int number) {
        std::vector<engine::SavedText> group;
        for (const auto& file : hit) group.push_back({file, std::to_string(number)});
        writer.handOver(std::move(group));
    };
    handOverHit(1);
    writer.flush();
    // Nothing can be written into the folder while the journal's name is taken.
    fs::create_directories(dir.path() / engine::journalTemporaryName / "in the way");
    for (int number = 2; number <= 6; ++number) {
        handOverHit(number);
        writer.flush();
    }
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("Could not save"), std::string::npos) << log.lines()[0];
    for (const auto& file : hit) EXPECT_EQ(read(file), "1") << "the files keep the last save that worked";

    fs::remove_all(dir.path() / engine::journalTemporaryName);
    writer.handOver("other.json", "x");
    writer.flush();
    ASSERT_EQ(log.lines().size(), 2U);
    EXPECT_NE(log.lines()[1].find("Saving works again"), std::string::npos) << log.lines()[1];
    for (const auto& file : hit) EXPECT_EQ(read(file), "6") << "what waited is written with the next batch";
    EXPECT_FALSE(fs::exists(dir.path() / engine::journalFileName));
}

// The documents folder deleted while the game runs: it is made again with one line, and
// every file written in this run goes back into it, not only the next batch's.
TEST_F(SaveWriterTest, AFolderThatWentIsMadeAgainWithEveryFile) {
    SaveWriter writer(dir.path(), log);
    writer.handOver({{"wins.json", "[1]"}, {"rounds.json", "[3]"}});
    writer.handOver("settings.json", "{}");
    writer.flush();
    fs::remove_all(dir.path());
    writer.handOver("moves.json", "[7]");
    writer.flush();
    EXPECT_EQ(read("wins.json"), "[1]");
    EXPECT_EQ(read("rounds.json"), "[3]");
    EXPECT_EQ(read("settings.json"), "{}");
    EXPECT_EQ(read("moves.json"), "[7]");
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("was gone; made it again"), std::string::npos) << log.lines()[0];
    writer.handOver("moves.json", "[8]");
    writer.flush();
    EXPECT_EQ(log.lines().size(), 1U);
}

// The moment a batch is taken from the waiting list is the one a read could slip through:
// the writer is held right there, on its own thread,, and every file of
// the batch must still count as pending, so a load waits for it instead of reading the old
// file.
TEST_F(SaveWriterTest, AFileTakenIntoABatchIsPendingUntilItIsOnTheDisk) {
    {
        SaveWriter writer(dir.path(), log);
        const std::vector<std::string> files{"winTable.json", "lossTable.json", "totalRoundsTable.json"};
        std::promise<void> taken;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        bool first = true;
        writer.setOnBatchTaken([&] {
            if (!first) return;
            first = false;
            taken.set_value();
            released.wait();
        });
        std::vector<engine::SavedText> group;
        for (const auto& file : files) group.push_back({file, "[1]"});
        writer.handOver(std::move(group));
        taken.get_future().wait();
        for (const auto& file : files) {
            EXPECT_TRUE(writer.hasPending(file)) << file << " is in neither the waiting list nor the batch";
            EXPECT_FALSE(fs::exists(dir.path() / file)) << "the writer was held before writing " << file;
        }
        release.set_value();
        writer.flush();
        for (const auto& file : files) {
            EXPECT_FALSE(writer.hasPending(file));
            EXPECT_EQ(read(file), "[1]");
            fs::remove(dir.path() / file);
        }
    }
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
