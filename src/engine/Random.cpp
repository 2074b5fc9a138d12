/*
 * Both generators answer lo for an empty or single-value range before drawing, so such a call uses
 * up neither generator state nor a queued value.
 */
#include "engine/Random.h"

#include <algorithm>

namespace engine {

int SeededRandom::between(int lo, int hi) {
    if (lo >= hi) return lo;
    std::uniform_int_distribution<int> distribution(lo, hi);
    return distribution(gen_);
}

int ScriptedRandom::between(int lo, int hi) {
    ++calls_;
    if (lo >= hi) return lo;
    if (!queue_.empty()) {
        const int value = queue_.front();
        queue_.pop_front();
        return std::clamp(value, lo, hi);
    }
    switch (policy_) {
        case WhenEmpty::Low:
            return lo;
        case WhenEmpty::High:
            return hi;
        case WhenEmpty::Middle:
            // Rounds down: between(1, 6) gives 1 + 5 / 2 = 3.
            return lo + (hi - lo) / 2;
    }
    return lo;
}

}  // namespace engine
