#pragma once
// The player's move lists and the selection of a move: the attack, defend and special
// lists with their crosses and row buttons, the head-and-body target, the opponent's row
// arrows for a defend, and the show and hide operations of both sides' rows.

#include <string>
#include <string_view>

namespace boxing {

struct Match;

class MoveLists {
public:
    explicit MoveLists(Match& match) : match_(match) {}

    // Show and hide operations of the rows.
    void showEnemyLabels();
    void showEnemyIcons();
    void hideEnemyLabels();
    void hideEnemyIcons();
    void showPlayerAttackIcons();
    void showPlayerAttackLabels();
    void showPlayerDefendIcons();
    void showPlayerDefendLabels();
    void showPlayerSpecialIcons();
    void showPlayerSpecialLabels();
    void hidePlayerLabels();
    void hidePlayerIcons();
    void showEnemyArrows();
    void hideEnemyArrows();
    void hidePlayerRowButtons();
    void hideAllRows();
    void showTarget();
    void hideTarget();
    void showEnemyCrosses();
    // Crosses and row buttons of the list of that kind: "attack", "defend" or "special".
    void refreshPlayerRows(std::string_view kind);

    // Handlers of the controls.
    void attackButtonRelease();
    void defendButtonRelease();
    void specialButtonRelease();
    void playerRowRelease(int k);
    void enemyRowRelease(int k);
    void headButtonRelease();
    void bodyButtonRelease();
    void cancelTarget();

    // The player's input ends at once (the turn is over, or a fighter is knocked out): the
    // action buttons go dead, every open list, row button, arrow and the target go, and the
    // opponent's rows show as with every list closed. A pause menu still open closes, as
    // the closing of the move's list would have closed it.
    void endPlayerInput();

private:
    void attackRowChosen();
    void defendRowChosen();
    void actionButtonRelease(const std::string& kind);
    bool& listFlag(std::string_view kind);
    void showIconsOf(std::string_view kind);
    void showLabelsOf(std::string_view kind);

    Match& match_;
};

}  // namespace boxing
