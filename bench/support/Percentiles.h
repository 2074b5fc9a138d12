#pragma once
// Median, a high percentile and the worst of a set of timings.

#include <algorithm>
#include <cmath>
#include <vector>

namespace boxing::bench {

inline double medianOf(std::vector<double> values)
{
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    const double upper = *middle;
    const double lower = *std::max_element(values.begin(), middle);
    return (lower + upper) / 2;
}

// The value that `fraction` of the timings do not exceed (0.99: the 99th percentile),
// nearest rank.
inline double percentileOf(std::vector<double> values, double fraction)
{
    if (values.empty()) return 0;
    // Nearest rank: the ceil(fraction * n)-th smallest, counted from 1.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, values.size()) - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

inline double worstOf(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace boxing::bench
