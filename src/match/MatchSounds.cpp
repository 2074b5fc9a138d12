#include "match/MatchSounds.h"

namespace boxing {

void MatchSounds::loadSounds() {}
void MatchSounds::playWin() {}
void MatchSounds::playLose() {}
void MatchSounds::playPowerUp() {}
void MatchSounds::playDefend() {}
void MatchSounds::playRoundBell() {}
void MatchSounds::playFailBeep() {}
void MatchSounds::playPunch() {}
void MatchSounds::disposeAudio() {}

}  // namespace boxing
