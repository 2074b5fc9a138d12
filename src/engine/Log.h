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
// A logger with no output of its own given writes to one made for it (terminal only).
//
// Lines are written in order but the file is not flushed line by line: the engine flushes
// once a frame (after drawing it) and when it shuts down. Lines may come from any thread.
// Tests can keep the lines (the headless backend turns this on).

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

enum class Severity { Info, Warning, Error };

class LogOutput {
public:
    static constexpr const char* fileName = "boxing.log";
    static constexpr int earlierRunsKept = 3;
    static constexpr std::size_t maxFileBytes = 1024 * 1024;

    // terminal: where warnings and errors are shown (standard error unless given).
    explicit LogOutput(std::ostream* terminal = nullptr);
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    // Every line on the terminal too.
    void setVerbose(bool verbose);
    // Keeps the lines written from now on until openFile, which writes them first.
    void holdLinesForFile();
    // Starts this run's file in `folder`, moving the earlier runs' files one name on, and
    // writes every line so far into it. The file's path, or what went wrong.
    struct Opened {
        std::filesystem::path path;  // empty when the file could not be opened
        std::string failure;
    };
    Opened openFile(const std::filesystem::path& folder);

    void write(Severity severity, const std::string& text);
    // A line for the terminal whatever the severities shown there (and for the file).
    void announce(const std::string& text);
    void flush();

    // The name of an earlier run's file: 1 is the run before this one.
    static std::string earlierRunFileName(int run);

private:
    void writeToFile(Severity severity, const std::string& line);

    std::mutex mutex_;
    std::ostream* terminal_;
    bool verbose_ = false;
    std::ofstream file_;
    bool fileOpen_ = false;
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
