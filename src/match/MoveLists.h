#pragma once
// The match screen's the attack, defend and special lists, their crosses, row buttons, the target and the opponent's arrows.

namespace boxing {

struct Match;

class MoveLists {
public:
    explicit MoveLists(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
