#include "engine/Log.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

LogOutput::LogOutput(std::ostream* terminal) : terminal_(terminal ? terminal : &std::cerr) {}

void LogOutput::setVerbose(bool verbose) {
    const std::lock_guard lock(mutex_);
    verbose_ = verbose;
}

void LogOutput::holdLinesForFile() {
    const std::lock_guard lock(mutex_);
    holdForFile_ = !fileOpen_;
}

std::string LogOutput::earlierRunFileName(int run) {
    const std::string name = fileName;
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "." + std::to_string(run) + name.substr(dot);
}

LogOutput::Opened LogOutput::openFile(const fs::path& folder) {
    const std::lock_guard lock(mutex_);
    // The oldest kept run goes; each other moves one name on.
    std::error_code ec;
    for (int run = earlierRunsKept; run >= 1; --run) {
        const fs::path from = folder / (run == 1 ? std::string(fileName) : earlierRunFileName(run - 1));
        if (fs::is_regular_file(from, ec)) fs::rename(from, folder / earlierRunFileName(run), ec);
    }
    const fs::path path = folder / fileName;
    errno = 0;
    file_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    const int error = errno;
    holdForFile_ = false;
    if (!file_) {
        beforeFile_.clear();
        return Opened{{}, "cannot write " + path.string() + (error != 0 ? ": " + std::generic_category().message(error) : "")};
    }
    fileOpen_ = true;
    for (const auto& [severity, text] : beforeFile_) writeToFile(severity, text + '\n');
    beforeFile_.clear();
    return Opened{path, {}};
}

void LogOutput::writeToFile(Severity severity, const std::string& line) {
    if (fileBytes_ + line.size() > maxFileBytes && severity == Severity::Info) {
        if (!fileFullNoted_) {
            const std::string note = "log: this run's log file has reached " + std::to_string(maxFileBytes / 1024) +
                                     " KiB; from here on it takes only warnings and errors\n";
            file_.write(note.data(), static_cast<std::streamsize>(note.size()));
            fileBytes_ += note.size();
            fileFullNoted_ = true;
        }
        return;
    }
    file_.write(line.data(), static_cast<std::streamsize>(line.size()));
    fileBytes_ += line.size();
}

void LogOutput::write(Severity severity, const std::string& text) {
    const std::lock_guard lock(mutex_);
    const bool toTerminal = verbose_ || severity != Severity::Info;
    if (!toTerminal && !fileOpen_ && !holdForFile_) return;  // nowhere to go
    std::string line = text;
    line.push_back('\n');
    // One write of the whole line, so that lines from two threads never mix.
    if (toTerminal) {
        terminal_->write(line.data(), static_cast<std::streamsize>(line.size()));
        if (severity != Severity::Info) terminal_->flush();
    }
    if (fileOpen_) {
        writeToFile(severity, line);
    } else if (holdForFile_) {
        beforeFile_.emplace_back(severity, text);
    }
}

void LogOutput::announce(const std::string& text) {
    const std::lock_guard lock(mutex_);
    std::string line = text;
    line.push_back('\n');
    terminal_->write(line.data(), static_cast<std::streamsize>(line.size()));
    terminal_->flush();
    if (fileOpen_) writeToFile(Severity::Warning, line);
}

void LogOutput::flush() {
    const std::lock_guard lock(mutex_);
    terminal_->flush();
    if (fileOpen_) file_.flush();
}

Logger::Logger(std::shared_ptr<LogOutput> output)
    : output_(output ? std::move(output) : std::make_shared<LogOutput>()) {}

void Logger::write(Severity severity, const std::string& text) {
    std::shared_ptr<LogOutput> output;
    {
        const std::lock_guard lock(mutex_);
        output = output_;
        if (keep_) {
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
