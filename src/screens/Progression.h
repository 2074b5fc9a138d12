#pragma once
// The rules on progress that the menus share: which groups of bouts are open, when a
// championship opens, when a belt is won, and which opponent a bout is against.

#include <string>

#include "game/GameState.h"
#include "game/Bouts.h"
#include "game/OneBased.h"

namespace boxing {

inline constexpr int groupCount = 12;  // groups of five bouts; group g is bouts 5g-4 to 5g
using GroupFlags = OneBased<bool, groupCount>;

// Group 1 is always open; group g opens once any bout of group g - 1 is completed.
GroupFlags levelGroupOpen(const BoutTable& completed);

// The national championship opens with the first win of bout 1 (or any bout of 11-15);
// the world one once a bout of 36-40 is completed.
bool nationalOpen(const BoutTable& completed);
bool worldOpen(const BoutTable& completed);

// First bout of a championship: 1, 21 or 41 for "local", "national" and "world".
int firstBoutOf(const std::string& championship);
// A championship's belt is won when all twenty of its bouts are completed.
bool beltWon(const BoutTable& completed, int championshipFirstBout);
// Sets, in memory only, the belt flag of every championship whose twenty bouts are done.
void applyBeltRule(GameState& state);

}  // namespace boxing
