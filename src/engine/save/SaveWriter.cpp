#include "engine/save/SaveWriter.h"

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Files written per slice: a slice stays well under a millisecond.
constexpr std::size_t filesPerStep = 4;

fs::path temporaryOf(const fs::path& target) {
    fs::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

// The files of a batch, for a log line: the first few by name.
std::string namesOf(const std::vector<SavedText>& batch) {
    std::string names;
    for (std::size_t k = 0; k < batch.size() && k < 3; ++k) names += (k == 0 ? "" : ", ") + batch[k].file;
    if (batch.size() > 3) names += " and " + std::to_string(batch.size() - 3) + " more";
    return names;
}

}  // namespace

SaveWriter::SaveWriter(fs::path folder, Logger& log)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder)), log_(log) {}

SaveWriter::~SaveWriter() {
    driver_.stop();
    // One more try for what a fault held back.
    if (takeBatch(true)) {
        while (step_ != Step::Idle) runStep();
    }
}

void SaveWriter::handOver(std::vector<SavedText> group) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (auto& saved : group) {
            if (const auto slot = slotOf_.find(saved.file); slot != slotOf_.end()) {
                waiting_[slot->second].text = std::move(saved.text);
            } else {
                slotOf_.emplace(saved.file, waiting_.size());
                waiting_.push_back(std::move(saved));
            }
        }
        ++handedOver_;
    }
    driver_.wake();
}

void SaveWriter::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint64_t target = handedOver_;
    driver_.waitUntil(lock, progress_, [&] { return settled_ >= target; });
}

void SaveWriter::waitUntilDurable() {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint64_t target = handedOver_;
    driver_.waitUntil(lock, progress_, [&] { return durable_ >= target; });
}

bool SaveWriter::step() {
    if (step_ == Step::Idle && !takeBatch(false)) return false;
    runStep();
    const std::lock_guard<std::mutex> lock(mutex_);
    return step_ != Step::Idle || !waiting_.empty();
}

void SaveWriter::setAfterBatch(std::function<void()> hook) {
    const std::lock_guard<std::mutex> lock(mutex_);
    afterBatch_ = std::move(hook);
}

void SaveWriter::setOnBatchTaken(std::function<void()> hook) {
    const std::lock_guard<std::mutex> lock(mutex_);
    onBatchTaken_ = std::move(hook);
}

bool SaveWriter::hasPending(const std::string& file) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return slotOf_.count(file) != 0 || inBatch_.count(file) != 0;
}

std::uint64_t SaveWriter::batchesWritten() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return batches_;
}

bool SaveWriter::takeBatch(bool carriedAlone) {
    std::function<void()> onTaken;
    {
        // Taken and marked in one critical section: a file handed over never leaves
        // waiting_ without entering inBatch_, so hasPending stays true until it is written.
        const std::lock_guard<std::mutex> lock(mutex_);
        if (waiting_.empty() && !(carriedAlone && !carried_.empty())) return false;
        // What a fault held back comes first; the newer texts handed over since replace it.
        batch_.clear();
        std::map<std::string, std::size_t> slot;
        for (auto* from : {&carried_, &waiting_}) {
            for (auto& saved : *from) {
                if (const auto found = slot.find(saved.file); found != slot.end()) {
                    batch_[found->second].text = std::move(saved.text);
                } else {
                    slot.emplace(saved.file, batch_.size());
                    batch_.push_back(std::move(saved));
                }
            }
        }
        carried_.clear();
        waiting_.clear();
        slotOf_.clear();
        for (const auto& saved : batch_) inBatch_.insert(saved.file);
        batchUpTo_ = handedOver_;
        onTaken = onBatchTaken_;
    }
    nextFile_ = 0;
    replaced_.clear();
    batchFailed_ = false;
    journalOnDisk_ = false;
    step_ = Step::Journal;
    if (onTaken) onTaken();
    return true;
}

void SaveWriter::runStep() {
    switch (step_) {
        case Step::Journal: writeJournal(); break;
        case Step::Replace: replaceSome(); break;
        case Step::Settle: settle(); break;
        case Step::Idle: break;
    }
}

bool SaveWriter::refillIfFolderGone() {
    if (!remakeFolderIfGone(folder_)) return false;
    // Every file this run has written goes into the new folder, not only the batch's; the
    // store then hands over every file the game holds.
    std::set<std::string> inBatch;
    for (const auto& saved : batch_) inBatch.insert(saved.file);
    for (const auto& [file, text] : lastWritten_) {
        if (inBatch.count(file) == 0) batch_.insert(batch_.begin(), SavedText{file, text});
    }
    folderRemade_ = true;
    log_.warn("The documents folder " + folder_.string() + " was gone; made it again, and every saved file is " +
              "written into it anew");
    return true;
}

void SaveWriter::writeJournal() {
    const fs::path journal = folder_ / journalFileName;
    const fs::path temporary = folder_ / journalTemporaryName;
    auto failure = writeDurably(temporary, journalText(batch_));
    if (failure && refillIfFolderGone()) failure = writeDurably(temporary, journalText(batch_));
    if (!failure) failure = renameOver(temporary, journal);
    if (failure) {
        // Nothing of the batch reached the files: all of it waits for the next one.
        batchFailed(namesOf(batch_), *failure);
        for (const auto& saved : batch_) carry(saved);
        finish();
        return;
    }
    syncFolder(folder_);
    journalOnDisk_ = true;
    step_ = Step::Replace;
}

void SaveWriter::replaceSome() {
    for (std::size_t done = 0; done < filesPerStep && nextFile_ < batch_.size(); ++done, ++nextFile_) {
        const SavedText& saved = batch_[nextFile_];
        const fs::path target = folder_ / saved.file;
        const fs::path temporary = temporaryOf(target);
        WrittenFile fresh = writeFresh(temporary, saved.text);
        if (!fresh.file) {
            batchFailed(saved.file, fresh.failure);
            carry(saved);
            continue;
        }
        if (auto failure = renameOver(temporary, target)) {
            batchFailed(saved.file, *failure);
            carry(saved);
            continue;
        }
        replaced_.push_back(Replaced{saved.file, std::move(fresh.file)});
    }
    if (nextFile_ < batch_.size()) return;
    {
        // The journal holds the batch and the files are replaced: it survives a power cut.
        const std::lock_guard<std::mutex> lock(mutex_);
        durable_ = batchUpTo_;
    }
    progress_.notify_all();
    step_ = Step::Settle;
}

void SaveWriter::settle() {
    for (auto& done : replaced_) {
        const auto failure = flushAndClose(done.handle);
        for (const auto& saved : batch_) {
            if (saved.file != done.file) continue;
            if (!failure) {
                lastWritten_[saved.file] = saved.text;
            } else {
                batchFailed(saved.file, *failure);
                carry(saved);
            }
        }
    }
    syncFolder(folder_);
    // A journal is removed only once every file of its batch is on the disk; otherwise it
    // stays for the next launch, and the next batch (which carries what failed) replaces it.
    if (!batchFailed_) {
        if (auto failure = removeFile(folder_ / journalFileName)) {
            // Harmless: the next batch renames its journal over it, and completing it at a
            // launch writes what the files hold already.
            if (!journalStayReported_) {
                log_.warn(std::string("Could not remove the save journal ") + journalFileName + ": " + *failure +
                          "; the saved files hold the latest save");
            }
            journalStayReported_ = true;
        }
    }
    finish();
}

void SaveWriter::finish() {
    if (!batchFailed_ && fault_) {
        log_.warn("Saving works again: the saved files hold the latest save");
        fault_.reset();
    }
    std::function<void()> hook;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        inBatch_.clear();
        durable_ = batchUpTo_;
        settled_ = batchUpTo_;
        if (!batchFailed_) ++batches_;
        hook = afterBatch_;
    }
    step_ = Step::Idle;
    replaced_.clear();
    progress_.notify_all();
    if (hook) hook();
}

void SaveWriter::batchFailed(const std::string& file, const std::string& reason) {
    batchFailed_ = true;
    if (fault_ == reason) return;  // already said
    fault_ = reason;
    log_.error("Could not save " + file + ": " + reason +
              "; the saved files keep the last save that worked, and the game goes on and tries again with its "
              "next save");
}

void SaveWriter::carry(const SavedText& saved) { carried_.push_back(saved); }

}  // namespace engine
