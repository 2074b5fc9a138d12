#pragma once
// The writer that puts saved files on the disk, so the game thread never waits for it.
//
// The game hands over groups: the new texts of the files one event changes. The writer
// keeps the latest text of each file and writes whatever groups are waiting as one batch,
// all or nothing across its files (engine/save/SaveJournal.h):
//   1. every text of the batch into the journal, flushed to the disk, renamed into place,
//      one flush of the folder: from here the batch survives a crash or a power cut;
//   2. each file written to its temporary file and renamed over the old one: the files
//      hold the batch (waitUntilDurable() returns here);
//   3. each new file flushed to the disk, one flush of the folder, the journal removed
//      (flush() returns here). The files' own flushes are off the way to durable.
// A batch is only ever whole groups, so after any crash the files hold the state after a
// whole number of events, and a file's versions on the disk never go backwards.
//
// Faults: when saving starts failing (disk full, read-only, no permission) one line says
// so with the reason; when it works again one line says that. Nothing handed over is
// dropped meanwhile: what could not be written is written with the next batch, and the
// files a launch could not write from a kept journal are carried the same way. When the
// folder itself has gone, it is made again (one line) and every file the writer has
// written in this run is written anew into it; takeFolderRemade() then tells the store,
// which hands over every file the game holds.
//
// A file handed over counts as pending (hasPending) from the hand-over until it is on the
// disk, with no gap when its batch is taken.
//
// The writing is work done in slices (engine/Threading.h): a slice is the journal, a few
// files, or the closing flushes. Where the build has threads a thread of its own writes as
// soon as a group is handed over; where it has none, pump() writes a slice between frames,
// and flush() and waitUntilDurable() write what they wait for themselves.
//
// Every member may be called from any thread, but pump() from one only (the game's). The
// destructor writes everything handed over, then stops.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Threading.h"
#include "engine/save/DurableFile.h"
#include "engine/save/SaveJournal.h"

namespace engine {

class Logger;

class SaveWriter final : private SlicedWork {
public:
    SaveWriter(std::filesystem::path folder, Logger& log);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The new texts of the files one event changed; written together or not at all. A text
    // replaces a version of its file still waiting.
    void handOver(std::vector<SavedText> group);
    void handOver(const std::string& file, std::string text) { handOver({SavedText{file, std::move(text)}}); }

    // Waits until everything handed over before the call is on the disk and its journal
    // gone (or its write has failed and been logged).
    void flush();
    // Waits until everything handed over before the call would survive a power cut (step 1
    // and 2 done), which comes before flush() returns.
    void waitUntilDurable();

    // Between frames, without threads: one slice of writing; whether work remains. With a
    // thread: does nothing, false.
    bool pump() { return driver_.stepBetweenFrames(); }

    // Called after each batch is wholly on the disk (on the thread that wrote it), for a
    // platform that must copy the folder somewhere lasting.
    void setAfterBatch(std::function<void()> hook);

    // Whether a version of `file` has been handed over and is not yet written.
    bool hasPending(const std::string& file) const;

    // Whether the folder has been made again since the last call (any thread).
    bool takeFolderRemade() { return folderRemade_.exchange(false); }

    // Called on the writing side each time a batch is taken, once its files count as
    // pending and before any of it is written: for tests that hold the writer there.
    void setOnBatchTaken(std::function<void()> hook);

    // Batches written so far (for tests and benchmarks).
    std::uint64_t batchesWritten() const;

private:
    enum class Step { Idle, Journal, Replace, Settle };
    struct Replaced {
        std::string file;
        FileDescriptor handle;  // the new file, open until it is flushed to the disk
    };

    // Starts the next batch; false when nothing waits. What a fault held back is tried
    // again with the next group handed over, or alone when `carriedAlone`.
    bool takeBatch(bool carriedAlone);
    bool step() override;
    void runStep();
    void writeJournal();
    void replaceSome();
    void settle();
    void batchFailed(const std::string& file, const std::string& reason);
    void carry(const SavedText& saved);
    bool refillIfFolderGone();
    void finish();

    const std::filesystem::path folder_;
    Logger& log_;

    mutable std::mutex mutex_;
    std::condition_variable progress_;
    std::vector<SavedText> waiting_;             // in the order first handed over
    std::map<std::string, std::size_t> slotOf_;  // file -> its place in waiting_
    std::set<std::string> inBatch_;              // files of the batch being written
    std::uint64_t handedOver_ = 0;               // groups handed over
    std::uint64_t durable_ = 0;                  // of those, how many survive a power cut (or failed)
    std::uint64_t settled_ = 0;                  // of those, how many are wholly done (or failed)
    std::uint64_t batches_ = 0;
    std::function<void()> afterBatch_;
    std::function<void()> onBatchTaken_;
    std::atomic<bool> folderRemade_{false};

    // The writing side's own.
    Step step_ = Step::Idle;
    std::vector<SavedText> batch_;
    std::uint64_t batchUpTo_ = 0;
    std::size_t nextFile_ = 0;
    std::vector<Replaced> replaced_;
    bool batchFailed_ = false;
    bool journalOnDisk_ = false;
    std::vector<SavedText> carried_;                  // not yet written because of a fault
    std::map<std::string, std::string> lastWritten_;  // what each file holds on the disk
    std::optional<std::string> fault_;                // the fault last reported
    bool journalStayReported_ = false;                // a journal that could not be removed was logged

    SliceDriver driver_{*this};  // last: drives once everything above is ready
};

}  // namespace engine
