#pragma once
// One plain line per call to standard output. Tests can keep the lines.
//
// Lines are written in order but not flushed one by one: the engine flushes standard
// output once a frame (after drawing it) and when it shuts down, and the C library
// flushes at exit. A terminal still sees every line at once (it is line-buffered).
// Lines may come from any thread.

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Logger {
public:
    void line(const std::string& text);
    // Hands every line written so far, by any logger, to the system.
    void flush();

    // When kept, every line is also stored (the headless backend turns this on).
    void keepLines(bool keep) {
        const std::lock_guard<std::mutex> lock(mutex_);
        keep_ = keep;
    }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;  // any kept line containing it
    void clear();

private:
    mutable std::mutex mutex_;
    std::string line_;  // the line being written, with its end of line
    bool keep_ = false;
    std::vector<std::string> lines_;
};

// Writes a number in its shortest form with at most 14 significant digits:
// a whole value has no decimal point (3, not 3.0; 66.67 stays 66.67).
std::string shortNumber(double value);

}  // namespace engine
