#include "engine/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace engine {

void Logger::line(const std::string& text) {
    const std::lock_guard lock(mutex_);
    // One write of the whole line, so that lines from two threads (or two loggers) never
    // mix; the line is put together in a buffer kept from call to call.
    line_.assign(text).push_back('\n');
    std::cout.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    if (keep_) lines_.push_back(text);
}

void Logger::flush() {
    const std::lock_guard lock(mutex_);
    // Standard output is shared: this also hands over the lines of every other logger.
    // With nothing waiting it costs no system call.
    std::cout.flush();
}

void Logger::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

bool Logger::contains(const std::string& fragment) const {
    const std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) return true;
    }
    return false;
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
