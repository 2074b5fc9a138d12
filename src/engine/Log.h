#pragma once
// One plain line per call to standard output. Tests can keep the lines.
//
// Any thread may write a line (the save writer reports its failures from its own thread).
// Reading the kept lines is for the thread that owns the logger, once nothing else writes.

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Logger {
public:
    void line(const std::string& text);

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
    bool keep_ = false;
    std::vector<std::string> lines_;
};

// Writes a number in its shortest form with at most 14 significant digits:
// a whole value has no decimal point (3, not 3.0; 66.67 stays 66.67).
std::string shortNumber(double value);

}  // namespace engine
