/*
 * Drives a real bout to the player's turn and then calls the match's effects directly, without
 * waiting for play to cause them. The lasting part is set up once; the short-lived part can be
 * started again on its own for as long as frames are timed.
 */
#include "support/EffectsOnScreen.h"

#include "match/Match.h"
#include "support/BenchGame.h"

namespace boxing::bench {

bool showEveryEffect(GameRig& rig, int bout)
{
    if (!rig.enterBout(bout)) return false;
    Match* m = rig.match();
    // Gives up after 100 steps of 100, that is 10000 of game time; the flag is tested again below
    // because the loop can end either way.
    for (int waited = 0; waited < 100 && !m->data.matchFlags.actionButtonsActive; ++waited) {
        rig.engine().advance(100);
    }
    if (!m->data.matchFlags.actionButtonsActive) return false;

    rig.tap("attackButton");  // icons, labels, crosses and row buttons of the attacks

    MatchData& d = m->data;
    // Rows count from 1, and row k gets the value k, so no row is left at zero.
    for (int k = 1; k <= rowCount; ++k) {
        d.playerDefendedMarkerValue[k] = k;
        d.matchVars.EnemyAttackDefReduction[k] = k;
        d.enemyDefendedMarkerValue[k] = k;
    }
    m->effects.buildPlayerDefendedMarkers();
    m->effects.removeEnemyDefendedMarkers();
    m->effects.buildEnemyDefendedMarkers();
    for (int k = 1; k <= rowCount; ++k) m->effects.showEnemyDefendedMarker(k);
    m->effects.fadeInGreyScreen(2000, 0.25);
    // Comes last so that the short effects have their whole run ahead when the caller starts
    // timing.
    refreshTransientEffects(rig);
    return true;
}

void refreshTransientEffects(GameRig& rig)
{
    Match* m = rig.match();
    if (m == nullptr) return;
    MatchEffects& fx = m->effects;
    fx.enemyHealthDamageStarAnimation(7, "head");
    fx.enemyHealthDamageStarAnimation(4, "body");
    fx.playerHealthDamageStarAnimation(5);
    fx.playerStaminaDamageStarAnimation(3);
    fx.playerActionDamageStarAnimation();
    fx.enemyHealthPlusStarAnimation(2, "head");
    fx.playerHealthPlusStarAnimation(6);
    fx.playerStaminaPlusStarAnimation(1);
    fx.playerActionPlusStarAnimation();
    fx.playPunchAnimation();
    fx.showEnemyTurnLabel();
}

}  // namespace boxing::bench
