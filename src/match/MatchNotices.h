#pragma once
// The hints of bouts 1 to 5, shown on every entry, and the notice of each later group of
// five bouts, shown on the first entry into any of its bouts: its unlock flag is set and
// the settings record saved at once. One OK button dismisses whichever is up.

#include <memory>

#include "engine/Button.h"
#include "engine/Display.h"
#include "game/OneBased.h"

namespace boxing {

struct Match;

class MatchNotices {
public:
    explicit MatchNotices(Match& match) : match_(match) {}

    // The last entry step: builds the objects hidden, then shows the bout's hint or its
    // group's notice.
    void build();

    // The OK button: hides the panel, the notices and the hints.
    void newMoveOK();

    std::shared_ptr<engine::Image> newMoveMenu;
    std::shared_ptr<engine::Button> newMoveOKButton;  // named "newMoveOK"
    std::shared_ptr<engine::Image> newAttack;
    std::shared_ptr<engine::Image> newDefend;
    std::shared_ptr<engine::Image> newSpecial;
    std::shared_ptr<engine::Image> newHealth;
    std::shared_ptr<engine::Image> newStamina;
    OneBased<std::shared_ptr<engine::Image>, 5> hints{};

private:
    void buildObjects();
    void showForBout(int bout);

    Match& match_;
};

}  // namespace boxing
