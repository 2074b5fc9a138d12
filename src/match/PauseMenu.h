#pragma once
// The match screen's the pause menu: grey overlay, sound and music switches, restart and quit with their confirmations.

namespace boxing {

struct Match;

class PauseMenu {
public:
    explicit PauseMenu(Match& match) : match_(match) {}

private:
    Match& match_;
};

}  // namespace boxing
