/*
 * Works out what each move does to both fighters and passes the results to the layout, effects,
 * sounds and statistics. Player moves take their row from selectedRow, set by MoveLists, while the
 * opponent's moves arrive with a slot number. Defends work ahead of time: they store a reduction
 * in MatchVars that a later attack on that row or slot subtracts from its roll. A knockout sets
 * matchOver, which keeps a second result from being started and stops further opponent moves.
 */
#include "match/MoveRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "game/GameState.h"
#include "match/Match.h"
#include "progress/Statistics.h"

namespace boxing {

// Half of x with .5 rounded up: 5 gives 2.5 and so 3, while 4 gives 2.
int halved(int x) { return static_cast<int>(std::floor(x / 2.0 + 0.5)); }

// Half of d with .5 rounded down, and at least 1. For 5, 4.9 / 2 + 0.5 is 2.95, so the blow is 2,
// where halved would give 3. For 0 the floor gives 0 and the result is still 1, so callers that
// want no answer to a harmless hit must test for that themselves.
int counterBlow(int d)
{
    const int blow = static_cast<int>(std::floor((d - 0.1) / 2.0 + 0.5));
    return std::max(blow, 1);
}

namespace {

int atLeastZero(int value) { return std::max(value, 0); }

}  // namespace

// Counts a use only for the two limit words; a move with another word leaves both counters alone
// and is never crossed out as spent by refreshPlayerRows.
void MoveRules::raiseUseCounter(std::string_view limitWord, int& perMatch, int& perRound)
{
    if (limitWord == limitWords::oncePerMatch) {
        ++perMatch;
    } else if (limitWord == limitWords::oncePerRound) {
        ++perRound;
    }
}

void MoveRules::spendAction()
{
    match_.data.playerStats.Actions -= 1;
    match_.context.stats.globalTotalMoveCalculator();
    match_.effects.playerActionDamageStarAnimation();
    match_.layout.showPlayerActions();
}

// The first knockout decides the bout: once matchOver is set, a later call starts no second result
// timer. The result follows after defendTimer, which leaves time for the knockout to be seen.
void MoveRules::opponentKnockedOut()
{
    MatchVars& mv = match_.data.matchVars;
    if (mv.matchOver) return;
    match_.flow.plainTimer(mv.defendTimer, [this] { match_.results.wonMatchByKO(); });
    mv.matchOver = true;
}

// Ending the input stands outside the test, so the controls are closed even when the bout was
// already decided.
void MoveRules::playerKnockedOut()
{
    MatchVars& mv = match_.data.matchVars;
    if (!mv.matchOver) {
        match_.flow.plainTimer(mv.defendTimer, [this] { match_.results.lostMatchByKO(); });
        mv.matchOver = true;
    }
    // A knocked-out player makes no further move.
    match_.lists.endPlayerInput();
}

// The order matters: damage is final before it is counted and shown, the knockout is settled
// before the counterpunch, and the row's reduction is cleared only after the roll has used it.
void MoveRules::resolvePlayerAttack(std::string_view target)
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    EnemyStats& enemy = d.enemyStats;
    PlayerStats& player = d.playerStats;
    GameState& state = match_.context.state;
    Statistics& stats = match_.context.stats;
    const int r = d.selectedRow;
    const bool head = target == "head";

    // 1. The roll, less what an opponent defend put on this row.
    int damage = match_.context.engine.random().between(mv.playerAttackDMGLo[r], mv.playerAttackDMGHi[r]) -
                 mv.playerAttackDefReduction[r];
    d.playerDefendedMarkerValue[r] = 0;
    // A reduction above the roll must not heal the opponent: a roll of 7 less 9 gives -2, which
    // becomes 0.
    damage = atLeastZero(damage);

    if (head) {
        // 2. To the head: off the opponent's health.
        if (enemy.ironChin) damage = halved(damage);
        if (enemy.glassJaw) damage *= 2;
        enemy.Health -= damage;
        // The full damage is counted, even beyond the health that was left: 10 against a health of
        // 4 adds 10 to the total while health ends at 0.
        state.globalMatchHealthDamgeDealt += damage;
        stats.globalDamageStatsCalculator();
        if (enemy.Health < 1) {
            enemy.Health = 0;
            opponentKnockedOut();
        }
    } else {
        // 3. To the body: off the opponent's stamina.
        if (enemy.ironAbs) damage = halved(damage);
        if (enemy.outOfShape) damage *= 2;
        enemy.Stamina -= damage;
        state.globalMatchStaminaDamgeDealt += damage;
        stats.globalDamageStatsCalculator();
    }
    // 4.
    enemy.Stamina = atLeastZero(enemy.Stamina);

    // 5.
    match_.sounds.playPunch();
    match_.effects.enemyHealthDamageStarAnimation(damage, target);

    // 6. A knocked-out opponent goes down and the player's input ends; otherwise it reels
    // and comes back to its stance.
    if (enemy.Health == 0) {
        match_.lists.endPlayerInput();
        match_.effects.playKOAnimation();
    } else {
        match_.effects.playPunchedAnimation();
        match_.flow.plainTimer(mv.punchedAnimationTimer, [this] { match_.effects.playStanceAnimation(); });
    }

    // 7 and 8.
    match_.lists.showEnemyCrosses();
    match_.layout.showEnemyHealth();
    match_.layout.showEnemyStamina();

    // 9. The move is spent and counted.
    spendAction();

    // 10. The row's reduction is used up; its use is counted.
    mv.playerAttackDefReduction[r] = 0;
    raiseUseCounter(mv.playerAttackNumberOfUses[r], mv.playerAttackPerMatchCounter[r],
                    mv.playerAttackPerRoundCounter[r]);

    // The answer is based on the damage after reduction and traits. A blow reduced to 0 is still
    // answered with 1, because counterBlow never returns less.
    if (!enemy.counterpunch) return;
    const int blow = counterBlow(damage);
    if (head && !mv.matchOver) {
        // 11. The counterpunch to the head.
        enemy.counterpunchDamage = blow;
        match_.effects.playerHealthDamageStarAnimation(blow);
        player.Health -= blow;
        state.globalMatchHealthDamgeReceived += blow;
        stats.globalDamageStatsCalculator();
        player.Health = atLeastZero(player.Health);
        match_.layout.showPlayerHealth();
        // Health was raised to 0 just above, so the test for exactly 0 also catches a blow larger
        // than what was left.
        if (player.Health == 0) playerKnockedOut();
    } else if (!head) {
        // 12. The counterpunch to the body, which the statistics do not count.
        enemy.counterpunchDamage = blow;
        match_.effects.playerStaminaDamageStarAnimation(blow);
        player.Stamina = atLeastZero(player.Stamina - blow);
        match_.layout.showPlayerStamina();
    }
}

void MoveRules::resolvePlayerDefend(int slot)
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    const int r = d.selectedRow;

    // 1. The reduction on the chosen opponent slot.
    const int value = match_.context.engine.random().between(mv.playerDefendDMGLo[r], mv.playerDefendDMGHi[r]);
    // Adds to what the slot already carries, so two defends of 3 and 4 on one slot would take 7
    // off its attack.
    mv.EnemyAttackDefReduction[slot] += value;

    // 2. The opponent's markers are built again (hidden) with the new value.
    match_.sounds.playDefend();
    d.enemyDefendedMarkerValue[slot] = mv.EnemyAttackDefReduction[slot];
    match_.effects.removeEnemyDefendedMarkers();
    match_.effects.buildEnemyDefendedMarkers();

    // 3 and 4.
    spendAction();
    raiseUseCounter(mv.playerDefendNumberOfUses[r], mv.playerDefendPerMatchCounter[r],
                    mv.playerDefendPerRoundCounter[r]);

    // 5.
    match_.flow.checkEndOfPlayersTurn();
}

void MoveRules::useSpecial()
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    PlayerStats& player = d.playerStats;
    const int r = d.selectedRow;

    // 1.
    match_.lists.hidePlayerLabels();
    match_.lists.hidePlayerRowButtons();
    match_.lists.hidePlayerIcons();
    match_.lists.showEnemyLabels();
    // Set to 1 whatever the row's limit word is; refreshPlayerRows looks at this counter only for
    // rows limited to once per match.
    mv.playerSpecialPerMatchCounter[r] = 1;

    // 2. By the row's kind.
    const std::string kind = d.playerSpecialNumberOfUses[highEntry(r)].value_or("");
    if (kind == specialKinds::cutman) {
        spendAction();
        player.Health += mv.playerCutmanBoost;
        match_.effects.playerHealthPlusStarAnimation(mv.playerCutmanBoost);
        // Health stops at its starting value: 90 plus a boost of 20 with a start of 100 ends at
        // 100, while the star was given the full 20.
        player.Health = std::min(player.Health, d.playerStartingHealth);
        match_.layout.showPlayerHealth();
        match_.sounds.playPowerUp();
    } else if (kind == specialKinds::secondWind) {
        spendAction();
        player.Stamina = std::min(player.Stamina + mv.playerSecondWindBoost, d.playerStartingStamina);
        match_.layout.showPlayerStamina();
        match_.effects.playerStaminaPlusStarAnimation(mv.playerSecondWindBoost);
        match_.sounds.playPowerUp();
    } else if (kind == specialKinds::extraAction) {
        // This kind does not go through spendAction, since it gives an action instead of using
        // one: 2 becomes 3. The move statistics are therefore called here directly. The price is
        // health, and it can knock the player out.
        player.Actions += 1;
        match_.context.stats.globalTotalMoveCalculator();
        match_.effects.playerHealthDamageStarAnimation(mv.extraActionHealthCost);
        match_.layout.showPlayerActions();
        player.Health = atLeastZero(player.Health - mv.extraActionHealthCost);
        match_.layout.showPlayerHealth();
        if (player.Health == 0) playerKnockedOut();
        match_.effects.playerActionPlusStarAnimation();
        match_.sounds.playPowerUp();
    } else if (kind == specialKinds::counterAttack) {
        spendAction();
        // Only arms the answer; resolveEnemyAttack carries it out and clears the flag.
        mv.playerCounterAttackActive = true;
        match_.sounds.playPowerUp();
    }

    // 3.
    match_.lists.specialButtonRelease();
    match_.flow.checkEndOfPlayersTurn();
}

void MoveRules::resolveEnemyAttack(int slot)
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    // Once the bout is decided the opponent plays nothing more.
    if (mv.matchOver) return;
    PlayerStats& player = d.playerStats;
    EnemyStats& enemy = d.enemyStats;
    GameState& state = match_.context.state;
    Statistics& stats = match_.context.stats;
    engine::RandomSource& random = match_.context.engine.random();

    // 1. Health, stamina and action damage, rolled in that order.
    int health = random.between(d.enemyAttackHealthDMG[slot], d.enemyAttackHealthDMG[highEntry(slot)]);
    int stamina = random.between(d.enemyAttackStaminaDMG[slot], d.enemyAttackStaminaDMG[highEntry(slot)]);
    int actions = random.between(d.enemyAttackActionDMG[slot], d.enemyAttackActionDMG[highEntry(slot)]);

    // 2. Fast hands hit double in the opponent's first turn.
    if (enemy.fastHands && state.roundCounter == 2) {
        // Doubling comes before the reduction: a roll of 6 against a reduction of 5 gives 12 - 5 =
        // 7, where the other order would give 2.
        health *= 2;
        stamina *= 2;
        actions *= 2;
    }

    // 3. Less what the player's defends put on this slot.
    const int reduction = mv.EnemyAttackDefReduction[slot];
    health = atLeastZero(health - reduction);
    stamina = atLeastZero(stamina - reduction);
    actions = atLeastZero(actions - reduction);

    // 4 and 5.
    player.Health -= health;
    player.Stamina -= stamina;
    state.globalMatchHealthDamgeReceived += health;
    state.globalMatchStaminaDamgeReceived += stamina;
    stats.globalDamageStatsCalculator();
    player.Stamina = atLeastZero(player.Stamina);
    // Action damage comes off StartingActions, not off the Actions that the player's moves spend.
    player.StartingActions -= actions;
    player.Health = atLeastZero(player.Health);
    match_.layout.showPlayerHealth();
    match_.layout.showPlayerStamina();

    // 6.
    if (health > 0) match_.effects.playerHealthDamageStarAnimation(health);
    if (stamina > 0) match_.effects.playerStaminaDamageStarAnimation(stamina);

    // 7.
    if (player.Health == 0) playerKnockedOut();

    // 8. The player's armed counterattack answers this attack.
    if (!mv.playerCounterAttackActive) return;
    if (!mv.matchOver) {
        match_.context.engine.log().line("counterattack running");
        // The test is needed because counterBlow turns 0 into 1; an attack that did no health
        // damage gets no answer to the head.
        if (health > 0) {
            const int blow = counterBlow(health);
            mv.playerCounterDamage = blow;
            match_.effects.enemyHealthDamageStarAnimation(blow, "head");
            enemy.Health -= blow;
            state.globalMatchHealthDamgeDealt += blow;
            stats.globalDamageStatsCalculator();
            enemy.Health = atLeastZero(enemy.Health);
            match_.layout.showEnemyHealth();
            if (enemy.Health == 0) {
                match_.lists.endPlayerInput();
                match_.effects.playKOAnimation();
                opponentKnockedOut();
            }
        }
    }
    if (stamina > 0) {
        const int blow = counterBlow(stamina);
        mv.playerCounterDamage = blow;
        match_.effects.enemyHealthDamageStarAnimation(blow, "body");
        enemy.Stamina -= blow;
        state.globalMatchStaminaDamgeDealt += blow;
        stats.globalDamageStatsCalculator();
        enemy.Stamina = atLeastZero(enemy.Stamina);
        match_.layout.showEnemyStamina();
    }
    // One arming answers one attack, even when the attack did no damage and no blow was returned.
    mv.playerCounterAttackActive = false;
}

void MoveRules::resolveEnemyDefend(int slot)
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    if (mv.matchOver) return;
    PlayerStats& player = d.playerStats;

    // 1.
    match_.effects.buildPlayerDefendedMarkers();
    match_.lists.hidePlayerIcons();
    match_.lists.hidePlayerLabels();

    // 2.
    const int value = match_.context.engine.random().between(d.enemyDefendDMG[slot], d.enemyDefendDMG[highEntry(slot)]);

    // 3. The first attack row the player could use next turn that carries no reduction yet.
    int target = 0;
    const int attacks = std::clamp(player.Attacks, 0, rowCount);
    // Stops at the first row that fits. With 12 stamina and rows costing 5, 10 and 20, where row 1
    // already carries a reduction, row 2 is chosen. Rows used up for the round still count as
    // candidates; only the per-match limit rules one out.
    for (int i = 1; i <= attacks && target == 0; ++i) {
        const bool affordable = player.Stamina >= mv.playerAttackSTA[i];
        const bool unreduced = mv.playerAttackDefReduction[i] == 0;
        const bool spentForMatch =
            mv.playerAttackNumberOfUses[i] == limitWords::oncePerMatch && mv.playerAttackPerMatchCounter[i] > 0;
        if (affordable && unreduced && !spentForMatch) target = i;
    }

    if (target != 0) {
        // Plain assignment loses nothing, because the chosen row had a reduction of 0.
        // resolvePlayerAttack subtracts the value from the next roll of this row and then clears
        // it.
        mv.playerAttackDefReduction[target] = value;
        d.playerDefendedMarkerValue[target] = value;
    } else {
        match_.context.engine.log().line("Defend not completed, no suitable attacks available");
        match_.sounds.playFailBeep();
    }
    // The attack rows with their crosses, without row buttons.
    match_.lists.refreshPlayerRows("attack");
    // refreshPlayerRows also shows buttons for the affordable rows, so they are hidden right after
    // it; otherwise the player could pick a row from this display.
    match_.lists.hidePlayerRowButtons();
    match_.lists.showPlayerAttackIcons();
    match_.lists.showPlayerAttackLabels();
    if (target == 0) return;

    match_.flow.managerTimer(mv.defendTimer, [this] { match_.effects.buildPlayerDefendedMarkers(); });
    // Runs 5 later than the rebuild, so the marker shown is one built with the new value. It is
    // looked up by index when the timer fires, since a pointer taken now would come from before
    // that rebuild, and target is captured by value because the local is gone by then.
    match_.flow.managerTimer(mv.defendTimer + 5, [this, target] {
        auto& marker = match_.data.playerDefendedMarkers[target];
        if (marker) {
            marker->isVisible = true;
            marker->toFront();
        }
        match_.sounds.playDefend();
    });
}

}  // namespace boxing
