#pragma once
// The per-bout tables kept on disk, and the names of their files.

#include <array>
#include <string>

namespace boxing {

enum class SavedTable {
    Wins,
    Losses,
    RoundsPlayed,
    HealthDamageDealt,
    HealthDamageReceived,
    StaminaDamageDealt,
    StaminaDamageReceived,
    MatchMoves,
    MatchRounds,
    LevelsCompleted,
};

inline constexpr const char* settingsFileName = "myTable.json";

// The file of each table.
const std::string& fileNameOf(SavedTable table);

// The nine statistics tables in the order they are loaded at launch, after the settings
// record; the completion table ("myLevelTable.json") is loaded on its own, later.
inline constexpr std::array<SavedTable, 9> statisticsLoadOrder{
    SavedTable::Wins,
    SavedTable::Losses,
    SavedTable::RoundsPlayed,
    SavedTable::HealthDamageDealt,
    SavedTable::HealthDamageReceived,
    SavedTable::StaminaDamageDealt,
    SavedTable::StaminaDamageReceived,
    SavedTable::MatchMoves,
    SavedTable::MatchRounds,
};

}  // namespace boxing
