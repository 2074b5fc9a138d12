#pragma once
// The eleven saved files by the names the player's folder holds, written out here rather
// than taken from the store, so the tests notice a renamed or reordered file.

#include <string>
#include <vector>

namespace boxing::testing {

// In the order a launch loads them.
inline const std::vector<std::string> elevenFilesInLoadOrder{
    "myTable.json",
    "winTable.json",
    "lossTable.json",
    "totalRoundsTable.json",
    "healthDamageDealtTable.json",
    "healthDamageReceivedTable.json",
    "staminaDamageDealtTable.json",
    "staminaDamageReceivedTable.json",
    "globalMatchMovesTable.json",
    "roundTable.json",
    "myLevelTable.json",
};

}  // namespace boxing::testing
