#include "engine/Log.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace engine {

void Logger::line(const std::string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Flushed at once so the last lines before a crash are not lost.
    std::cout << text << std::endl;
    if (keep_) lines_.push_back(text);
}

void Logger::clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

bool Logger::contains(const std::string& fragment) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::string shortNumber(double value) {
    if (value == 0) return "0";  // also turns -0 into 0
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // %g drops trailing zeros and the decimal point of whole values; 14 significant
    // digits hide the binary noise of sums like 0.1 + 0.2.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14g", value);
    return buffer;
}

}  // namespace engine
