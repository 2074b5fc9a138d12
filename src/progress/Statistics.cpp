/*
 * Keeps the per-bout statistics in the shared GameState, saves the changed tables through
 * ProgressStore and logs the figures. A result runs through a chain: countResult adds the win or
 * loss, globalCalculateWinLossStats adds the rounds and works out the bout's averages, and
 * showLotsOfStats refreshes the overall totals. Moves and damage have their own entry points
 * outside that chain. levelSelect picks the entry to change, so it must name the bout being fought
 * before any of the counting methods runs.
 */
#include "progress/Statistics.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "progress/ProgressStore.h"
#include "progress/ProgressTotals.h"

namespace boxing {

namespace {

std::string number(int value)
{
    return engine::shortNumber(value);
}

// Passes through double, which holds whole numbers exactly up to 2^53, far above the sum of sixty
// int entries.
std::string number(long long value)
{
    return engine::shortNumber(static_cast<double>(value));
}

std::string number(double value)
{
    return engine::shortNumber(value);
}

// Tables only grow, and an entry stays within a whole-number field.
void addTo(int& entry, long long amount)
{
    // The sum is formed as long long so that it cannot overflow before it is capped. A negative
    // amount counts as 0, so an entry is not lowered.
    entry = cappedToInt(static_cast<long long>(entry) + std::max(amount, 0LL));
}

// The part of a counter not yet added to its table.
long long notYetCounted(int counter, int holder)
{
    // With a holder of 50, a counter of 80 gives 30 new points, while a counter of 20 must belong
    // to a fresh start and gives all 20. A negative counter gives 0.
    if (counter < holder) return std::max(counter, 0);  // the counter was started afresh
    // Widened first, because the difference of two ints may not fit in an int.
    return static_cast<long long>(counter) - holder;
}

}  // namespace

Statistics::Statistics(GameState& state, ProgressStore& store, engine::Logger& log)
    : state_(state), store_(store), log_(log)
{
}

// Guards the table index for the counting methods. The operation name is passed in so that the log
// line tells which call was skipped.
bool Statistics::boutChosen(const char* operation)
{
    if (BoutTable::contains(state_.levelSelect)) return true;
    log_.line(std::string(operation) + ": no bout chosen (levelSelect is " + std::to_string(state_.levelSelect) +
              "), nothing counted");
    return false;
}

void Statistics::globalDamageStatsCalculator()
{
    if (!boutChosen("globalDamageStatsCalculator")) return;
    GameState& s = state_;
    const int bout = s.levelSelect;

    // The four differences are taken before anything is stored, because they depend on the holders
    // still having the values of the previous call.
    const long long healthDealt = notYetCounted(s.globalMatchHealthDamgeDealt, s.globalMatchHealthDamgeDealtHolder);
    const long long staminaDealt =
        notYetCounted(s.globalMatchStaminaDamgeDealt, s.globalMatchStaminaDamgeDealtHolder);
    const long long healthReceived =
        notYetCounted(s.globalMatchHealthDamgeReceived, s.globalMatchHealthDamgeReceivedHolder);
    const long long staminaReceived =
        notYetCounted(s.globalMatchStaminaDamgeReceived, s.globalMatchStaminaDamgeReceivedHolder);

    log_.line("Match health damage dealt: " + number(s.globalMatchHealthDamgeDealt));
    log_.line("Match stamina damage dealt: " + number(s.globalMatchStaminaDamgeDealt));
    log_.line("Match health damage received: " + number(s.globalMatchHealthDamgeReceived));
    log_.line("Match stamina damage received: " + number(s.globalMatchStaminaDamgeReceived));
    log_.line("New health damage dealt: " + number(healthDealt));
    log_.line("New stamina damage dealt: " + number(staminaDealt));
    log_.line("New health damage received: " + number(healthReceived));
    log_.line("New stamina damage received: " + number(staminaReceived));

    addTo(s.globalHealthDamgeDealt[bout], healthDealt);
    addTo(s.globalStaminaDamgeDealt[bout], staminaDealt);
    addTo(s.globalHealthDamgeReceived[bout], healthReceived);
    addTo(s.globalStaminaDamgeReceived[bout], staminaReceived);
    const std::string inBout = " in bout " + std::to_string(bout) + ": ";
    log_.line("Health damage dealt" + inBout + number(s.globalHealthDamgeDealt[bout]));
    log_.line("Stamina damage dealt" + inBout + number(s.globalStaminaDamgeDealt[bout]));
    log_.line("Health damage received" + inBout + number(s.globalHealthDamgeReceived[bout]));
    log_.line("Stamina damage received" + inBout +
              number(s.globalStaminaDamgeReceived[bout]));

    // The save calls take no amounts, so the tables must already hold the new sums at this point.
    store_.saveStaminaDamageReceivedTable();
    store_.saveStaminaDamageDealtTable();
    store_.saveHealthDamageReceivedTable();
    store_.saveHealthDamageDealtTable();

    // Moving the holders up to the counters marks this damage as counted. Without this step the
    // next call would add the same points again; done before the differences above, it would make
    // them 0 and the damage would be missed.
    s.globalMatchHealthDamgeDealtHolder = s.globalMatchHealthDamgeDealt;
    s.globalMatchStaminaDamgeDealtHolder = s.globalMatchStaminaDamgeDealt;
    s.globalMatchHealthDamgeReceivedHolder = s.globalMatchHealthDamgeReceived;
    s.globalMatchStaminaDamgeReceivedHolder = s.globalMatchStaminaDamgeReceived;

    // The totals are summed afresh from the tables instead of being raised by the new damage, so
    // they stay in line with the entries. The sum of sixty entries can exceed an int, hence the
    // cap.
    s.totalOfAllHealthDmgDealt = cappedToInt(sumOf(s.globalHealthDamgeDealt));
    s.totalOfAllStaminaDmgDealt = cappedToInt(sumOf(s.globalStaminaDamgeDealt));
    s.totalOfAllHealthDmgReceived = cappedToInt(sumOf(s.globalHealthDamgeReceived));
    s.totalOfAllStaminaDmgReceived = cappedToInt(sumOf(s.globalStaminaDamgeReceived));
    log_.line("Health damage dealt in all bouts: " + number(s.totalOfAllHealthDmgDealt));
    log_.line("Stamina damage dealt in all bouts: " + number(s.totalOfAllStaminaDmgDealt));
    log_.line("Health damage received in all bouts: " +
              number(s.totalOfAllHealthDmgReceived));
    log_.line("Stamina damage received in all bouts: " +
              number(s.totalOfAllStaminaDmgReceived));
}

void Statistics::globalTotalMoveCalculator()
{
    if (!boutChosen("globalTotalMoveCalculator")) return;
    GameState& s = state_;
    const int bout = s.levelSelect;
    // Adds 1 in long long, since adding it to an int already at its largest value would overflow.
    s.globalMatchMoveCounter = cappedToInt(static_cast<long long>(s.globalMatchMoveCounter) + 1);
    addTo(s.globalMatchMoves[bout], 1);
    log_.line("Moves this match: " + number(s.globalMatchMoveCounter));
    log_.line("Moves in bout " + std::to_string(bout) + ": " + number(s.globalMatchMoves[bout]));
    // This sum is only logged; no field of the state keeps it.
    log_.line("Moves in all bouts: " + number(sumOf(s.globalMatchMoves)));
    store_.saveMatchMovesTable();
}

// Shared by wins and losses, which differ only in the table, the save method and the name for the
// log. The result has to be in the table before the last call, which reads both tables to work out
// the number of fights.
void Statistics::countResult(BoutTable& table, void (ProgressStore::*save)(), const char* operation)
{
    if (!boutChosen(operation)) return;
    addTo(table[state_.levelSelect], 1);
    (store_.*save)();
    globalCalculateWinLossStats();
}

void Statistics::globalWonMatchStats()
{
    countResult(state_.globalMatchWins, &ProgressStore::saveWinTable, "globalWonMatchStats");
}

void Statistics::globalLostMatchStats()
{
    countResult(state_.globalMatchLosses, &ProgressStore::saveLossTable, "globalLostMatchStats");
}

void Statistics::globalCalculateWinLossStats()
{
    if (!boutChosen("globalCalculateWinLossStats")) return;
    GameState& s = state_;
    const int bout = s.levelSelect;

    // Each call adds the whole of roundCounter, so this method must run once per finished match.
    // countResult already calls it; a second call for the same match would count its rounds twice.
    addTo(s.globalRoundsPlayed[bout], s.roundCounter);
    // Saved at once, so the rounds fought survive a restart like every other figure.
    store_.saveRoundsPlayedTable();

    // Held as long long so that adding wins and losses cannot overflow. 2 wins and 1 loss make 3
    // fights and a win percentage of 66.67.
    const long long wins = s.globalMatchWins[bout];
    const long long losses = s.globalMatchLosses[bout];
    const long long fights = wins + losses;
    const long long rounds = s.globalRoundsPlayed[bout];
    // A bout with no fights yet shows 0 rather than dividing by zero.
    const double winPercentage =
        fights > 0 ? roundToTwoDecimals(100.0 * static_cast<double>(wins) / static_cast<double>(fights)) : 0.0;
    // 7 rounds over 3 fights give 2.33.
    const double averageRounds =
        fights > 0 ? roundToTwoDecimals(static_cast<double>(rounds) / static_cast<double>(fights)) : 0.0;

    const std::string ofBout = "Bout " + std::to_string(bout) + " ";
    log_.line(ofBout + "fights: " + number(fights));
    log_.line(ofBout + "wins: " + number(wins));
    log_.line(ofBout + "losses: " + number(losses));
    log_.line(ofBout + "win percentage: " + number(winPercentage));
    log_.line(ofBout + "rounds this fight: " + number(s.roundCounter));
    log_.line(ofBout + "rounds in all fights: " + number(rounds));
    log_.line(ofBout + "average rounds per fight: " + number(averageRounds));
    log_.line("Rounds in all bouts: " + number(sumOf(s.globalRoundsPlayed)));

    showLotsOfStats();
}

void Statistics::showLotsOfStats()
{
    // The totals are worked out in one go from the current state, then copied into its global
    // fields and logged, so both show the same figures. No bout needs to be chosen, as no table
    // entry is touched here.
    const ProgressTotals totals = progressTotalsOf(state_);
    GameState& s = state_;
    s.globalTotalCompletedLevels = totals.completedLevels;
    s.globalPercentageGameComplete = totals.percentageGameComplete;
    s.globalBeltsWon = totals.beltsWon;
    s.globalMovesUnlocked = totals.movesUnlocked;
    s.globalTotalWins = totals.totalWins;
    s.globalTotalLosses = totals.totalLosses;

    log_.line("Bouts completed: " + number(totals.completedLevels) + "/60");
    log_.line("Game complete: " + number(totals.percentageGameComplete) + "%");
    log_.line("Belts won: " + number(totals.beltsWon) + "/3");
    log_.line("Moves unlocked: " + number(totals.movesUnlocked) + "/10");
    // One operand is widened so that the sum of two int totals cannot overflow.
    log_.line("Fights: " + number(static_cast<long long>(totals.totalWins) + totals.totalLosses));
    log_.line("Wins: " + number(totals.totalWins));
    log_.line("Losses: " + number(totals.totalLosses));
}

}  // namespace boxing
