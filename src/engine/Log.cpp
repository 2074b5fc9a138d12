/*
 * Routes log lines to the terminal and to the run's file. A Logger copies its output pointer under
 * its own lock and calls the LogOutput, which stamps the line with its time and appends it to
 * waiting_; drain then hands that buffer to the system. The private file methods run with mutex_
 * already held and must not call the public ones that lock it, since the mutex is not recursive. A
 * failed write leaves its bytes in waiting_ for a later drain.
 */
#include "engine/Log.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

long writeToSystem(int fd, const char* data, std::size_t size) { return static_cast<long>(::write(fd, data, size)); }

}  // namespace

LogOutput::LogOutput(std::ostream* terminal)
    : terminal_(terminal ? terminal : &std::cerr), writeBytes_(writeToSystem) {}

LogOutput::~LogOutput() {
    const std::lock_guard lock(mutex_);
    drain();
}

void LogOutput::setVerbose(bool verbose) {
    const std::lock_guard lock(mutex_);
    verbose_ = verbose;
}

// Once the file is open, lines go straight to it, so nothing is held: beforeFile_ is emptied only
// by openFile.
void LogOutput::holdLinesForFile() {
    const std::lock_guard lock(mutex_);
    holdForFile_ = !fileOpen_;
}

void LogOutput::writeBytesWith(WriteBytes writeBytes) {
    const std::lock_guard lock(mutex_);
    writeBytes_ = writeBytes ? std::move(writeBytes) : WriteBytes(writeToSystem);
}

// The number goes in before the last dot: run 2 gives "boxing" + ".2" + ".log".
std::string LogOutput::earlierRunFileName(int run) {
    const std::string name = fileName;
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "." + std::to_string(run) + name.substr(dot);
}

// The fixed width keeps the texts aligned: 12.3456 seconds gives "[  12.346] ". The steady clock
// keeps times from running backwards when the system clock is set.
std::string LogOutput::stamped(const std::string& text) const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", seconds);
    return stamp + text;
}

LogOutput::Opened LogOutput::openFile(const fs::path& folder, const std::string& header) {
    const std::lock_guard lock(mutex_);
    // The oldest kept run goes; each other moves one name on.
    std::error_code ec;
    // Starts at the oldest name so that each target has already been moved on: .2 to .3, .1 to .2,
    // then boxing.log to .1. In the other order a newer file would overwrite the next one before
    // it moved. An error lands in ec and the loop goes on.
    for (int run = earlierRunsKept; run >= 1; --run) {
        const fs::path from = folder / (run == 1 ? std::string(fileName) : earlierRunFileName(run - 1));
        if (fs::is_regular_file(from, ec)) fs::rename(from, folder / earlierRunFileName(run), ec);
    }
    const fs::path path = folder / fileName;
    FreshFile fresh = createFreshFile(path);
    // Holding ends even when the file could not be made; otherwise beforeFile_ would grow for the
    // rest of the run.
    holdForFile_ = false;
    if (!fresh.fd) {
        beforeFile_.clear();
        return Opened{{}, "cannot write " + path.string() + ": " + fresh.failure};
    }
    file_ = std::move(fresh.fd);
    path_ = path;
    header_ = header;
    fileOpen_ = true;
    // Held lines already carry the time they were written, so only the header is stamped here, and
    // its time may be later than theirs.
    if (!header_.empty()) writeToFile(Severity::Warning, stamped(header_) + '\n');
    for (const auto& [severity, line] : beforeFile_) writeToFile(severity, line + '\n');
    beforeFile_.clear();
    drain();
    return Opened{path, {}};
}

void LogOutput::writeToFile(Severity severity, const std::string& line) {
    // The notice comes back through this method as a Warning, which skips this branch, and the
    // flag is set first, so it is written once per file.
    if (fileBytes_ + line.size() > maxFileBytes && severity == Severity::Info) {
        if (!fileFullNoted_) {
            fileFullNoted_ = true;
            writeToFile(Severity::Warning, stamped("log: this run's log file has reached " +
                                                   std::to_string(maxFileBytes / 1024) +
                                                   " KiB; from here on it takes only warnings and errors") +
                                               '\n');
        }
        return;
    }
    // Lines are lost only while the file is failing; otherwise the drain below empties the buffer
    // long before this limit.
    if (waiting_.size() + line.size() > maxWaitingBytes && failing_) {
        ++linesLost_;
        return;
    }
    waiting_ += line;
    fileBytes_ += line.size();
    // While failing, a new line does not try the disk again; that is left to flush and the
    // destructor.
    if (waiting_.size() >= flushAtBytes && !failing_) drain();
}

// Asks the open descriptor, not the path: an unlinked file still accepts writes, but its link
// count is 0 and its bytes vanish once it is closed.
bool LogOutput::fileRemoved() const {
    struct stat status {};
    return ::fstat(file_.get(), &status) != 0 || status.st_nlink == 0;
}

// When this fails, file_ stays empty while fileOpen_ stays true, so the next drain comes here
// again.
bool LogOutput::remakeFile() {
    file_.reset();
    FreshFile fresh = createFreshFile(path_);
    if (!fresh.fd) {
        noteFailure(fresh.failure);
        return false;
    }
    file_ = std::move(fresh.fd);
    std::string start;
    if (!header_.empty()) start += stamped(header_) + '\n';
    start += stamped("log: this run's log file was removed and is made again; the lines before are not in it") + '\n';
    // The header goes in front of the lines still waiting, and the size count restarts from what
    // the new file is about to receive.
    waiting_.insert(0, start);
    fileBytes_ = waiting_.size();
    fileFullNoted_ = false;
    return true;
}

// Writes to the terminal directly because the caller holds mutex_. The flag limits it to one
// message until a drain succeeds.
void LogOutput::noteFailure(const std::string& reason) {
    if (failing_) return;
    failing_ = true;
    const std::string line = "log: cannot write " + path_.string() + ": " + reason + "; its lines wait (up to " +
                             std::to_string(maxWaitingBytes / 1024) + " KiB) until it takes them again\n";
    terminal_->write(line.data(), static_cast<std::streamsize>(line.size()));
    terminal_->flush();
}

void LogOutput::drain() {
    if (!fileOpen_) return;
    if ((!file_ || fileRemoved()) && !remakeFile()) return;
    // A second round happens only when lines were lost: the first empties waiting_, then the count
    // of lost lines is put there and written. If that write fails, failing_ is set again and the
    // count line waits like the others.
    for (;;) {
        while (!waiting_.empty()) {
            const long written = writeBytes_(file_.get(), waiting_.data(), waiting_.size());
            if (written < 0 && errno == EINTR) continue;
            // Zero bytes counts as a failure, or the loop could spin without progress. A short
            // write removes just its own bytes from the front, so the rest follows in order.
            if (written <= 0) {
                noteFailure(written < 0 ? std::generic_category().message(errno) : "nothing was written");
                return;
            }
            waiting_.erase(0, static_cast<std::size_t>(written));
        }
        if (!failing_) return;
        failing_ = false;
        if (linesLost_ == 0) return;
        waiting_ = stamped("log: " + std::to_string(linesLost_) +
                           " lines could not be written while the file took none and are lost") +
                   '\n';
        linesLost_ = 0;
    }
}

void LogOutput::write(Severity severity, const std::string& text) {
    const std::lock_guard lock(mutex_);
    const bool toTerminal = verbose_ || severity != Severity::Info;
    if (!toTerminal && !fileOpen_ && !holdForFile_) return;  // nowhere to go
    // One write of the whole line, so that lines from two threads never mix.
    if (toTerminal) {
        std::string line = text;
        line.push_back('\n');
        terminal_->write(line.data(), static_cast<std::streamsize>(line.size()));
        if (severity != Severity::Info) terminal_->flush();
    }
    if (fileOpen_) {
        writeToFile(severity, stamped(text) + '\n');
    } else if (holdForFile_) {
        beforeFile_.emplace_back(severity, stamped(text));
    }
}

void LogOutput::announce(const std::string& text) {
    const std::lock_guard lock(mutex_);
    std::string line = text;
    line.push_back('\n');
    terminal_->write(line.data(), static_cast<std::streamsize>(line.size()));
    terminal_->flush();
    // Passed as a Warning so that the size limit does not drop it.
    if (fileOpen_) writeToFile(Severity::Warning, stamped(text) + '\n');
}

void LogOutput::flush() {
    const std::lock_guard lock(mutex_);
    terminal_->flush();
    drain();
}

Logger::Logger(std::shared_ptr<LogOutput> output)
    : output_(output ? std::move(output) : std::make_shared<LogOutput>()) {}

void Logger::write(Severity severity, const std::string& text) {
    std::shared_ptr<LogOutput> output;
    {
        const std::lock_guard lock(mutex_);
        // The copy keeps this output alive if sendTo replaces it meanwhile, and lets the write
        // below run without holding the logger's lock.
        output = output_;
        if (keep_) {
            // Both lists grow together under the lock, because severityOf uses one index for the
            // two.
            lines_.push_back(text);
            severities_.push_back(severity);
        }
    }
    output->write(severity, text);
}

void Logger::flush() {
    std::shared_ptr<LogOutput> output;
    {
        const std::lock_guard lock(mutex_);
        output = output_;
    }
    output->flush();
}

void Logger::sendTo(std::shared_ptr<LogOutput> output) {
    if (!output) return;
    const std::lock_guard lock(mutex_);
    output_ = std::move(output);
}

void Logger::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
    severities_.clear();
}

bool Logger::contains(const std::string& fragment) const { return severityOf(fragment).has_value(); }

std::optional<Severity> Logger::severityOf(const std::string& fragment) const {
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].find(fragment) != std::string::npos) return severities_[i];
    }
    return std::nullopt;
}

// For example, 3.0 gives "3", 0.1 + 0.2 gives "0.3", and 1e14, too large for the whole-number
// path, gives "1e+14".
std::string shortNumber(double value) {
    if (value == 0) return "0";  // also turns -0 into 0
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Whole numbers (the health and stamina figures on screen) take the short road; below
    // 10^14 they have at most 14 digits, which %.14g writes in full, without a point.
    if (std::fabs(value) < 1e14 && std::trunc(value) == value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
        return std::string(digits, end);
    }
    // %g drops trailing zeros and the decimal point of whole values; 14 significant
    // digits hide the binary noise of sums like 0.1 + 0.2.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14g", value);
    return buffer;
}

}  // namespace engine
