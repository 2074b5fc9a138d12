#pragma once
// The progress totals and the small arithmetic rules behind the statistics: sums over
// the sixty bouts, rounding to two decimals and the whole-number percentage of the game
// completed. The statistics screen works its figures out by the same rules.

#include "game/GameState.h"

namespace boxing {

// The sum of a per-bout table (in 64 bits: sixty large entries never overflow).
long long sumOf(const BoutTable& table);

// Rounds to two decimals: times 100, plus 0.5, rounded down, divided by 100
// (33.333... gives 33.33, 66.666... gives 66.67, 12.5 stays 12.5).
double roundToTwoDecimals(double value);

// Completed bouts as a whole-number percentage of 60, rounded to the nearest:
// 1 gives 2, 2 gives 3, 10 gives 17, 59 gives 98.
int percentOfGameComplete(long long completedBouts);

struct ProgressTotals {
    int completedLevels = 0;  // 0 to 60
    int percentageGameComplete = 0;
    int beltsWon = 0;       // 0 to 3
    int movesUnlocked = 0;  // out of 10: move36Unlocked is not counted
    int totalWins = 0;
    int totalLosses = 0;
};

ProgressTotals progressTotalsOf(const GameState& state);

// A 64-bit figure kept in one of the game's whole-number fields, held at the field's limit.
int cappedToInt(long long value);

}  // namespace boxing
