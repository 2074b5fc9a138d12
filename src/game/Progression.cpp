/*
 * Derives what is open from the completion table on each call, storing nothing; only the belt rule
 * writes to the state.
 */
#include "game/Progression.h"

namespace boxing {

namespace {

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
        // For g = 9, previous is 8 and the sum covers bouts 36 to 40.
        open[g] = completedIn(completed, 5 * previous - 4, 5 * previous) > 0;
    }
    return open;
}

bool nationalOpen(const BoutTable& completed) { return levelGroupOpen(completed)[4] || completed[1] == 1; }

bool worldOpen(const BoutTable& completed) { return levelGroupOpen(completed)[9]; }

void applyBeltRule(GameState& state) {
    for (const Championship championship : Championship::all()) {
        // Flags are only ever raised here: an unfinished championship leaves its flag as it was.
        if (championship.beltWon(state.globalLevelsCompleted)) state.globalVars.*(championship.beltFlag()) = true;
    }
}

}  // namespace boxing
