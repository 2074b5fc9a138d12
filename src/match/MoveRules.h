#pragma once
// The arithmetic of every move: the player's attack on the head or body, defend and four
// specials; the opponent's attack and defend; the opponent's traits, the player's
// counterattack and the opponent's counterpunch; use limits, knockouts and the statistics
// each move reports.

#include <string_view>

namespace boxing {

struct Match;

// Half rounded up: 1 gives 1, 3 gives 2, 4 gives 2 (never below 0 for a non-negative x).
int halved(int x);
// The blow that answers a hit of d: half of d rounded down, at least 1.
int counterBlow(int d);

class MoveRules {
public:
    explicit MoveRules(Match& match) : match_(match) {}

    // The player's attack with row selectedRow on "head" or "body".
    void resolvePlayerAttack(std::string_view target);
    // The player's defend with row selectedRow on opponent slot `slot`.
    void resolvePlayerDefend(int slot);
    // The player's special of row selectedRow.
    void useSpecial();
    // The opponent's attack or defend of slot `slot`, scheduled by its turn.
    void resolveEnemyAttack(int slot);
    void resolveEnemyDefend(int slot);

private:
    // A knockout of the opponent (won) or of the player (lost): the result after
    // defendTimer, once per match; the player's input ends at once.
    void opponentKnockedOut();
    void playerKnockedOut();
    void raiseUseCounter(std::string_view limitWord, int& perMatch, int& perRound);
    void spendAction();

    Match& match_;
};

}  // namespace boxing
