#pragma once
// The thread that puts saved files on the disk, so the game thread never waits for it.
//
// The game thread hands over a file's whole text; the writer keeps only the latest text of
// each file and writes what it holds in batches: every file of the batch to its temporary
// file, flushed to the disk, then renamed over the old file, then one flush of the folder.
// A crash leaves each file whole, in one of the versions handed over, and the versions of
// one file on the disk never go backwards. A write that fails is logged once with the file
// and the reason (again only after that file has been written since, or for another
// reason); the old file stays, and the next version handed over tries again.
//
// Every member may be called from any thread. The destructor writes everything handed
// over, then stops the thread.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Logger;

class SaveWriter {
public:
    SaveWriter(std::filesystem::path folder, Logger& log);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The new content of `file` (a name in the folder); replaces a version still waiting.
    void handOver(const std::string& file, std::string text);

    // Waits until everything handed over before the call is written (or has failed).
    void flush();

    // Whether a version of `file` has been handed over and is not yet written.
    bool hasPending(const std::string& file) const;

    // Batches written so far (for tests and benchmarks).
    std::uint64_t batchesWritten() const;

private:
    struct Version {
        std::string file;
        std::string text;
    };

    void run();
    // Where there are no threads (engine/Threading.h): writes what waits on the caller's thread.
    void writeWaitingHere();
    void writeBatch(std::vector<Version>& batch);
    void failed(const std::string& file, const std::string& reason);

    const std::filesystem::path folder_;
    Logger& log_;

    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable written_;
    std::vector<Version> waiting_;         // in the order first handed over
    std::map<std::string, std::size_t> slotOf_;  // file -> its place in waiting_
    std::set<std::string> inBatch_;        // files of the batch being written
    std::uint64_t handedOver_ = 0;         // versions handed over
    std::uint64_t done_ = 0;               // of those, how many are written or failed
    std::uint64_t batches_ = 0;
    bool stopping_ = false;

    // The writer thread's own: the last failure reported for each file.
    std::map<std::string, std::string> failing_;

    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace engine
