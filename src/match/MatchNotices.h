#pragma once
// The match screen's the hints of the first bouts and the new-move notices of later groups.

namespace boxing {

struct Match;

class MatchNotices {
public:
    explicit MatchNotices(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
