#pragma once
// The match screen's the result screens, the completion table and belts, restart and quit.

namespace boxing {

struct Match;

class MatchResults {
public:
    explicit MatchResults(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
