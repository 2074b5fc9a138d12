#include "progress/ProgressStore.h"

#include "engine/Log.h"
#include "engine/Storage.h"

namespace boxing {

namespace {

std::string joinedProblems(const std::vector<std::string>& problems)
{
    std::string text;
    for (const auto& problem : problems) {
        if (!text.empty()) text += "; ";
        text += problem;
    }
    return text;
}

TableKind kindOf(SavedTable table)
{
    return table == SavedTable::LevelsCompleted ? TableKind::CompletionMarks : TableKind::Counts;
}

}  // namespace

ProgressStore::ProgressStore(GameState& state, engine::Storage& storage, engine::Logger& log)
    : state_(state), storage_(storage), log_(log)
{
}

void ProgressStore::loadStartupFiles()
{
    loadSettings();
    for (SavedTable table : statisticsLoadOrder) loadTable(table, false);
    state_.globalMatchHealthDamgeDealtHolder = 0;
    state_.globalMatchStaminaDamgeDealtHolder = 0;
    state_.globalMatchHealthDamgeReceivedHolder = 0;
    state_.globalMatchStaminaDamgeReceivedHolder = 0;
}

void ProgressStore::loadLevelTable()
{
    loadTable(SavedTable::LevelsCompleted, true);
}

void ProgressStore::saveSettings()
{
    storage_.saveJson(settingsFileName, encodeSettings(state_.globalVars));
}

void ProgressStore::saveLevelTable()
{
    saveTable(SavedTable::LevelsCompleted);
}

void ProgressStore::saveTable(SavedTable table)
{
    storage_.saveJson(fileNameOf(table), encodeTable(tableOf(table)));
}

BoutTable& ProgressStore::tableOf(SavedTable table)
{
    switch (table) {
    case SavedTable::Wins: return state_.globalMatchWins;
    case SavedTable::Losses: return state_.globalMatchLosses;
    case SavedTable::RoundsPlayed: return state_.globalRoundsPlayed;
    case SavedTable::HealthDamageDealt: return state_.globalHealthDamgeDealt;
    case SavedTable::HealthDamageReceived: return state_.globalHealthDamgeReceived;
    case SavedTable::StaminaDamageDealt: return state_.globalStaminaDamgeDealt;
    case SavedTable::StaminaDamageReceived: return state_.globalStaminaDamgeReceived;
    case SavedTable::MatchMoves: return state_.globalMatchMoves;
    case SavedTable::MatchRounds: return state_.globalMatchRounds;
    case SavedTable::LevelsCompleted: return state_.globalLevelsCompleted;
    }
    return state_.globalMatchRounds;  // not reached: every table is listed above
}

void ProgressStore::loadSettings()
{
    const std::string file = settingsFileName;
    if (auto saved = storage_.loadJson(file)) {
        auto reading = readSettings(*saved);
        state_.globalVars = reading.record;
        if (!reading.problems.empty()) {
            if (reportMended(file, reading.problems, reading.discardedSomething, *saved,
                             "kept the readable switches, the others take their defaults")) {
                saveSettings();
            }
        }
    } else {
        state_.globalVars = GlobalVars{};
        saveSettings();
    }

    // The record is read back from the file just loaded or written, so what the game runs
    // with is what the next launch will find. If it cannot be read back (the save
    // failed), the record in memory stands.
    if (auto again = storage_.loadJson(file)) {
        auto reading = readSettings(*again);
        if (reading.problems.empty()) {
            state_.globalVars = reading.record;
        } else {
            log_.line("Saved file \"" + file + "\" still does not read back as saved; going on with the settings in memory");
        }
    } else {
        log_.line("Saved file \"" + file + "\" could not be read back; going on with the settings in memory");
    }
}

void ProgressStore::loadTable(SavedTable table, bool readBackAfterLoad)
{
    const std::string& file = fileNameOf(table);
    BoutTable& record = tableOf(table);
    if (auto saved = storage_.loadJson(file)) {
        auto reading = readTable(*saved, kindOf(table));
        record = reading.table;
        if (!reading.problems.empty()) {
            if (reportMended(file, reading.problems, reading.discardedSomething, *saved,
                             "kept the readable entries, the others set to 0")) {
                saveTable(table);
            }
        }
    } else {
        record = BoutTable{};
        saveTable(table);
    }
    if (!readBackAfterLoad) return;

    if (auto again = storage_.loadJson(file)) {
        auto reading = readTable(*again, kindOf(table));
        if (reading.problems.empty()) {
            record = reading.table;
        } else {
            log_.line("Saved file \"" + file + "\" still does not read back as saved; going on with the table in memory");
        }
    } else {
        log_.line("Saved file \"" + file + "\" could not be read back; going on with the table in memory");
    }
}

bool ProgressStore::reportMended(const std::string& file, const std::vector<std::string>& problems,
                                 bool discardedSomething, const nlohmann::json& asFound,
                                 const std::string& outcome)
{
    std::string line = "Saved file \"" + file + "\" was not as expected (" + joinedProblems(problems) + "): " + outcome;
    bool mayOverwrite = true;
    if (discardedSomething) {
        const std::string copy = file + ".before-repair";
        if (storage_.saveJson(copy, asFound)) {
            line += "; the file as found is kept as \"" + copy + "\"";
        } else {
            // Without a copy the file is left as it is, and the mended record lives in memory only.
            line += "; no copy could be made, so the file is left as it is";
            mayOverwrite = false;
        }
    }
    log_.line(line);
    return mayOverwrite;
}

}  // namespace boxing
