#include "match/TurnFlow.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameState.h"
#include "match/Match.h"

namespace boxing {

namespace {

// The first round banner goes up this long after the screen is entered.
constexpr engine::Ms prematchDelay = 1000;
// The opponent-turn banner goes up this long after the opponent's turn begins.
constexpr engine::Ms enemyTurnLabelDelay = 500;
constexpr int lastRound = 9;

}  // namespace

std::string TurnFlow::roundImage(int round) { return "round" + std::to_string(round) + ".png"; }

engine::TimerId TurnFlow::managerTimer(engine::Ms delay, std::function<void()> callback)
{
    const engine::TimerId id = match_.data.matchVars.timerTransitionManager->addTimer(delay, std::move(callback));
    // Made while the match is paused (by a move played under the pause menu), it waits for
    // the menu to close like every other manager timer.
    if (match_.data.matchFlags.pauseMenuActive) match_.context.engine.scheduler().pause(id);
    return id;
}

engine::TransitionId TurnFlow::managerTransition(const std::shared_ptr<engine::DisplayObject>& object,
                                                 engine::TweenTarget target)
{
    const engine::TransitionId id =
        match_.data.matchVars.timerTransitionManager->addTransition(object, std::move(target));
    if (match_.data.matchFlags.pauseMenuActive) match_.context.engine.tweener().pause(id);
    return id;
}

engine::TimerId TurnFlow::plainTimer(engine::Ms delay, std::function<void()> callback)
{
    return match_.scene.timers().after(delay, std::move(callback));
}

void TurnFlow::initMatchState()
{
    MatchData& d = match_.data;
    PlayerStats& player = d.playerStats;
    EnemyStats& enemy = d.enemyStats;
    MatchVars& mv = d.matchVars;

    d.playerStartingHealth = player.Health;
    d.playerStartingStamina = player.Stamina;
    enemy.startingStamina = enemy.Stamina;
    enemy.startingHealth = enemy.Health;
    match_.context.state.roundCounter = 1;
    player.StartingActions = player.Actions;

    mv.playerAttackDefReduction.fill(0);
    mv.EnemyAttackDefReduction.fill(0);
    mv.playerAttackPerMatchCounter.fill(0);
    mv.playerAttackPerRoundCounter.fill(0);
    mv.playerDefendPerMatchCounter.fill(0);
    mv.playerDefendPerRoundCounter.fill(0);
    mv.playerSpecialPerMatchCounter.fill(0);
    mv.playerSpecialPerRoundCounter.fill(0);

    d.matchFlags = MatchFlags{};
    d.matchFlags.soundActive = mv.soundOnOrOff;
    d.matchFlags.musicActive = mv.musicOnOrOff;
}

void TurnFlow::startPrematchTimers()
{
    MatchVars& mv = match_.data.matchVars;
    mv.prematchTimer = prematchDelay;
    managerTimer(mv.prematchTimer, [this] { showRoundNumber(); });
    managerTimer(mv.roundNumberWaitTime + mv.prematchTimer, [this] { hideRoundNumber(); });
}

void TurnFlow::fadeBanner(const std::shared_ptr<engine::DisplayObject>& banner)
{
    MatchVars& mv = match_.data.matchVars;
    banner->alpha = 0;
    engine::TweenTarget fadeIn;
    fadeIn.time = mv.roundNumberFadeInTime;
    fadeIn.alpha = 1;
    managerTransition(banner, fadeIn);
    managerTimer(mv.roundNumberWaitTime - mv.roundNumberFadeInTime, [this, banner] {
        engine::TweenTarget fadeOut;
        fadeOut.time = match_.data.matchVars.roundNumberFadeInTime;
        fadeOut.alpha = 0;
        managerTransition(banner, fadeOut);
    });
}

void TurnFlow::showRoundNumber()
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    // A decided match has no further rounds.
    if (mv.matchOver) return;
    EnemyStats& enemy = d.enemyStats;
    const int round = match_.context.state.roundCounter;

    // A really fit opponent gets its stamina back at every banner.
    if (enemy.reallyFit && enemy.startingStamina > enemy.Stamina) {
        const int gain = enemy.startingStamina - enemy.Stamina;
        enemy.Stamina = enemy.startingStamina;
        match_.layout.showEnemyStamina();
        match_.effects.enemyHealthPlusStarAnimation(gain, "body");
    }
    // An opponent with a cutman gets its health back at the banner of round 2.
    if (enemy.cutman && round == 2 && enemy.startingHealth > enemy.Health) {
        const int gain = enemy.startingHealth - enemy.Health;
        enemy.Health = enemy.startingHealth;
        match_.layout.showEnemyHealth();
        match_.effects.enemyHealthPlusStarAnimation(gain, "head");
    }

    d.matchFlags.actionButtonsActive = false;
    match_.lists.hideAllRows();

    const ScreenEdges edges = screenEdges(match_.context.engine.viewport());
    if (round >= 1 && round <= lastRound) {
        d.roundNumberImage = match_.context.engine.display().newImage(match_.scene.view(), roundImage(round),
                                                                       edges.cx, edges.cy);
        d.roundNumberImage->name = "roundNumberImage";
    }
    match_.sounds.playRoundBell();
    d.playerStats.Actions = d.playerStats.StartingActions;
    match_.layout.showPlayerActions();

    mv.EnemyAttackDefReduction.fill(0);
    match_.effects.hidePlayerDefendedMarkers();

    if (d.roundNumberImage) fadeBanner(d.roundNumberImage);
}

void TurnFlow::hideRoundNumber()
{
    MatchData& d = match_.data;
    if (d.matchVars.matchOver) return;
    d.matchFlags.actionButtonsActive = true;
    if (d.roundNumberImage) d.roundNumberImage->isVisible = false;
    match_.lists.showEnemyLabels();
    match_.lists.showEnemyIcons();
    // A counterattack that no opponent attack answered lapses here.
    d.matchVars.playerCounterAttackActive = false;
    // A new player turn: it may hand over to the opponent once.
    enemyTurnScheduled_ = false;
}

void TurnFlow::checkEndOfPlayersTurn()
{
    MatchData& d = match_.data;
    engine::Logger& log = match_.context.engine.log();
    log.line("Player actions: " + engine::shortNumber(d.playerStats.Actions));
    if (d.playerStats.Actions >= 1 || d.matchVars.matchOver || enemyTurnScheduled_) return;

    log.line("actions too low");
    enemyTurnScheduled_ = true;
    // The turn is over: nothing more may be played, whatever is still on screen or tapped
    // before the opponent's turn begins.
    match_.lists.endPlayerInput();
    managerTimer(d.matchVars.endOfPlayersTurnDelay, [this] { startEnemyTurn(); });
}

void TurnFlow::startEnemyTurn()
{
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;
    if (mv.matchOver) return;
    ++enemyTurnsStarted_;
    GameState& state = match_.context.state;
    engine::Logger& log = match_.context.engine.log();
    const EnemyStats& enemy = d.enemyStats;
    const int stamina = enemy.Stamina;  // read once for both schedules

    // 1. The opponent-turn banner.
    managerTimer(enemyTurnLabelDelay, [this] { match_.effects.showEnemyTurnLabel(); });
    managerTimer(mv.roundNumberWaitTime + enemyTurnLabelDelay, [this] { match_.effects.hideEnemyTurnLabel(); });

    // 2. The player's turn is closed; an opponent defend's reductions end here.
    d.matchFlags.actionButtonsActive = false;
    match_.effects.hidePlayerDefendedMarkers();
    mv.playerAttackDefReduction.fill(0);
    d.playerDefendedMarkerValue.fill(0);
    if (d.attackButtonGrey) d.attackButtonGrey->isVisible = false;
    if (d.defendButtonGrey) d.defendButtonGrey->isVisible = false;
    if (d.specialButtonGrey) d.specialButtonGrey->isVisible = false;

    const int slots = std::clamp(enemy.Actions, 0, rowCount);
    const engine::Ms spacing = mv.enemyTurnTimer;

    // 3. The greyed highlight of each affordable playable slot, one after the other.
    const int playable = enemy.Actions - enemy.specialTurnsActive;
    int m = 0;
    for (int k = 1; k <= rowCount; ++k) {
        if (k <= playable && d.enemyAttackStaminaRequired[k] + d.enemyDefendStaminaRequired[k] <= stamina) {
            ++m;
            managerTimer(spacing * m, [this, k] {
                if (!match_.data.matchVars.matchOver) showOnlyOneGreyedLabel(k);
            });
        }
    }

    // 4. The opponent's actions, one every enemyTurnTimer.
    int n = 0;
    for (int k = 1; k <= slots; ++k) {
        const std::string& kind = d.enemyActionTypes[k];
        if (kind == slotKinds::enemyattack) {
            if (d.enemyAttackStaminaRequired[k] <= stamina) {
                ++n;
                const engine::Ms start = spacing * n;
                managerTimer(start + mv.punchAnimationTimer, [this, k] { match_.rules.resolveEnemyAttack(k); });
                managerTimer(start, [this] {
                    if (!match_.data.matchVars.matchOver) match_.effects.playPunchAnimation();
                });
                managerTimer(start + mv.punchAnimationTimer, [this] {
                    // A knocked-out opponent stays down.
                    if (match_.data.enemyStats.Health > 0) match_.effects.playStanceAnimation();
                });
            } else {
                log.line("enemyattack " + std::to_string(k) + " failed due low stamina");
            }
        } else if (kind == slotKinds::enemydefend) {
            if (d.enemyDefendStaminaRequired[k] <= stamina) {
                ++n;
                managerTimer(spacing * n, [this, k] { match_.rules.resolveEnemyDefend(k); });
            } else {
                log.line("enemydefend " + std::to_string(k) + " failed due low stamina");
            }
        }
    }
    const int played = n;

    // 5. A new round of uses for the player's rows.
    mv.playerAttackPerRoundCounter.fill(0);
    mv.playerDefendPerRoundCounter.fill(0);
    mv.playerSpecialPerRoundCounter.fill(0);

    // 6. The round advances; after the ninth the bout goes to the decision on points.
    ++state.roundCounter;
    if (state.roundCounter > lastRound) {
        log.line("9th Round over, enemy wins by decision");
        mv.matchOver = true;
        plainTimer(mv.defendTimer, [this] { match_.results.lostMatchByPoints(); });
    }

    // 7. The next round banner after the last action.
    const engine::Ms next = spacing * (played + 1);
    managerTimer(next, [this] { hideGreyedLabels(); });
    managerTimer(next, [this] { showRoundNumber(); });
    managerTimer(next + mv.roundNumberWaitTime, [this] { hideRoundNumber(); });

    // 8.
    log.line(std::string("Enemy reallyFit: ") + (enemy.reallyFit ? "true" : "false") +
             ", Stamina: " + engine::shortNumber(enemy.Stamina) +
             ", startingStamina: " + engine::shortNumber(enemy.startingStamina));
    log.line("Round #" + engine::shortNumber(state.roundCounter));
}

void TurnFlow::hideGreyedLabels()
{
    MatchData& d = match_.data;
    for (int k = 1; k <= rowCount; ++k) {
        if (d.enemyGreyedIcons[k]) d.enemyGreyedIcons[k]->isVisible = false;
        if (d.enemyGreyedLabels[k]) d.enemyGreyedLabels[k]->isVisible = false;
    }
}

void TurnFlow::showOnlyOneGreyedLabel(int row)
{
    MatchData& d = match_.data;
    for (int k = 1; k <= rowCount; ++k) {
        if (d.enemyGreyedIcons[k]) d.enemyGreyedIcons[k]->isVisible = k == row;
        if (d.enemyGreyedLabels[k]) d.enemyGreyedLabels[k]->isVisible = k == row;
    }
}

}  // namespace boxing
