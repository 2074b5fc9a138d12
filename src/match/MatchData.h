#pragma once
// The state one match shares between its components.

namespace boxing {

struct MatchData {};

}  // namespace boxing
