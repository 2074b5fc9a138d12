#pragma once
// The three results of a match (won by knockout, lost by knockout, lost on points), drawn
// over the match screen with their texts, buttons and sounds and counted in the statistics;
// a win marks the bout completed and may award the championship's belt. Restart and quit
// leave the match. A shown result is final, and nothing of a match acts once it is left.

#include <memory>

#include "engine/Button.h"
#include "engine/Display.h"

namespace boxing {

struct Match;

class MatchResults {
public:
    explicit MatchResults(Match& match) : match_(match) {}

    // The entry step: the result objects, hidden.
    void build();

    // Each runs from a plain timer defendTimer after the deciding event. Only the first
    // result of a match shows; none acts after the match is left.
    void wonMatchByKO();
    void lostMatchByKO();
    void lostMatchByPoints();

    // Cancel the manager's timers and transitions, release the sounds, remove the defended
    // markers and go to "poster" (restart) or "gui" (quit). Only the first call acts.
    void restartMatchFunction();
    void quitMatchFunction();

    bool resultShown() const { return resultShown_; }
    bool matchLeft() const { return left_; }

    std::shared_ptr<engine::Image> youLosebyKOText;
    std::shared_ptr<engine::Image> youLosebyPointsText;
    std::shared_ptr<engine::Image> youWinText;
    std::shared_ptr<engine::Image> tryAgain;
    std::shared_ptr<engine::Button> endOfMatchNoButton;
    std::shared_ptr<engine::Button> wonMatchOK;
    std::shared_ptr<engine::Image> belt;  // localBelt, nationalBelt or worldBelt, once won

private:
    bool beginResult();
    void clearMatch();
    void freezeTimers();
    void checkBelt();
    void leave(const char* logLine, const char* sceneName);

    Match& match_;
    bool resultShown_ = false;
    bool left_ = false;
};

}  // namespace boxing
