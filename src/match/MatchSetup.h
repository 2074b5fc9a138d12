#pragma once
// The match screen's the match set-up run at every entry: sheets, per-match counters, tuning constants, fighter records and the chosen bout's definition.

namespace boxing {

struct Match;

class MatchSetup {
public:
    explicit MatchSetup(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
