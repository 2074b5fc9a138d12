#pragma once
// The match screen's the round banner, the end of the player's turn, the opponent's timed turn and the decision on points.

namespace boxing {

struct Match;

class TurnFlow {
public:
    explicit TurnFlow(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
