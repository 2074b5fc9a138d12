/*
 * Turns the player's taps into a chosen move by showing and hiding display objects that were built
 * elsewhere and are held in MatchData. An action button opens or closes its list, a tapped row is
 * stored in selectedRow, and then an attack asks for head or body, a defend asks for one of the
 * opponent's rows, and a special goes straight to MoveRules. At most one of the three list flags
 * is set when a list opens, and that flag decides whether the next press of the button opens or
 * closes. Row tables are read from index 1.
 */
#include "match/MoveLists.h"

#include <algorithm>

#include "match/Match.h"

namespace boxing {

namespace {

// A null pointer is skipped, so table entries and fields without an object can be passed as they
// are.
void show(const std::shared_ptr<engine::DisplayObject>& object)
{
    if (object) object->isVisible = true;
}

void hide(const std::shared_ptr<engine::DisplayObject>& object)
{
    if (object) object->isVisible = false;
}

// Shows rows 1 to count and leaves the others as they were, so a list that may have shrunk has to
// be hidden first. The clamp keeps the index inside the table: a count of 0 or less shows nothing,
// and one above rowCount stops at rowCount.
template <class Row>
void showRows(const Row& row, int count)
{
    for (int k = 1; k <= std::clamp(count, 0, rowCount); ++k) show(row[k]);
}

// Walks the whole table, whatever the fighter's current count is, so rows shown under an earlier,
// larger count are hidden too.
template <class Row>
void hideRows(const Row& row)
{
    for (const auto& object : row) hide(object);
}

constexpr std::string_view attackKind = "attack";
constexpr std::string_view defendKind = "defend";
constexpr std::string_view specialKind = "special";

}  // namespace

// ---- The opponent's rows -------------------------------------------------------------

void MoveLists::showEnemyLabels()
{
    MatchData& d = match_.data;
    showRows(d.enemyLabels, d.enemyStats.Actions);
    // The markers are all hidden before the ones with a reduction are shown; otherwise a marker
    // would stay on a slot whose reduction has gone back to 0.
    hideRows(d.enemyDefendedMarkers);
    for (int k = 1; k <= rowCount; ++k) {
        if (d.matchVars.EnemyAttackDefReduction[k] > 0) show(d.enemyDefendedMarkers[k]);
    }
}

void MoveLists::showEnemyIcons()
{
    MatchData& d = match_.data;
    showRows(d.enemyIcons, d.enemyStats.Actions);
    showEnemyCrosses();
}

void MoveLists::hideEnemyLabels()
{
    hideRows(match_.data.enemyLabels);
    hideRows(match_.data.enemyDefendedMarkers);
}

void MoveLists::hideEnemyIcons()
{
    hideRows(match_.data.enemyIcons);
    hideRows(match_.data.enemyCrosses);
}

// Marks the opponent's moves that cost more stamina than it has. With 10 stamina a move needing 10
// stays clear and one needing 11 is crossed. Crosses are only added here; hideEnemyIcons takes
// them away, so a rise in stamina shows only after the icons were hidden and shown again.
void MoveLists::showEnemyCrosses()
{
    MatchData& d = match_.data;
    const int stamina = d.enemyStats.Stamina;
    for (int k = 1; k <= rowCount; ++k) {
        if (d.enemyActionTypes[k] == slotKinds::enemyattack && d.enemyAttackStaminaRequired[k] > stamina) {
            show(d.enemyCrosses[k]);
        }
    }
    for (int k = 1; k <= rowCount; ++k) {
        if (d.enemyActionTypes[k] == slotKinds::enemydefend && d.enemyDefendStaminaRequired[k] > stamina) {
            show(d.enemyCrosses[k]);
        }
    }
}

// Offers the slots a defend may be placed on: attacks the opponent can pay for and that carry no
// reduction yet. Since resolvePlayerDefend raises the reduction of the chosen slot, a positive
// roll takes that slot out of the next offer.
void MoveLists::showEnemyArrows()
{
    MatchData& d = match_.data;
    for (int k = 1; k <= rowCount; ++k) {
        if (d.enemyActionTypes[k] == slotKinds::enemyattack && d.enemyStats.Stamina >= d.enemyAttackStaminaRequired[k] &&
            d.matchVars.EnemyAttackDefReduction[k] == 0) {
            show(d.enemyRowArrows[k]);
        }
    }
}

void MoveLists::hideEnemyArrows() { hideRows(match_.data.enemyRowArrows); }

// ---- The player's rows ---------------------------------------------------------------

void MoveLists::showPlayerAttackIcons() { showRows(match_.data.playerAttackIcons, match_.data.playerStats.Attacks); }
void MoveLists::showPlayerAttackLabels() { showRows(match_.data.playerAttackLabels, match_.data.playerStats.Attacks); }
void MoveLists::showPlayerDefendIcons() { showRows(match_.data.playerDefendIcons, match_.data.playerStats.Defends); }
void MoveLists::showPlayerDefendLabels() { showRows(match_.data.playerDefendLabels, match_.data.playerStats.Defends); }
void MoveLists::showPlayerSpecialIcons() { showRows(match_.data.playerSpecialIcons, match_.data.playerStats.Specials); }
void MoveLists::showPlayerSpecialLabels()
{
    showRows(match_.data.playerSpecialLabels, match_.data.playerStats.Specials);
}

void MoveLists::hidePlayerLabels()
{
    hideRows(match_.data.playerAttackLabels);
    hideRows(match_.data.playerDefendLabels);
    hideRows(match_.data.playerSpecialLabels);
}

void MoveLists::hidePlayerIcons()
{
    hideRows(match_.data.playerAttackIcons);
    hideRows(match_.data.playerDefendIcons);
    hideRows(match_.data.playerSpecialIcons);
    // The crosses are one table shared by the three lists, so they go with the icons; left
    // visible, they would mark rows of the next list opened.
    hideRows(match_.data.playerCrosses);
}

void MoveLists::hidePlayerRowButtons() { hideRows(match_.data.playerRowButtons); }

void MoveLists::hideAllRows()
{
    hideEnemyLabels();
    hideEnemyIcons();
    hidePlayerLabels();
    hidePlayerIcons();
}

void MoveLists::showTarget()
{
    MatchData& d = match_.data;
    show(d.targetBackground);
    show(d.targetPicture);
    show(d.bodyShotText);
    show(d.headShotText);
    show(d.headButton);
    show(d.bodyButton);
    show(d.targetCrossButton);
    match_.effects.hidePlayerDefendedMarkers();
}

void MoveLists::hideTarget()
{
    MatchData& d = match_.data;
    hide(d.targetBackground);
    hide(d.targetPicture);
    hide(d.bodyShotText);
    hide(d.headShotText);
    hide(d.headButton);
    hide(d.bodyButton);
    hide(d.targetCrossButton);
}

// Sets a cross or a row button for each row of the list. It does not clear the crosses of an
// earlier list, so hidePlayerIcons and hidePlayerRowButtons have to run before it when the list
// changes.
void MoveLists::refreshPlayerRows(std::string_view kind)
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    // Crosses are brought to the front so that the row's icon does not cover them.
    for (const auto& cross : d.playerCrosses) {
        if (cross) cross->toFront();
    }

    // An unknown kind leaves the count at 0, so the loop does not run and its last branch is
    // reached for specials only.
    int count = 0;
    if (kind == attackKind) count = d.playerStats.Attacks;
    if (kind == defendKind) count = d.playerStats.Defends;
    if (kind == specialKind) count = d.playerStats.Specials;
    count = std::clamp(count, 0, rowCount);

    for (int k = 1; k <= count; ++k) {
        int need = 0;
        std::string limit;
        int perMatch = 0;
        int perRound = 0;
        if (kind == attackKind) {
            need = mv.playerAttackSTA[k];
            limit = mv.playerAttackNumberOfUses[k];
            perMatch = mv.playerAttackPerMatchCounter[k];
            perRound = mv.playerAttackPerRoundCounter[k];
        } else if (kind == defendKind) {
            need = mv.playerDefendSTA[k];
            limit = mv.playerDefendNumberOfUses[k];
            perMatch = mv.playerDefendPerMatchCounter[k];
            perRound = mv.playerDefendPerRoundCounter[k];
        } else {
            need = d.playerSpecialSTA[k];
            limit = d.playerSpecialNumberOfUses[k].value_or("");
            perMatch = mv.playerSpecialPerMatchCounter[k];
            perRound = mv.playerSpecialPerRoundCounter[k];
        }
        const int stamina = d.playerStats.Stamina;
        if (need > stamina) show(d.playerCrosses[k]);
        if (need <= stamina) show(d.playerRowButtons[k]);
        // A used-up limit overrules stamina. For a once-per-round move needing 5 with 20 stamina
        // left, the lines above show the button, and a round counter of 1 then hides it and shows
        // the cross. The counters come from raiseUseCounter and useSpecial in MoveRules.
        const bool spent = (limit == limitWords::oncePerRound && perRound > 0) ||
                           (limit == limitWords::oncePerMatch && perMatch > 0);
        if (spent) {
            hide(d.playerRowButtons[k]);
            show(d.playerCrosses[k]);
        }
    }
}

void MoveLists::showIconsOf(std::string_view kind)
{
    if (kind == attackKind) showPlayerAttackIcons();
    if (kind == defendKind) showPlayerDefendIcons();
    if (kind == specialKind) showPlayerSpecialIcons();
}

void MoveLists::showLabelsOf(std::string_view kind)
{
    if (kind == attackKind) showPlayerAttackLabels();
    if (kind == defendKind) showPlayerDefendLabels();
    if (kind == specialKind) showPlayerSpecialLabels();
}

// Returns a reference, so the caller can both test and set the flag. A kind that is neither attack
// nor defend gets the special flag.
bool& MoveLists::listFlag(std::string_view kind)
{
    MatchFlags& f = match_.data.matchFlags;
    if (kind == attackKind) return f.attackButtonActive;
    if (kind == defendKind) return f.defendButtonActive;
    return f.specialButtonActive;
}

// ---- The action buttons --------------------------------------------------------------

void MoveLists::attackButtonRelease() { actionButtonRelease(std::string(attackKind)); }
void MoveLists::defendButtonRelease() { actionButtonRelease(std::string(defendKind)); }
void MoveLists::specialButtonRelease() { actionButtonRelease(std::string(specialKind)); }

// One press toggles the list: a clear flag opens it, a set flag closes it. Other code calls the
// button handlers to close a list after a move, which works only while that list's flag is still
// set; with the flag clear the same call would open it.
void MoveLists::actionButtonRelease(const std::string& kind)
{
    MatchData& d = match_.data;
    if (!d.matchFlags.actionButtonsActive) return;
    const bool isAttack = kind == attackKind;
    const std::shared_ptr<engine::Image> grey[] = {d.attackButtonGrey, d.defendButtonGrey, d.specialButtonGrey};
    const std::shared_ptr<engine::Image>& ownGrey =
        isAttack ? d.attackButtonGrey : (kind == defendKind ? d.defendButtonGrey : d.specialButtonGrey);

    if (!listFlag(kind)) {
        // Open this list (in place of any other).
        if (!isAttack) match_.effects.hidePlayerDefendedMarkers();
        d.selectedActionType = kind;
        // All three flags are cleared before the own one is set, so switching straight from one
        // list to another leaves no second list marked open.
        d.matchFlags.attackButtonActive = false;
        d.matchFlags.defendButtonActive = false;
        d.matchFlags.specialButtonActive = false;
        listFlag(kind) = true;
        match_.pause.resumeMatch();
        hideEnemyArrows();
        hideTarget();
        hidePlayerLabels();
        // Hiding comes before showIconsOf and refreshPlayerRows because the three lists share
        // crosses and row buttons; the other order would wipe out what they have just shown.
        hidePlayerIcons();
        hidePlayerRowButtons();
        for (const auto& ticket : grey) show(ticket);
        hide(ownGrey);
        showIconsOf(kind);
        // The opponent's icons may have been hidden by attackRowChosen, so they are shown again
        // when the player leaves the target for a list.
        showEnemyIcons();
        showLabelsOf(kind);
        refreshPlayerRows(kind);
        hideEnemyLabels();
        if (isAttack) match_.effects.showPlayerDefendedMarkers();
    } else {
        // Close it.
        if (!isAttack) match_.effects.hidePlayerDefendedMarkers();
        match_.pause.resumeMatch();
        hideEnemyArrows();
        listFlag(kind) = false;
        for (const auto& ticket : grey) hide(ticket);
        hidePlayerLabels();
        hidePlayerIcons();
        hidePlayerRowButtons();
        showEnemyLabels();
        showEnemyIcons();
        if (isAttack) {
            hideTarget();
            match_.effects.hidePlayerDefendedMarkers();
        }
    }
}

// ---- Rows, arrows and the target -----------------------------------------------------

void MoveLists::playerRowRelease(int k)
{
    MatchData& d = match_.data;
    d.selectedRow = k;
    if (d.selectedActionType == attackKind) {
        attackRowChosen();
    } else if (d.selectedActionType == defendKind) {
        defendRowChosen();
    } else if (d.selectedActionType == specialKind) {
        match_.rules.useSpecial();
    }
}

void MoveLists::attackRowChosen()
{
    hidePlayerLabels();
    hidePlayerRowButtons();
    hidePlayerIcons();
    hideEnemyIcons();
    showTarget();
}

void MoveLists::defendRowChosen()
{
    hidePlayerLabels();
    hidePlayerRowButtons();
    hidePlayerIcons();
    showEnemyLabels();
    showEnemyArrows();
}

// The attack list's flag is still set while the target shows, so attackButtonRelease closes the
// list. That happens before the blow is resolved, because a knockout switches the action buttons
// off. The turn check comes last, when the action has been spent.
void MoveLists::headButtonRelease()
{
    hideTarget();
    showEnemyLabels();
    showEnemyIcons();
    attackButtonRelease();
    match_.rules.resolvePlayerAttack("head");
    match_.flow.checkEndOfPlayersTurn();
}

void MoveLists::bodyButtonRelease()
{
    hideTarget();
    showEnemyLabels();
    showEnemyIcons();
    attackButtonRelease();
    match_.rules.resolvePlayerAttack("body");
    match_.flow.checkEndOfPlayersTurn();
}

// Clearing the flag first makes attackButtonRelease take its opening branch, so the player returns
// to the attack list instead of closing it.
void MoveLists::cancelTarget()
{
    hideTarget();
    match_.data.matchFlags.attackButtonActive = false;
    attackButtonRelease();
}

// Unlike the attack, the defend is resolved before its list closes: the opponent's markers are
// rebuilt hidden, and the closing branch shows them through showEnemyLabels. If the input has
// ended by then, defendButtonRelease returns without acting.
void MoveLists::enemyRowRelease(int k)
{
    hideEnemyArrows();
    hidePlayerLabels();
    hidePlayerRowButtons();
    hidePlayerIcons();
    showEnemyLabels();
    match_.rules.resolvePlayerDefend(k);
    defendButtonRelease();
}

void MoveLists::endPlayerInput()
{
    MatchData& d = match_.data;
    // Every move closes its list through its action button, which closes the pause menu
    // first. Once the input has ended that button no longer acts, so a move played under
    // the menu closes it here: the match goes on, and the markers the move rebuilt come
    // back above the ring instead of lying over the menu.
    if (d.matchFlags.pauseMenuActive) match_.pause.resumeMatch();
    // The flags are cleared directly and not through the button handlers, which would toggle and
    // could open a list. Running this a second time leaves the same state, which matters because
    // more than one knockout path calls it.
    d.matchFlags.actionButtonsActive = false;
    d.matchFlags.attackButtonActive = false;
    d.matchFlags.defendButtonActive = false;
    d.matchFlags.specialButtonActive = false;
    hide(d.attackButtonGrey);
    hide(d.defendButtonGrey);
    hide(d.specialButtonGrey);
    hideEnemyArrows();
    hideTarget();
    hidePlayerRowButtons();
    hidePlayerLabels();
    hidePlayerIcons();
    match_.effects.hidePlayerDefendedMarkers();
    showEnemyLabels();
    showEnemyIcons();
}

}  // namespace boxing
