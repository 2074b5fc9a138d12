#pragma once
// One plain line per call. A line is plain news (line), a warning (warn: something is not
// as it should be, and the game goes on without it) or an error (error: something the
// player asked for or keeps failed).
//
// Where the lines go is a LogOutput's business, which several loggers may share:
// - the terminal (standard error) shows warnings and errors only, every line when verbose;
// - the log file, once opened in the player's data folder, holds every line, those written
//   before it was opened included. Each run starts a new "boxing.log"; the last runs'
//   files are kept as "boxing.1.log" (the run before), "boxing.2.log" and "boxing.3.log".
//   The lines written before it opens are held for it when the output is told to.
//   Past maxFileBytes a run's file takes only warnings and errors.
//   In the file each line starts with its time since the output was made (the start of
//   the run) in seconds, "[   1.234] ", and the file's first line is the run's header
//   (the date, the version, the options), given when it is opened.
//   The file is made anew (what stood at its name removed, never a link followed). A write
//   that fails (a full disk) is said once on the terminal; the lines wait, up to
//   maxWaitingBytes, and go into the file once it takes them again. A file removed (its
//   folder deleted) is made again, header first, once its folder is there again.
// A logger with no output of its own given writes to one made for it (terminal only).
//
// Lines are written in order but the file is not flushed line by line: the engine flushes
// once a frame (after drawing it) and when it shuts down. Lines may come from any thread.
// Tests can keep the lines (the headless backend turns this on); the kept lines and the
// terminal's have no time.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/FreshFile.h"

namespace engine {

enum class Severity { Info, Warning, Error };

class LogOutput {
public:
    static constexpr const char* fileName = "boxing.log";
    static constexpr int earlierRunsKept = 3;
    static constexpr std::size_t maxFileBytes = 1024 * 1024;
    // Lines that the file would not take are held up to this much; past it they are counted
    // as lost, and the count is written once the file takes lines again.
    static constexpr std::size_t maxWaitingBytes = 256 * 1024;
    // Held lines are handed to the system at a flush, or before this much is held.
    static constexpr std::size_t flushAtBytes = 64 * 1024;

    // terminal: where warnings and errors are shown (standard error unless given).
    explicit LogOutput(std::ostream* terminal = nullptr);
    ~LogOutput();  // hands what is held to the file
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    // Every line on the terminal too.
    void setVerbose(bool verbose);
    // Keeps the lines written from now on until openFile, which writes them first.
    void holdLinesForFile();
    // Starts this run's file in `folder`, moving the earlier runs' files one name on, and
    // writes `header` (the run's first line, when not empty) and every line so far into it.
    // The file's path, or what went wrong.
    struct Opened {
        std::filesystem::path path;  // empty when the file could not be opened
        std::string failure;
    };
    Opened openFile(const std::filesystem::path& folder, const std::string& header = {});

    void write(Severity severity, const std::string& text);
    // A line for the terminal whatever the severities shown there (and for the file).
    void announce(const std::string& text);
    void flush();

    // The name of an earlier run's file: 1 is the run before this one.
    static std::string earlierRunFileName(int run);

    // The call that hands bytes to the file: ::write unless given (tests make it fail).
    // Returns what ::write returns, with errno set on failure.
    using WriteBytes = std::function<long(int fd, const char* data, std::size_t size)>;
    void writeBytesWith(WriteBytes writeBytes);

private:
    std::string stamped(const std::string& text) const;
    void writeToFile(Severity severity, const std::string& line);
    // Hands the held lines to the file, making it again first when it was removed.
    void drain();
    bool fileRemoved() const;
    bool remakeFile();
    void noteFailure(const std::string& reason);

    std::mutex mutex_;
    std::ostream* terminal_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool verbose_ = false;
    std::filesystem::path path_;  // this run's file, once opened
    std::string header_;
    FileDescriptor file_;
    bool fileOpen_ = false;  // this run has a file (it may be failing for now)
    std::string waiting_;    // lines not yet handed to the system
    bool failing_ = false;   // the last attempt failed; said on the terminal
    std::size_t linesLost_ = 0;
    WriteBytes writeBytes_;
    std::size_t fileBytes_ = 0;
    bool fileFullNoted_ = false;
    bool holdForFile_ = false;
    std::vector<std::pair<Severity, std::string>> beforeFile_;  // held until the file is opened
};

class Logger {
public:
    // Lines go to `output`, or to a terminal-only output of the logger's own.
    explicit Logger(std::shared_ptr<LogOutput> output = nullptr);

    void line(const std::string& text) { write(Severity::Info, text); }
    void warn(const std::string& text) { write(Severity::Warning, text); }
    void error(const std::string& text) { write(Severity::Error, text); }
    void write(Severity severity, const std::string& text);
    // Hands every line written so far to the system.
    void flush();
    // From now on the lines go to `output` (the backend's, shared with its own logger).
    void sendTo(std::shared_ptr<LogOutput> output);

    // When kept, every line is also stored (the headless backend turns this on).
    void keepLines(bool keep) {
        const std::lock_guard<std::mutex> lock(mutex_);
        keep_ = keep;
    }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;  // any kept line containing it
    // The severity of the first kept line containing `fragment`, if any.
    std::optional<Severity> severityOf(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::shared_ptr<LogOutput> output_;
    bool keep_ = false;
    std::vector<std::string> lines_;
    std::vector<Severity> severities_;  // of each kept line
};

// Writes a number in its shortest form with at most 14 significant digits:
// a whole value has no decimal point (3, not 3.0; 66.67 stays 66.67).
std::string shortNumber(double value);

}  // namespace engine
