/*
 * Works out open groups, open championships and won belts by summing stretches of the table of
 * completed bouts. Only the belt flags are stored; the rest is computed afresh on each call.
 */
#include "screens/Progression.h"

namespace boxing {

namespace {

// Both ends are included. The sum equals the number of completed bouts only while entries are 0 or
// 1.
int completedIn(const BoutTable& completed, int first, int last) {
    int sum = 0;
    for (int bout = first; bout <= last; ++bout) sum += completed[bout];
    return sum;
}

}  // namespace

GroupFlags levelGroupOpen(const BoutTable& completed) {
    GroupFlags open;
    open[1] = true;
    for (int g = 2; g <= groupCount; ++g) {
        const int previous = g - 1;
        // For g = 4, previous is 3 and the range is bouts 11 to 15.
        open[g] = completedIn(completed, 5 * previous - 4, 5 * previous) > 0;
    }
    return open;
}

bool nationalOpen(const BoutTable& completed) { return levelGroupOpen(completed)[4] || completed[1] == 1; }

bool worldOpen(const BoutTable& completed) { return levelGroupOpen(completed)[9]; }

int firstBoutOf(const std::string& championship) {
    if (championship == "national") return 21;
    if (championship == "world") return 41;
    return 1;
}

bool beltWon(const BoutTable& completed, int championshipFirstBout) {
    return completedIn(completed, championshipFirstBout, championshipFirstBout + 19) == 20;
}

// Flags are only raised here: a belt already marked won stays so whatever the table says later.
void applyBeltRule(GameState& state) {
    const BoutTable& completed = state.globalLevelsCompleted;
    if (beltWon(completed, 1)) state.globalVars.localBeltWon = true;
    if (beltWon(completed, 21)) state.globalVars.nationalBeltWon = true;
    if (beltWon(completed, 41)) state.globalVars.worldBeltWon = true;
}

}  // namespace boxing
