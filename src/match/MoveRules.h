#pragma once
// The match screen's damage, defence, special and trait rules; knockouts and the statistics calls.

namespace boxing {

struct Match;

class MoveRules {
public:
    explicit MoveRules(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
