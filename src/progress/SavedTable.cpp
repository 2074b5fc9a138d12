/*
 * Gives the JSON file name that belongs to a per-bout table.
 */
#include "progress/SavedTable.h"

#include <map>

namespace boxing {

const std::string& fileNameOf(SavedTable table)
{
    // Built once, on the first call; being static, it keeps the returned references valid
    // afterwards.
    static const std::map<SavedTable, std::string> names{
        {SavedTable::Wins, "winTable.json"},
        {SavedTable::Losses, "lossTable.json"},
        {SavedTable::RoundsPlayed, "totalRoundsTable.json"},
        {SavedTable::HealthDamageDealt, "healthDamageDealtTable.json"},
        {SavedTable::HealthDamageReceived, "healthDamageReceivedTable.json"},
        {SavedTable::StaminaDamageDealt, "staminaDamageDealtTable.json"},
        {SavedTable::StaminaDamageReceived, "staminaDamageReceivedTable.json"},
        {SavedTable::MatchMoves, "globalMatchMovesTable.json"},
        {SavedTable::MatchRounds, "roundTable.json"},
        {SavedTable::LevelsCompleted, "myLevelTable.json"},
    };
    // at throws std::out_of_range for a value without a row, so a new SavedTable needs one here.
    return names.at(table);
}

}  // namespace boxing
