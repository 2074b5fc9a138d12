#include "match/MatchSetup.h"

#include <string>

#include "atlases/Atlases.h"
#include "engine/Engine.h"
#include "game/GameState.h"
#include "match/Match.h"
#include "match/roster/BoutRoster.h"

namespace boxing {

namespace {

// The records as the match holds them, gathered into the form a bout definition writes.
FighterSetup gatherRecords(const MatchData& d)
{
    FighterSetup s;
    s.playerStats = d.playerStats;
    s.playerAttackDMGLo = d.matchVars.playerAttackDMGLo;
    s.playerAttackDMGHi = d.matchVars.playerAttackDMGHi;
    s.playerAttackSTA = d.matchVars.playerAttackSTA;
    s.playerAttackNumberOfUses = d.matchVars.playerAttackNumberOfUses;
    s.playerDefendDMGLo = d.matchVars.playerDefendDMGLo;
    s.playerDefendDMGHi = d.matchVars.playerDefendDMGHi;
    s.playerDefendSTA = d.matchVars.playerDefendSTA;
    s.playerDefendNumberOfUses = d.matchVars.playerDefendNumberOfUses;
    s.playerSpecialSTA = d.playerSpecialSTA;
    s.playerSpecialNumberOfUses = d.playerSpecialNumberOfUses;
    s.enemyStats = d.enemyStats;
    s.enemySpriteLabels = d.enemySpriteLabels;
    s.enemyActionTypes = d.enemyActionTypes;
    s.enemyAttackHealthDMG = d.enemyAttackHealthDMG;
    s.enemyAttackStaminaDMG = d.enemyAttackStaminaDMG;
    s.enemyAttackActionDMG = d.enemyAttackActionDMG;
    s.enemyAttackStaminaRequired = d.enemyAttackStaminaRequired;
    s.enemyDefendDMG = d.enemyDefendDMG;
    s.enemyDefendStaminaRequired = d.enemyDefendStaminaRequired;
    return s;
}

// Puts the records in place, in the order the set-up builds them: the player's record, the
// attack and defend tables, the special tables, the opponent's record, its slot images,
// kinds, damage tables and stamina needs, and last its traits.
void storeRecords(MatchData& d, const FighterSetup& s)
{
    d.playerStats = s.playerStats;
    d.matchVars.playerAttackDMGLo = s.playerAttackDMGLo;
    d.matchVars.playerAttackDMGHi = s.playerAttackDMGHi;
    d.matchVars.playerAttackSTA = s.playerAttackSTA;
    d.matchVars.playerAttackNumberOfUses = s.playerAttackNumberOfUses;
    d.matchVars.playerDefendDMGLo = s.playerDefendDMGLo;
    d.matchVars.playerDefendDMGHi = s.playerDefendDMGHi;
    d.matchVars.playerDefendSTA = s.playerDefendSTA;
    d.matchVars.playerDefendNumberOfUses = s.playerDefendNumberOfUses;
    d.playerSpecialSTA = s.playerSpecialSTA;
    d.playerSpecialNumberOfUses = s.playerSpecialNumberOfUses;
    d.enemyStats = s.enemyStats;  // its traits and trait slots included
    d.enemySpriteLabels = s.enemySpriteLabels;
    d.enemyActionTypes = s.enemyActionTypes;
    d.enemyAttackHealthDMG = s.enemyAttackHealthDMG;
    d.enemyAttackStaminaDMG = s.enemyAttackStaminaDMG;
    d.enemyAttackActionDMG = s.enemyAttackActionDMG;
    d.enemyAttackStaminaRequired = s.enemyAttackStaminaRequired;
    d.enemyDefendDMG = s.enemyDefendDMG;
    d.enemyDefendStaminaRequired = s.enemyDefendStaminaRequired;
}

}  // namespace

bool MatchSetup::run()
{
    GameState& state = match_.context.state;
    engine::Engine& engine = match_.context.engine;
    if (!isValidBout(state.levelSelect)) {
        engine.log().warn("Match not started: there is no bout " + std::to_string(state.levelSelect) +
                          " (bouts are 1 to 60)");
        return false;
    }

    // 1. The ad banner is meant to be up.
    state.areAdsVisible = true;
    engine.log().line("areAdsVisible: true");

    // 2. A fresh table for this match.
    MatchData& d = match_.data;
    d.matchVars = MatchVars{};

    // 3 and 4. The interface sheet, then the three effect sheets.
    loadSheets();

    // 5. The manager for every pausable timer and transition of the match.
    d.matchVars.timerTransitionManager =
        std::make_unique<engine::TimerTransitionManager>(engine.scheduler(), engine.tweener());
    d.matchVars.displayEnemyTurnLabel = nullptr;

    // 6. The statistics of this match start from nothing.
    resetMatchCounters();

    // 7. The switches as they are at entry.
    d.matchVars.musicOnOrOff = state.globalVars.musicOn;
    d.matchVars.soundOnOrOff = state.globalVars.soundOn;

    // 8. The tuning constants.
    setTuningConstants(d.matchVars);

    // 9 and 10. The default records, then the chosen bout's definition over them.
    buildRecords();
    return true;
}

void MatchSetup::loadSheets()
{
    engine::DisplayFactory& display = match_.context.engine.display();
    MatchData& d = match_.data;

    d.sheetInfo = &atlases::atlas("sprites.uispritesheet");
    d.uiImageSheet = display.newImageSheet("sprites/uispritesheet.png", d.sheetInfo->getSheet());

    MatchVars& mv = d.matchVars;
    mv.defendedSheetInfo = &atlases::atlas("defended");
    mv.defendedImageSheet = display.newImageSheet("defended.png", mv.defendedSheetInfo->getSheet());
    mv.plusStarsSheetInfo = &atlases::atlas("plusstars");
    mv.plusStarsImageSheet = display.newImageSheet("plusstars.png", mv.plusStarsSheetInfo->getSheet());
    mv.damageStarsSheetInfo = &atlases::atlas("damagestars");
    mv.damageStarsImageSheet = display.newImageSheet("damagestars.png", mv.damageStarsSheetInfo->getSheet());
}

void MatchSetup::resetMatchCounters()
{
    GameState& s = match_.context.state;
    s.globalMatchMoveCounter = 0;
    s.globalMatchHealthDamgeDealt = 0;
    s.globalMatchHealthDamgeReceived = 0;
    s.globalMatchStaminaDamgeDealt = 0;
    s.globalMatchStaminaDamgeReceived = 0;
    s.globalMatchHealthDamgeReceivedHolder = 0;
    s.globalMatchStaminaDamgeReceivedHolder = 0;
    s.globalMatchHealthDamgeDealtHolder = 0;
    s.globalMatchStaminaDamgeDealtHolder = 0;
}

void MatchSetup::setTuningConstants(MatchVars& mv)
{
    mv.roundNumberWaitTime = 1700;
    mv.roundNumberFadeInTime = 200;
    mv.damageStarTimer = 2000;
    mv.damageStarDistance = 75;
    mv.plusStarTimer = 2000;
    mv.plusStarDistance = 75;
    mv.greyScreenTimer = 500;
    mv.endOfPlayersTurnDelay = 0;
    mv.enemyTurnTimer = 3000;
    mv.stanceAnimationTimer = 1280;
    mv.punchAnimationTimer = 600;
    mv.punchedAnimationTimer = 500;
    mv.KOAnimationTimer = 600;
    mv.playerCutmanBoost = 5;
    mv.playerSecondWindBoost = 5;
    mv.extraActionHealthCost = 5;
    mv.playerCounterAttackActive = false;
    mv.defendTimer = 1000;
    mv.matchOver = false;
}

void MatchSetup::buildRecords()
{
    MatchData& d = match_.data;
    storeRecords(d, FighterSetup::defaults());

    FighterSetup bout = gatherRecords(d);
    applyBoutDefinition(match_.context.state.levelSelect, bout);
    storeRecords(d, bout);
}

}  // namespace boxing
