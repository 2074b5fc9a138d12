#pragma once
// Uniform random whole numbers in a closed range, from one injectable source.

#include <deque>
#include <random>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from lo to hi, both included. lo > hi gives lo.
    virtual int between(int lo, int hi) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed = std::random_device{}()) : gen_(seed) {}
    int between(int lo, int hi) override;

private:
    std::mt19937 gen_;
};

// For tests: hands out queued values (clamped into [lo, hi]); when the queue is empty it
// answers with a fixed policy (low end, high end or middle).
class ScriptedRandom final : public RandomSource {
public:
    enum class WhenEmpty { Low, High, Middle };
    explicit ScriptedRandom(WhenEmpty policy = WhenEmpty::Low) : policy_(policy) {}
    void push(int value) { queue_.push_back(value); }
    void setPolicy(WhenEmpty policy) { policy_ = policy; }
    int between(int lo, int hi) override;
    int calls() const { return calls_; }

private:
    std::deque<int> queue_;
    WhenEmpty policy_;
    int calls_ = 0;
};

}  // namespace engine
