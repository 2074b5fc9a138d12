#pragma once
// The match's clock and state machine: the start values taken at entry, the pre-match
// timers, the round banner, the end of the player's turn, the opponent's timed turn with
// its greyed highlights, the round counter and the decision on points after round 9.

#include <functional>
#include <memory>
#include <string>

#include "engine/Scheduler.h"
#include "engine/Transitions.h"
#include "engine/Types.h"


namespace boxing {

struct Match;

class TurnFlow {
public:
    explicit TurnFlow(Match& match) : match_(match) {}

    // Start values of the match, taken from the bout's records right after the set-up.
    void initMatchState();
    // The first round banner 1000 ms after entry, and its end roundNumberWaitTime later.
    void startPrematchTimers();

    void showRoundNumber();
    void hideRoundNumber();
    void checkEndOfPlayersTurn();
    void startEnemyTurn();
    void hideGreyedLabels();
    // The greyed overlay of opponent row k alone (showOnlyOneGreyedLabel1 to ...6).
    void showOnlyOneGreyedLabel(int k);

    // The banner image of round r ("round1.png" to "round9.png").
    static std::string roundImage(int round);

    // A manager timer: paused by the pause menu and the results, cancelled on leaving; one
    // made while the pause menu is open starts paused.
    engine::TimerId managerTimer(engine::Ms delay, std::function<void()> callback);
    // A manager transition of an object's opacity or position.
    engine::TransitionId managerTransition(const std::shared_ptr<engine::DisplayObject>& object,
                                           engine::TweenTarget target);
    // A plain one-shot timer of the match screen: nothing pauses it; it dies with the screen.
    engine::TimerId plainTimer(engine::Ms delay, std::function<void()> callback);

    // Opponent turns begun in this match (each player turn starts at most one).
    int enemyTurnsStarted() const { return enemyTurnsStarted_; }

private:
    void fadeBanner(const std::shared_ptr<engine::DisplayObject>& banner);

    Match& match_;
    bool enemyTurnScheduled_ = false;  // the current player turn has already handed over
    int enemyTurnsStarted_ = 0;
};

}  // namespace boxing
