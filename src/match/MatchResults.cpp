#include "match/MatchResults.h"

namespace boxing {

void MatchResults::build() {}
void MatchResults::wonMatchByKO() {}
void MatchResults::lostMatchByKO() {}
void MatchResults::lostMatchByPoints() {}
void MatchResults::restartMatchFunction() {}
void MatchResults::quitMatchFunction() {}

}  // namespace boxing
