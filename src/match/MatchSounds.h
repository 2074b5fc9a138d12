#pragma once
// The match screen's the match's seven sounds on channels 1 and 3 and their release.

namespace boxing {

struct Match;

class MatchSounds {
public:
    explicit MatchSounds(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
