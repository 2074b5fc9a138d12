/*
 * Saves files in batches on a thread of its own. handOver stores a text in waiting_ and wakes run,
 * which takes the whole list and writes it with mutex_ released, so handing over does not wait for
 * the disk. Two counters link the sides: handedOver_ grows with each call, and done_ catches up
 * after each batch, which is what flush waits for.
 */
#include "engine/SaveWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

SaveWriter::SaveWriter(fs::path folder, Logger& log)
    : folder_(std::move(folder)), log_(log), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that run cannot miss it between testing its condition and going to
        // sleep.
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void SaveWriter::handOver(const std::string& file, std::string text) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (const auto slot = slotOf_.find(file); slot != slotOf_.end()) {
            waiting_[slot->second].text = std::move(text);
        } else {
            slotOf_.emplace(file, waiting_.size());
            waiting_.push_back(Version{file, std::move(text)});
        }
        // A replaced version counts too: handing over a, b and a again leaves two entries but a
        // count of 3, and their batch sets done_ to 3.
        ++handedOver_;
    }
    work_.notify_one();
}

void SaveWriter::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint64_t target = handedOver_;
    written_.wait(lock, [&] { return done_ >= target; });
}

bool SaveWriter::hasPending(const std::string& file) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return slotOf_.count(file) != 0 || inBatch_.count(file) != 0;
}

std::uint64_t SaveWriter::batchesWritten() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return batches_;
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and everything is written

        // Everything waiting goes in this batch; what is handed over meanwhile waits for the next.
        std::vector<Version> batch;
        batch.swap(waiting_);
        // The slots index the list just taken, so they go with it; inBatch_ keeps hasPending true
        // until the batch ends.
        slotOf_.clear();
        for (const auto& version : batch) inBatch_.insert(version.file);
        // Read before unlocking, so versions handed over during the write are not counted as done.
        const std::uint64_t upTo = handedOver_;

        lock.unlock();
        writeBatch(batch);
        lock.lock();

        inBatch_.clear();
        done_ = upTo;
        ++batches_;
        written_.notify_all();
    }
}

void SaveWriter::writeBatch(std::vector<Version>& batch) {
    std::vector<const Version*> flushed;
    for (const auto& version : batch) {
        fs::path temporary = folder_ / version.file;
        temporary += ".tmp";
        if (auto failure = writeDurably(temporary, version.text)) {
            failed(version.file, *failure);
            continue;
        }
        flushed.push_back(&version);
    }
    bool renamed = false;
    // Renames start only after every temporary file has been flushed or has failed; the failed
    // ones are not in this list.
    for (const Version* version : flushed) {
        const fs::path target = folder_ / version->file;
        fs::path temporary = target;
        temporary += ".tmp";
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            // Taken before unlink, which may change errno.
            const std::string reason = reasonOf(errno);
            ::unlink(temporary.c_str());
            failed(version->file, reason);
            continue;
        }
        renamed = true;
        failing_.erase(version->file);
    }
    if (renamed) syncFolder(folder_);
}

void SaveWriter::failed(const std::string& file, const std::string& reason) {
    auto& last = failing_[file];
    if (last == reason) return;  // already said
    last = reason;
    log_.error("Could not save " + file + ": " + reason + "; the old file stays, the game goes on with what it has");
}

}  // namespace engine
