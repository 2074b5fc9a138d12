#pragma once
// The match screen's the fixed play area: backgrounds, banners, status numbers, action buttons, target and the two six-row grids.

namespace boxing {

struct Match;

class MatchLayout {
public:
    explicit MatchLayout(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
