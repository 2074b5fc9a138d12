#include "match/MatchNotices.h"

namespace boxing {

void MatchNotices::build() {}
void MatchNotices::newMoveOK() {}
bool* MatchNotices::unlockFlagOf(GlobalVars&, int) { return nullptr; }

}  // namespace boxing
