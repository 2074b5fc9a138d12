#pragma once
// The state that screens share, owned by the app and handed to every screen by
// reference. Member names are the game's own names for these values.

#include <string>

#include "engine/Scene.h"
#include "game/Bouts.h"
#include "game/OneBased.h"

namespace boxing {

using BoutTable = OneBased<int, boutCount>;

// The saved settings record, "myTable.json".
struct GlobalVars {
    bool soundOn = true;
    bool musicOn = true;
    bool localBeltWon = false;
    bool nationalBeltWon = false;
    bool worldBeltWon = false;
    bool move6Unlocked = false;
    bool move11Unlocked = false;
    bool move16Unlocked = false;
    bool move21Unlocked = false;
    bool move26Unlocked = false;
    bool move31Unlocked = false;
    bool move36Unlocked = false;
    bool move41Unlocked = false;
    bool move46Unlocked = false;
    bool move51Unlocked = false;
    bool move56Unlocked = false;
};

struct GameState {
    // Chosen on the main menu: the stored name of a Championship, "local", "national" or
    // "world".
    std::string champSelection = "local";
    // The chosen bout, 1 to 60 (0 until one is chosen).
    int levelSelect = 0;

    GlobalVars globalVars;

    // Whether the ad banner is meant to be up; only ever written to the log.
    bool areAdsVisible = false;

    // Per-bout tables, indexed by bout number.
    BoutTable globalLevelsCompleted{};
    BoutTable globalMatchWins{};
    BoutTable globalMatchLosses{};
    BoutTable globalRoundsPlayed{};
    BoutTable globalHealthDamgeDealt{};
    BoutTable globalHealthDamgeReceived{};
    BoutTable globalStaminaDamgeDealt{};
    BoutTable globalStaminaDamgeReceived{};
    BoutTable globalMatchMoves{};
    BoutTable globalMatchRounds{};

    // Per-match counters; each damage counter's Holder twin holds the part already added
    // to the per-bout tables.
    int globalMatchMoveCounter = 0;
    int globalMatchHealthDamgeDealt = 0;
    int globalMatchHealthDamgeReceived = 0;
    int globalMatchStaminaDamgeDealt = 0;
    int globalMatchStaminaDamgeReceived = 0;
    int globalMatchHealthDamgeDealtHolder = 0;
    int globalMatchHealthDamgeReceivedHolder = 0;
    int globalMatchStaminaDamgeDealtHolder = 0;
    int globalMatchStaminaDamgeReceivedHolder = 0;

    // Rounds of the current match, from 1; advances when the opponent's turn begins.
    int roundCounter = 0;

    // The empty record every change of screen passes as its options.
    engine::SceneOptions options;

    // Progress totals, recomputed by the statistics operations and read only by logs.
    int globalTotalCompletedLevels = 0;
    double globalPercentageGameComplete = 0;
    int globalBeltsWon = 0;
    int globalMovesUnlocked = 0;
    int globalTotalWins = 0;
    int globalTotalLosses = 0;
    int totalOfAllHealthDmgDealt = 0;
    int totalOfAllStaminaDmgDealt = 0;
    int totalOfAllHealthDmgReceived = 0;
    int totalOfAllStaminaDmgReceived = 0;
};

}  // namespace boxing
