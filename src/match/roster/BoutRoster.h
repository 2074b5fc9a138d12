#pragma once
// The roster: one definition for each of the 60 bouts. A definition writes plain values
// over freshly built defaults (FighterSetup::defaults()) and takes nothing from any other
// bout; a field it leaves unset keeps its default.

#include "match/roster/FighterRecords.h"
#include "match/roster/OneBased.h"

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

// The opponent art of a bout, 1 to 30: bout n and its rematch n + 10 share it; bouts
// 1-20 use arts 1-10, bouts 21-40 arts 11-20, bouts 41-60 arts 21-30.
constexpr int opponentNumber(int bout) { return ((bout - 1) % 10) + 1 + 10 * ((bout - 1) / 20); }

// The sheet image ("fighter07.png") and atlas ("fighter07") of an opponent art number.
std::string opponentSheetImage(int opponent);
std::string opponentAtlasName(int opponent);

}  // namespace boxing
