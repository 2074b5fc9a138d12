/*
 * Works out progress figures from the bout tables and flags in GameState, which it only reads.
 * Table sums stay in 64 bits until cappedToInt narrows them for the int fields. Nothing is cached,
 * so a result goes stale once the state changes.
 */
#include "progress/ProgressTotals.h"

#include <cmath>
#include <limits>

namespace boxing {

long long sumOf(const BoutTable& table)
{
    long long sum = 0;
    for (int entry : table) sum += entry;
    return sum;
}

// Halves go up, also below zero: -0.125 becomes -12.5, then -12, giving -0.12.
double roundToTwoDecimals(double value)
{
    return std::floor(value * 100 + 0.5) / 100;
}

int percentOfGameComplete(long long completedBouts)
{
    // The cast to double comes before the division, so 1 of 60 gives 1.67 rather than a truncated
    // 0.
    return cappedToInt(static_cast<long long>(
        std::floor(static_cast<double>(completedBouts) / boutCount * 100 + 0.5)));
}

int cappedToInt(long long value)
{
    constexpr long long largest = std::numeric_limits<int>::max();
    constexpr long long smallest = std::numeric_limits<int>::min();
    return static_cast<int>(value > largest ? largest : value < smallest ? smallest : value);
}

ProgressTotals progressTotalsOf(const GameState& state)
{
    const GlobalVars& flags = state.globalVars;
    ProgressTotals totals;
    // Kept uncapped, because the percentage is taken from the full sum.
    const long long completed = sumOf(state.globalLevelsCompleted);
    totals.completedLevels = cappedToInt(completed);
    totals.percentageGameComplete = percentOfGameComplete(completed);
    for (bool belt : {flags.localBeltWon, flags.nationalBeltWon, flags.worldBeltWon}) {
        totals.beltsWon += belt ? 1 : 0;
    }
    // Ten of the eleven move flags count, and the screen shows the figure out of 10.
    for (bool unlocked : {flags.move6Unlocked, flags.move11Unlocked, flags.move16Unlocked, flags.move21Unlocked,
                          flags.move26Unlocked, flags.move31Unlocked, flags.move41Unlocked, flags.move46Unlocked,
                          flags.move51Unlocked, flags.move56Unlocked}) {
        totals.movesUnlocked += unlocked ? 1 : 0;
    }
    totals.totalWins = cappedToInt(sumOf(state.globalMatchWins));
    totals.totalLosses = cappedToInt(sumOf(state.globalMatchLosses));
    return totals;
}

}  // namespace boxing
