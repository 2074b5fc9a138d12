#pragma once
// The match screen's the ring, the opponent's sprite, damage and plus stars, defended markers, the grey overlay and the opponent-turn banner.

namespace boxing {

struct Match;

class MatchEffects {
public:
    explicit MatchEffects(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
