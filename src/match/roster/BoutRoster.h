#pragma once
// The roster: one definition for each of the 60 bouts. A definition writes plain values
// over freshly built defaults (FighterSetup::defaults()) and takes nothing from any other
// bout; a field it leaves unset keeps its default.

#include "game/Bouts.h"
#include "game/OneBased.h"
#include "match/roster/FighterRecords.h"

#include <string>

namespace boxing {

inline constexpr int firstBout = 1;
inline constexpr int lastBout = 60;
inline constexpr int rosterSize = lastBout - firstBout + 1;

using BoutDefinition = void (*)(FighterSetup&);
using BoutRoster = OneBased<BoutDefinition, rosterSize>;

// The 60 definitions, entry n for bout n.
const BoutRoster& boutRoster();

bool isValidBout(int bout);

// Writes bout `bout`'s definition over `setup` (which should hold the defaults). For a
// number outside 1..60 there is no definition: it changes nothing and returns false, and
// the caller decides what to log.
bool applyBoutDefinition(int bout, FighterSetup& setup);

// The defaults with bout `bout`'s definition applied; just the defaults for an invalid bout.
FighterSetup setupForBout(int bout);

// The sheet image ("fighter07.png") and atlas ("fighter07") of an opponent art number.
std::string opponentSheetImage(int opponent);
std::string opponentAtlasName(int opponent);

}  // namespace boxing
