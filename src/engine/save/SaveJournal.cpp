/*
 * Packs a batch of named texts into one checksummed journal, reads it back, and finishes a save
 * that was interrupted after its journal was in place. journalText and readJournal must agree byte
 * for byte, since the checksum covers everything before its own line. completeUnfinishedSave
 * clears away a leftover temporary journal, then replays the real one file by file. The journal is
 * removed only after every file is renamed and the folder flushed, so a crash at any earlier point
 * leads to the same replay again.
 */
#include "engine/save/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "engine/save/DurableFile.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view header = "ringside saves journal 1\n";
constexpr std::string_view checksumWord = "checksum ";
// Far above any batch the game makes (eleven files under 1 KB each).
constexpr std::size_t largestJournal = 64 * 1024 * 1024;

std::uint64_t checksumOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a, 64 bits
    // The cast keeps bytes above 127 from being sign-extended where char is signed, so the sum
    // does not depend on the platform.
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    // Sixteen digits, zero-padded, and the terminator. The fixed width lets readJournal compare
    // the trailer as plain text.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Reads a decimal number ended by `end` at `at`; moves `at` past the end mark.
std::optional<std::size_t> numberAt(std::string_view bytes, std::size_t& at, char end) {
    std::size_t value = 0;
    const char* first = bytes.data() + at;
    const char* last = bytes.data() + bytes.size();
    const auto [stop, error] = std::from_chars(first, last, value);
    // The number must be followed at once by its end mark: for "12 5" with a space as the mark,
    // the result is 12 and `at` moves by 3. No digits, a sign, an overflow or text that stops
    // right after the digits all give nothing, and `at` stays put.
    if (error != std::errc() || stop == first || stop == last || *stop != end) return std::nullopt;
    at = static_cast<std::size_t>(stop - bytes.data()) + 1;
    return value;
}

std::optional<std::string> readBounded(const fs::path& path, int& error) {
    // O_NONBLOCK keeps the open from waiting if a pipe stands at the name, and O_NOFOLLOW makes a
    // symbolic link an error. `error` is set only when nothing is returned.
    const FileDescriptor opened(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!opened) {
        error = errno;
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(opened.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data came; that is no failure.
            if (errno == EINTR) continue;
            error = errno;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > largestJournal) break;  // not one of ours: read as torn
    }
    return bytes;
}

// Something other than a plain file at one of the journal's names is moved aside, so that
// the writer can use the name. Whether the name is free now.
bool moveAsideIfNotPlain(const fs::path& folder, const std::string& name, Logger& log) {
    const fs::path path = folder / name;
    // Neither check follows a link, so a symbolic link to a plain file is moved aside too.
    if (!isPresent(path) || isPlainFile(path)) return true;
    const std::string kind = kindOf(path);
    fs::path base = path;
    base += ".corrupt";
    const ClaimedName claimed = moveToFreshName(path, base);
    if (claimed.path.empty()) {
        log.error("Found " + kind + " at " + name + ", where saving keeps its journal, and could not move it aside: " +
                  claimed.failure + "; no save can be written while it stands there");
        return false;
    }
    // The move flushed the folder before it took the old name away; this flush makes that removal
    // last as well.
    syncFolder(folder);
    log.warn("Found " + kind + " at " + name + ", where saving keeps its journal; moved it to " +
             claimed.path.filename().string());
    return true;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    // An empty name, "." and ".." would mean a folder, a slash would lead out of the save folder,
    // and a NUL would cut the path short in system calls.
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// After the header come the number of files and, for each, both lengths, the name and the text. A
// file "a" holding "hi" gives "1 2", a newline, "ahi" and a newline. The lengths let a text hold
// newlines or any other bytes without escaping.
std::string journalText(const std::vector<SavedText>& files) {
    std::string body(header);
    body += std::to_string(files.size());
    body += '\n';
    for (const auto& saved : files) {
        body += std::to_string(saved.file.size());
        body += ' ';
        body += std::to_string(saved.text.size());
        body += '\n';
        body += saved.file;
        body += saved.text;
        body += '\n';
    }
    const std::uint64_t sum = checksumOf(body);
    body += checksumWord;
    body += hex(sum);
    body += '\n';
    return body;
}

std::optional<std::vector<SavedText>> readJournal(std::string_view bytes) {
    if (bytes.substr(0, header.size()) != header) return std::nullopt;
    std::size_t at = header.size();
    const auto count = numberAt(bytes, at, '\n');
    // The limit stops an absurd count before the loop starts.
    if (!count || *count > 100000) return std::nullopt;
    std::vector<SavedText> files;
    for (std::size_t k = 0; k < *count; ++k) {
        const auto nameLength = numberAt(bytes, at, ' ');
        if (!nameLength) return std::nullopt;
        const auto textLength = numberAt(bytes, at, '\n');
        // The name's length is checked first, so that the second subtraction cannot wrap around.
        // Comparing with what remains, instead of adding the lengths, avoids overflow for huge
        // values.
        if (!textLength || *nameLength > bytes.size() - at || *textLength > bytes.size() - at - *nameLength) {
            return std::nullopt;
        }
        SavedText saved{std::string(bytes.substr(at, *nameLength)), std::string(bytes.substr(at + *nameLength, *textLength))};
        at += *nameLength + *textLength;
        // The names become paths inside the folder during the replay, so a single bad one makes
        // the whole journal invalid.
        if (at >= bytes.size() || bytes[at] != '\n' || !isPlainFileName(saved.file)) return std::nullopt;
        ++at;
        files.push_back(std::move(saved));
    }
    const std::string_view body = bytes.substr(0, at);
    const std::string trailer = std::string(checksumWord) + hex(checksumOf(body)) + "\n";
    // The rest must equal the trailer exactly: a missing or cut checksum line, or a single byte
    // after it, means torn. Nothing is handed out before this check passes.
    if (bytes.substr(at) != trailer) return std::nullopt;
    return files;
}

// Returns the texts that still have to be written. The result is empty when there was nothing to
// complete, when all was written, and also when the journal was unreadable or torn; only the log
// tells these apart.
std::vector<SavedText> completeUnfinishedSave(const fs::path& folder, Logger& log) {
    const fs::path journal = folder / journalFileName;
    const fs::path unfinished = folder / journalTemporaryName;
    // A failure with the temporary name is logged but does not stop the work, as the real journal
    // may still hold a whole batch.
    if (moveAsideIfNotPlain(folder, journalTemporaryName, log) && isPresent(unfinished)) {
        if (auto failure = removeFile(unfinished)) {
            log.error(std::string("Could not remove an unfinished save journal (") + journalTemporaryName + "): " +
                      *failure + "; the saved files keep the last whole save");
        } else {
            log.warn(std::string("Dropped an unfinished save journal (") + journalTemporaryName +
                     "): the saved files keep the last whole save");
        }
    }
    if (!moveAsideIfNotPlain(folder, journalFileName, log) || !isPresent(journal)) return {};

    int error = 0;
    const auto bytes = readBounded(journal, error);
    if (!bytes) {
        // Left where it is: it may hold the last save, and the files stay as they are.
        log.error(std::string("Could not read the save journal ") + journalFileName + ": " + reasonOf(error) +
                  "; the saved files stay as they are");
        return {};
    }
    const auto batch = readJournal(*bytes);
    if (!batch) {
        if (auto failure = removeFile(journal)) {
            // The writer's first batch renames its own journal over it.
            log.error(std::string("Found a torn save journal (") + journalFileName + ") and could not remove it: " +
                      *failure + "; the saved files keep the last whole save");
            return {};
        }
        // Makes the removal last, so that the torn journal does not come back after a power cut.
        syncFolder(folder);
        log.warn(std::string("Dropped a torn save journal (") + journalFileName +
                 "): the saved files keep the last whole save");
        return {};
    }
    std::string failures;
    std::vector<SavedText> unwritten;
    for (const auto& saved : *batch) {
        const fs::path target = folder / saved.file;
        fs::path temporary = target;
        temporary += ".tmp";
        // The text is flushed under a temporary name before the rename, so the target holds either
        // its old text or the whole new one. A failure is noted and the loop goes on, so one bad
        // file does not keep the others from being completed.
        std::optional<std::string> failure = writeDurably(temporary, saved.text);
        if (!failure) failure = renameOver(temporary, target);
        if (failure) {
            failures += (failures.empty() ? "" : "; ") + saved.file + ": " + *failure;
            unwritten.push_back(saved);
        }
    }
    // The renames must reach the disk before the journal goes; otherwise a power cut could lose
    // both the new files and the means to write them again.
    syncFolder(folder);
    if (!failures.empty()) {
        // Kept, so that a crash before the next batch still finds it; the files it could
        // write hold the batch, the others go with the next save.
        log.error("Could not complete the save cut short (" + failures +
                  "); its journal is kept, and what it could not write is written with the next save");
        return unwritten;
    }
    if (auto failure = removeFile(journal)) {
        // Harmless: completing it again writes the same texts.
        log.warn("Completed the save cut short: " + std::to_string(batch->size()) + " files written from " +
                 journalFileName + ", which could not be removed: " + *failure);
        return {};
    }
    log.warn("Completed the save cut short: " + std::to_string(batch->size()) + " files written from " +
             journalFileName);
    return {};
}

}  // namespace engine
