/*
 * Keeps the game's saved files: new texts are staged in memory, one entry a file, and handed to
 * the background writer as one group. A load hands over what is staged first and waits for the
 * writer if its file is still pending, then judges the file through one open descriptor. What
 * can't be used is moved aside, or marked as left alone when that isn't possible; from then on
 * both saving and loading turn that name away. The staged list and the set of left files have no
 * lock, so staging, handing over and loading belong on one thread.
 */
#include "engine/save/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "engine/save/BoundedJson.h"
#include "engine/save/DurableFile.h"
#include "engine/Log.h"
#include "engine/save/SaveJournal.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// `+=` adds to the last part of the path without a separator, so "a.json" becomes
// "a.json.corrupt"; `/=` would name something inside it.
fs::path withSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

struct ReadResult {
    std::string bytes;
    bool tooLarge = false;
    // An errno value, 0 when the read went through; with an error set, `bytes` may hold only part
    // of the file.
    int error = 0;
};

// At most `limit` + 1 bytes: enough to tell a file that has grown past the limit.
ReadResult readAtMost(int fd, std::size_t limit) {
    ReadResult result;
    char buffer[8192];
    // With a limit of 65536, eight full reads reach it exactly and the loop goes round once more:
    // only another read tells the end of the file from further bytes. That read can bring up to
    // 8192 bytes past the limit, which load() cuts off.
    while (result.bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal came before any byte was read; the file is fine, so read again.
            if (errno == EINTR) continue;
            result.error = errno;
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    result.tooLarge = result.bytes.size() > limit;
    return result;
}

// `bytes` is the size already written as a number, not the content.
std::string tooLargeReason(const std::string& bytes) {
    return "too large: " + bytes + " bytes, a saved file holds at most " + std::to_string(Storage::maxFileBytes);
}

}  // namespace

// The writer is built from `dir_`, not from the parameter, which has been moved from by then; this
// relies on `dir_` being declared before `writer_`.
Storage::Storage(fs::path documentsDir, Logger& log) : dir_(std::move(documentsDir)), log_(log), writer_(dir_, log) {
    if (!dir_.empty()) {
        std::error_code ec;
        fs::create_directories(dir_, ec);
        if (ec) log_.warn("Could not create the documents folder " + dir_.string() + ": " + ec.message());
    }
    // A save the last run left half done is completed (or dropped) before anything is read;
    // what it could not write goes to the writer as the first group, so a load of one of
    // those files waits for it.
    auto unwritten = completeUnfinishedSave(dir_.empty() ? fs::path(".") : dir_, log_);
    if (!unwritten.empty()) writer_.handOver(std::move(unwritten));
}

// Texts still staged are built here, and the provider may be asked for every file, so whatever
// those functions use must still stand, or stopProviding() must have been called.
Storage::~Storage() { handOverStaged(); }

bool Storage::saveJson(const std::string& file, const nlohmann::json& value) {
    // stage() refuses a left file before it looks at the function, so the null one is never kept;
    // the call is made for its single log line.
    if (isLeftAsItIs(file)) return stage(file, nullptr);
    std::string text;
    try {
        // Throws for a string that is not valid UTF-8. An earlier version already staged then
        // stays staged.
        text = value.dump();
    } catch (const nlohmann::json::exception& e) {
        log_.error("Could not save " + file + ": " + e.what());
        return false;
    }
    return stage(file, [text = std::move(text)] { return text; });
}

bool Storage::stage(const std::string& file, std::function<std::string()> textOf) {
    if (isLeftAsItIs(file)) {
        if (skipReported_.insert(file).second) {
            log_.warn("Not saving " + file + " in this run: it is left as it was found");
        }
        return false;
    }
    bool found = false;
    for (auto& staged : staged_) {
        if (staged.file != file) continue;
        // Replaced in its old place: staging A, B, then A again gives the new A, then B.
        staged.textOf = std::move(textOf);
        found = true;
        break;
    }
    if (!found) staged_.push_back(Staged{file, std::move(textOf)});
    if (observer_) observer_(file);
    return true;
}

void Storage::provideEveryFile(const void* owner, std::function<std::vector<SavedText>()> everyFile) {
    provider_ = owner;
    everyFile_ = std::move(everyFile);
}

void Storage::stopProviding(const void* owner) {
    if (provider_ != owner) return;
    provider_ = nullptr;
    everyFile_ = nullptr;
}

void Storage::flush() {
    // A folder found gone while the first round was written gets every file the game holds
    // in the second.
    for (int round = 0; round < 2; ++round) {
        handOverStaged();
        writer_.flush();
    }
}

void Storage::handOverStaged() {
    // Asking clears the flag, so one remade folder brings the full set once.
    const bool everything = writer_.takeFolderRemade() && everyFile_;
    if (staged_.empty() && !everything) return;
    std::vector<SavedText> group;
    if (everything) {
        for (auto& saved : everyFile_()) {
            if (isLeftAsItIs(saved.file)) continue;
            // A staged file is added below with its staged text, so the provider's version is left
            // out and the group names each file once.
            const bool staged = std::any_of(staged_.begin(), staged_.end(),
                                            [&](const Staged& s) { return s.file == saved.file; });
            if (!staged) group.push_back(std::move(saved));
        }
    }
    group.reserve(group.size() + staged_.size());
    for (const auto& staged : staged_) group.push_back(SavedText{staged.file, staged.textOf()});
    staged_.clear();
    // Before the hand-over, which moves the group away.
    if (groupObserver_) groupObserver_(group);
    writer_.handOver(std::move(group));
}

LoadedFile Storage::load(const std::string& file) {
    if (isLeftAsItIs(file)) return LoadedFile{LoadedFile::Outcome::LeftAsItIs, nullptr, {}, {}, {}};
    // What was last saved is what is read.
    handOverStaged();
    // Waits only when this file is on its way, since flush() waits for every group handed over so
    // far.
    if (writer_.hasPending(file)) writer_.flush();

    // Opened once and asked about through the descriptor, so that what is judged is what is
    // read. Not blocking, and never the terminal: a pipe or a device in the file's place must
    // not hold the game.
    const fs::path path = pathOf(file);
    const FileDescriptor opened(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (opened.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {};
        if (error == EISDIR) return leave(file, "it is a folder");
        return leave(file, "it cannot be read: " + reasonOf(error));
    }
    struct stat info {};
    if (::fstat(opened.get(), &info) != 0) return leave(file, "it cannot be read: " + reasonOf(errno));
    // Opening a folder for reading alone normally succeeds, so it is usually caught here and not
    // by EISDIR above.
    if (S_ISDIR(info.st_mode)) return leave(file, "it is a folder");
    if (!S_ISREG(info.st_mode)) return leave(file, "it is not a plain file");

    ReadResult read = readAtMost(opened.get(), maxFileBytes);
    if (read.error != 0) return leave(file, "it cannot be read: " + reasonOf(read.error));
    if (read.tooLarge) {
        read.bytes.resize(maxFileBytes);
        // The size was taken before the read, so a file that grew meanwhile may show too small a
        // number: with 60000 noted but more than 65536 bytes read, 65537 is reported.
        const std::string size = std::to_string(std::max<std::uintmax_t>(static_cast<std::uintmax_t>(info.st_size),
                                                                          maxFileBytes + 1));
        return loadTooLarge(file, std::move(read.bytes), size);
    }

    BoundedJson reading = parseBounded(read.bytes, maxNesting);
    if (!reading.isJson) return setAside(file, "not valid JSON");
    LoadedFile loaded;
    loaded.outcome = LoadedFile::Outcome::Read;
    loaded.value = std::move(reading.value);
    loaded.asFound = std::move(read.bytes);
    loaded.damage = std::move(reading.damage);
    return loaded;
}

LoadedFile Storage::loadTooLarge(const std::string& file, std::string firstBytes, const std::string& size) {
    // Only the first maxFileBytes are read: a saved table is far smaller, so when they hold
    // one whole JSON value, that is the table, and what follows is damage. The file itself is
    // moved aside whole.
    BoundedJson reading = parseBounded(firstBytes, maxNesting);
    if (!reading.isJson) {
        return setAside(file, tooLargeReason(size) + ", and its first " + std::to_string(maxFileBytes) +
                                  " bytes hold no whole JSON value");
    }
    // Moved before the value is given out: the caller's next save would otherwise replace the part
    // that was never read. If the move fails, the value is withheld and the file is closed to
    // saves.
    const ClaimedName claimed = moveAside(file);
    if (claimed.path.empty()) {
        leaveAsItIs(file);
        log_.warn("Could not read " + file + " (" + tooLargeReason(size) + "); moving it aside failed: " + claimed.failure +
                  "; it stays as it is and is not overwritten in this run");
        return LoadedFile{LoadedFile::Outcome::LeftAsItIs, nullptr, {}, {}, {}};
    }
    LoadedFile loaded;
    loaded.outcome = LoadedFile::Outcome::Read;
    loaded.value = std::move(reading.value);
    loaded.asFound = std::move(firstBytes);
    loaded.damage.push_back(tooLargeReason(size) + "; read what its first " + std::to_string(maxFileBytes) +
                            " bytes hold");
    for (auto& damage : reading.damage) loaded.damage.push_back(std::move(damage));
    loaded.keptAs = claimed.path.filename().string();
    return loaded;
}

// Stricter than load(): one damaged value is enough to give nothing. The side effects are the
// same, so the file may have been moved aside or marked as left.
std::optional<nlohmann::json> Storage::loadJson(const std::string& file) {
    LoadedFile loaded = load(file);
    if (loaded.outcome != LoadedFile::Outcome::Read || !loaded.damage.empty()) return std::nullopt;
    return std::move(loaded.value);
}

bool Storage::exists(const std::string& file) {
    handOverStaged();
    if (writer_.hasPending(file)) writer_.flush();
    std::error_code ec;
    // Follows a link to its target; a folder, or an error while asking, counts as no file.
    return fs::is_regular_file(pathOf(file), ec);
}

// Goes round the writer and its journal. The bytes are durable under the temporary name before the
// copy gets its own, so a crash in between can't leave half a copy under a final name.
std::optional<std::string> Storage::keepCopy(const std::string& name, const std::string& bytes) {
    const fs::path temporary = withSuffix(pathOf(name), ".tmp");
    if (auto failure = writeDurably(temporary, bytes)) {
        log_.warn("Could not save " + name + ": " + *failure);
        return std::nullopt;
    }
    const ClaimedName claimed = moveToFreshName(temporary, pathOf(name));
    if (claimed.path.empty()) {
        const auto left = removeFile(temporary);
        log_.warn("Could not save " + name + ": " + claimed.failure +
                  (left ? " (and " + temporary.filename().string() + " could not be removed: " + *left + ")" : ""));
        return std::nullopt;
    }
    // The rename itself lasts through a power cut only once the folder is flushed.
    syncFolder(dir_);
    return claimed.path.filename().string();
}

// Nothing takes a name out again, so the mark holds as long as this object.
void Storage::leaveAsItIs(const std::string& file) { leftAsItIs_.insert(file); }

ClaimedName Storage::moveAside(const std::string& file) {
    const fs::path path = pathOf(file);
    ClaimedName claimed = moveToFreshName(path, withSuffix(path, ".corrupt"));
    if (!claimed.path.empty()) syncFolder(dir_);
    return claimed;
}

LoadedFile Storage::setAside(const std::string& file, const std::string& why) {
    const ClaimedName claimed = moveAside(file);
    if (claimed.path.empty()) {
        // With no copy kept, the file itself must not be written over.
        leaveAsItIs(file);
        log_.warn("Could not read " + file + " (" + why + "); moving it aside failed: " + claimed.failure +
                  "; it stays as it is and is not overwritten in this run");
        return LoadedFile{LoadedFile::Outcome::LeftAsItIs, nullptr, {}, {}, {}};
    }
    log_.warn("Could not read " + file + " (" + why + "); moved it to " + claimed.path.filename().string());
    // Unlike a left file, this name is free again: the next save writes a new file there.
    return LoadedFile{LoadedFile::Outcome::MovedAside, nullptr, {}, {}, {}};
}

LoadedFile Storage::leave(const std::string& file, const std::string& why) {
    leaveAsItIs(file);
    log_.warn("Could not read " + file + " (" + why + "); it stays where it is and is not overwritten in this run");
    return LoadedFile{LoadedFile::Outcome::LeftAsItIs, nullptr, {}, {}, {}};
}

}  // namespace engine
