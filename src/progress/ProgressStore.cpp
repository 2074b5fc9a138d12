#include "progress/ProgressStore.h"

#include "engine/Log.h"
#include "engine/save/Storage.h"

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
    storage_.provideEveryFile(this, [this] { return everyFile(); });
}

ProgressStore::~ProgressStore()
{
    storage_.stopProviding(this);
}

std::vector<engine::SavedText> ProgressStore::everyFile()
{
    std::vector<engine::SavedText> files;
    files.push_back({settingsFileName, encodeSettings(state_.globalVars).dump()});
    for (SavedTable table : statisticsLoadOrder) files.push_back({fileNameOf(table), tableText(tableOf(table))});
    files.push_back({fileNameOf(SavedTable::LevelsCompleted), tableText(tableOf(SavedTable::LevelsCompleted))});
    return files;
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
    // The numbers are kept as they are now; the text is built once, when the handler's
    // saves go to the writer together.
    storage_.stage(fileNameOf(table), [values = tableOf(table)] { return tableText(values); });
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
    engine::LoadedFile found = storage_.load(file);
    if (found.outcome == engine::LoadedFile::Outcome::Read) {
        auto reading = readSettings(found.value);
        state_.globalVars = reading.record;
        if (!reading.problems.empty() || !found.damage.empty()) {
            if (reportMended(file, found, reading.problems, "kept the readable switches, the others take their defaults")) {
                saveSettings();
            }
        }
    } else {
        state_.globalVars = GlobalVars{};
        if (found.outcome != engine::LoadedFile::Outcome::LeftAsItIs) saveSettings();
    }
    // A file left as it is is not read again in this run: the record in memory stands.
    if (storage_.isLeftAsItIs(file)) return;

    // The record is read back from the file just loaded or written, so what the game runs
    // with is what the next launch will find. If it cannot be read back (the save
    // failed), the record in memory stands.
    if (auto again = storage_.loadJson(file)) {
        auto reading = readSettings(*again);
        if (reading.problems.empty()) {
            state_.globalVars = reading.record;
        } else {
            log_.warn("Saved file \"" + file + "\" still does not read back as saved; going on with the settings in memory");
        }
    } else {
        log_.warn("Saved file \"" + file + "\" could not be read back; going on with the settings in memory");
    }
}

void ProgressStore::loadTable(SavedTable table, bool readBackAfterLoad)
{
    const std::string& file = fileNameOf(table);
    BoutTable& record = tableOf(table);
    engine::LoadedFile found = storage_.load(file);
    if (found.outcome == engine::LoadedFile::Outcome::Read) {
        auto reading = readTable(found.value, kindOf(table));
        record = reading.table;
        if (!reading.problems.empty() || !found.damage.empty()) {
            if (reportMended(file, found, reading.problems, "kept the readable entries, the others set to 0")) {
                saveTable(table);
            }
        }
    } else {
        record = BoutTable{};
        if (found.outcome != engine::LoadedFile::Outcome::LeftAsItIs) saveTable(table);
    }
    if (!readBackAfterLoad || storage_.isLeftAsItIs(file)) return;

    if (auto again = storage_.loadJson(file)) {
        auto reading = readTable(*again, kindOf(table));
        if (reading.problems.empty()) {
            record = reading.table;
        } else {
            log_.warn("Saved file \"" + file + "\" still does not read back as saved; going on with the table in memory");
        }
    } else {
        log_.warn("Saved file \"" + file + "\" could not be read back; going on with the table in memory");
    }
}

bool ProgressStore::reportMended(const std::string& file, const engine::LoadedFile& found,
                                 const std::vector<std::string>& problems, const std::string& outcome)
{
    // Damage the loader found (too deep, numbers beyond range) spoiled what it touched.
    std::vector<std::string> everything = found.damage;
    everything.insert(everything.end(), problems.begin(), problems.end());
    std::string line = "Saved file \"" + file + "\" was not as expected (" + joinedProblems(everything) + "): " + outcome;
    bool mayOverwrite = true;
    if (!found.keptAs.empty()) {
        // The loader has moved the whole file aside already.
        line += "; the file as found is kept as \"" + found.keptAs + "\"";
    } else if (auto copy = storage_.keepCopy(file + ".before-repair", found.asFound)) {
        // The bytes as they were on the disk, never a re-encoding of what was read: every
        // original is kept, even when mending only added what was missing.
        line += "; the file as found is kept as \"" + *copy + "\"";
    } else {
        // Without a copy the file is left as it is for the whole run, and the mended
        // record lives in memory only.
        storage_.leaveAsItIs(file);
        line += "; no copy could be made, so the file is left as it is and not saved in this run";
        mayOverwrite = false;
    }
    log_.warn(line);
    return mayOverwrite;
}

}  // namespace boxing
