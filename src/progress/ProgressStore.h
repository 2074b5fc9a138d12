#pragma once
// The player's saved progress: the settings record "myTable.json" and the ten per-bout
// tables, each in its own JSON file in the documents folder.
//
// At launch every file is loaded once, or created with its default when it is missing.
// After that the records live in GameState; whoever changes one saves its whole file at
// once through this store.
//
// Damaged files: what the loader does with a file that is missing, not JSON, too large or
// unreadable is written once, in engine/save/Storage.h; such a file takes its default
// here. What this store adds: a file that is JSON but of the wrong shape (not a list of 60
// whole numbers of at least 0, a settings object with a missing or non-boolean switch, or
// the loader's damage: values nested too deep, numbers beyond range) is read as far as it
// goes: one log line names the file and what was wrong, the readable entries and switches
// are kept, the rest take their defaults, and the mended record is saved at once. Before
// that, the file's bytes as found are kept beside it as "<name>.before-repair" (or the
// first free "<name>.before-repair-N": no copy replaces an earlier one), unless the loader
// moved the whole file aside already, whatever was wrong, even when mending only adds what
// was missing. When the copy cannot be written, the file is left as it is for the whole
// run and the mended record lives in memory.
//
// Saves are staged in Storage and reach its writer as one group per handler, so the tables
// one event changes (a hit's damage and its move, a win's wins, rounds and completion)
// reach the disk together; a save that fails is logged there with the reason, the files
// keep the last save that worked, and the game goes on with the records in memory.

#include <string>
#include <vector>

#include "game/GameState.h"
#include "progress/SavedFormats.h"
#include "progress/SavedTable.h"

namespace engine {
class Storage;
class Logger;
struct LoadedFile;
struct SavedText;
}  // namespace engine

namespace boxing {

class ProgressStore {
public:
    // Registers with the storage as the giver of every saved file's current text (used
    // when the documents folder has to be made again); the destructor ends that.
    ProgressStore(GameState& state, engine::Storage& storage, engine::Logger& log);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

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

    // Every one of the eleven files with the text of its record in GameState now.
    std::vector<engine::SavedText> everyFile();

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
