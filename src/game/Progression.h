#pragma once
// The rules on progress that the menus and the match share: which groups of bouts are
// open, when a championship opens, and the belts won (see Championship for the belt rule).

#include "game/Championship.h"
#include "game/GameState.h"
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

// Sets, in memory only, the belt flag of every championship whose twenty bouts are done.
void applyBeltRule(GameState& state);

}  // namespace boxing
