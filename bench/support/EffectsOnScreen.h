#pragma once
// The busiest match screen there is, for timing a frame: the player's turn with the attack
// list open, defended markers on both sides, the opponent's punch, the opponent-turn
// banner fading in, the grey overlay half in, and all eight damage and plus stars drifting.

#include "support/BenchGame.h"

namespace boxing::bench {

// Enters `bout`, waits for the player's turn and puts every effect on screen. False when
// the match did not come up.
bool showEveryEffect(GameRig& rig, int bout);

// The stars, the punch and the banner run out within two seconds; this starts a fresh set.
void refreshTransientEffects(GameRig& rig);

}  // namespace boxing::bench
