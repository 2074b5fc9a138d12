#pragma once
// How the settings record and the per-bout tables look on disk, and how a file read back
// is checked. A file written by this game always reads back clean; anything else (an
// older or hand-edited file) is read as far as it makes sense, and the reading says what
// was wrong and whether anything in the file had to be thrown away.

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameState.h"

namespace boxing {

// The sixteen switches of the settings record, by their names on disk.
struct SettingsKey {
    const char* name;
    bool GlobalVars::*member;
};
inline constexpr std::array<SettingsKey, 16> settingsKeys{{
    {"soundOn", &GlobalVars::soundOn},
    {"musicOn", &GlobalVars::musicOn},
    {"nationalBeltWon", &GlobalVars::nationalBeltWon},
    {"localBeltWon", &GlobalVars::localBeltWon},
    {"worldBeltWon", &GlobalVars::worldBeltWon},
    {"move6Unlocked", &GlobalVars::move6Unlocked},
    {"move11Unlocked", &GlobalVars::move11Unlocked},
    {"move16Unlocked", &GlobalVars::move16Unlocked},
    {"move21Unlocked", &GlobalVars::move21Unlocked},
    {"move26Unlocked", &GlobalVars::move26Unlocked},
    {"move31Unlocked", &GlobalVars::move31Unlocked},
    {"move36Unlocked", &GlobalVars::move36Unlocked},
    {"move41Unlocked", &GlobalVars::move41Unlocked},
    {"move46Unlocked", &GlobalVars::move46Unlocked},
    {"move51Unlocked", &GlobalVars::move51Unlocked},
    {"move56Unlocked", &GlobalVars::move56Unlocked},
}};

// What a per-bout table holds: counts and totals (any whole number of at least 0), or
// the completion marks (0 or 1).
enum class TableKind { Counts, CompletionMarks };

nlohmann::json encodeSettings(const GlobalVars& record);
nlohmann::json encodeTable(const BoutTable& table);
// encodeTable(table).dump(), built straight from the numbers: a hit saves five tables.
std::string tableText(const BoutTable& table);

struct SettingsReading {
    GlobalVars record;                  // what could be read, defaults for the rest
    std::vector<std::string> problems;  // empty when the file is as this game writes it
    bool discardedSomething = false;    // the file held something that is not kept
};

struct TableReading {
    BoutTable table{};
    std::vector<std::string> problems;
    bool discardedSomething = false;
};

SettingsReading readSettings(const nlohmann::json& saved);
TableReading readTable(const nlohmann::json& saved, TableKind kind);

}  // namespace boxing
