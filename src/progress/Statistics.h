#pragma once
// The statistics operations. The match calls four of them as things happen (a win, a
// loss, a move of the player, a hit); each change to a per-bout table is saved to its file
// at once, so a match left half-way still keeps its moves and damage. They are the one
// place that changes the statistics tables. Every figure they work out also goes to the
// console log, one line per figure.
//
// The operations that touch a bout's entry need levelSelect to hold a bout from 1 to 60;
// with anything else they log one line and change nothing.

#include "game/GameState.h"

namespace engine {
class Logger;
}

namespace boxing {

class ProgressStore;

class Statistics {
public:
    Statistics(GameState& state, ProgressStore& store, engine::Logger& log);

    // Moves the damage the match has added to its four counters since the last call into
    // the bout's four damage tables, saves all four, and sets each Holder to its counter.
    // Every point of damage reaches the tables exactly once: a second call with no hit
    // between adds nothing (and still saves the four files). A counter that has fallen
    // below its Holder was started afresh, so all of it is new.
    void globalDamageStatsCalculator();

    // One move of the player: counts it in the match and in the bout, saves the moves table.
    void globalTotalMoveCalculator();

    // A won or lost bout: counts it, saves that table, then runs globalCalculateWinLossStats.
    void globalWonMatchStats();
    void globalLostMatchStats();

    // Adds the match's rounds (roundCounter) to the bout's rounds, saves
    // "totalRoundsTable.json", logs the bout's record, then runs showLotsOfStats.
    void globalCalculateWinLossStats();

    // Computes and logs the progress totals.
    void showLotsOfStats();

private:
    bool boutChosen(const char* operation);
    void countResult(BoutTable& table, void (ProgressStore::*save)(), const char* operation);

    GameState& state_;
    ProgressStore& store_;
    engine::Logger& log_;
};

}  // namespace boxing
