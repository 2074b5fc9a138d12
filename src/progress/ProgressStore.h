#pragma once
// The player's saved progress: the settings record "myTable.json" and the ten per-bout
// tables, each in its own JSON file in the documents folder.
//
// At launch every file is loaded once, or created with its default when it is missing.
// After that the records live in GameState; whoever changes one saves its whole file at
// once through this store.
//
// Files that are not as this game writes them: a file that is not JSON at all, or larger
// than any saved file can be, is moved aside by Storage (a copy is kept) and replaced by
// its default. A file that cannot be read (no permission, a folder in its place) is left
// where it is by Storage: the game goes on with the default in memory and never writes
// that file in this run. A file that is JSON but of the wrong shape (not a list of 60
// whole numbers of at least 0, a settings object with a missing or non-boolean switch,
// values nested too deep, numbers beyond range) is read as far as it goes: one log line
// names the file and what was wrong, the readable entries and switches are kept, the rest
// take their defaults, and the mended record is saved at once. Before that, the file's
// bytes as found are kept beside it as "<name>.before-repair" (or the first free
// "<name>.before-repair-N": no copy replaces an earlier one), whatever was wrong, even when
// mending only adds what was missing. A file over the size cap that still held a table in
// its first bytes has been moved aside whole by Storage (".corrupt") instead. When the copy
// cannot be written, the file is left untouched for the whole run and the mended record
// lives in memory.
//
// Saves hand the record to Storage's writer thread; a save that fails is logged there with
// the file's name and the reason, and the old file stays; the game goes on with the record
// in memory.

#include <string>


#include "game/GameState.h"
#include "progress/SavedFormats.h"
#include "progress/SavedTable.h"

namespace engine {
class Storage;
class Logger;
struct LoadedFile;
}  // namespace engine

namespace boxing {

class ProgressStore {
public:
    ProgressStore(GameState& state, engine::Storage& storage, engine::Logger& log);

    // Launch, first stretch: the settings record and then the nine statistics tables, in
    // this order: "myTable.json", "winTable.json", "lossTable.json",
    // "totalRoundsTable.json", "healthDamageDealtTable.json",
    // "healthDamageReceivedTable.json", "staminaDamageDealtTable.json",
    // "staminaDamageReceivedTable.json", "globalMatchMovesTable.json", "roundTable.json".
    // The settings record is read back once more after it is loaded or created. Also sets
    // the four damage Holders to 0, since nothing has been counted yet in this run.
    void loadStartupFiles();

    // Launch, second stretch: the completion table "myLevelTable.json", read back once
    // more after it is loaded or created.
    void loadLevelTable();

    // Whole-file saves.
    void saveSettings();    // "myTable.json", all sixteen switches
    void saveLevelTable();  // "myLevelTable.json"
    void saveTable(SavedTable table);
    void saveWinTable() { saveTable(SavedTable::Wins); }
    void saveLossTable() { saveTable(SavedTable::Losses); }
    void saveRoundsPlayedTable() { saveTable(SavedTable::RoundsPlayed); }
    void saveMatchMovesTable() { saveTable(SavedTable::MatchMoves); }
    void saveHealthDamageDealtTable() { saveTable(SavedTable::HealthDamageDealt); }
    void saveHealthDamageReceivedTable() { saveTable(SavedTable::HealthDamageReceived); }
    void saveStaminaDamageDealtTable() { saveTable(SavedTable::StaminaDamageDealt); }
    void saveStaminaDamageReceivedTable() { saveTable(SavedTable::StaminaDamageReceived); }

    // The record in GameState that a table's file holds.
    BoutTable& tableOf(SavedTable table);

private:
    void loadSettings();
    void loadTable(SavedTable table, bool readBackAfterLoad);
    // Logs one line about a file that was not as expected and keeps the file's bytes as
    // found beside it (unless the loader moved the whole file aside already). False when
    // that copy could not be made: the file is then left as it is for the rest of the run.
    bool reportMended(const std::string& file, const engine::LoadedFile& found,
                      const std::vector<std::string>& problems, const std::string& outcome);

    GameState& state_;
    engine::Storage& storage_;
    engine::Logger& log_;
};

}  // namespace boxing
