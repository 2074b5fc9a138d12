#pragma once
// One visit of the match screen "game": the shared match state and the operations that
// make up the match, one component per concern. Components reach each other and the
// shared state through the Match they are given; it lives exactly as long as the visit.

#include "game/GameContext.h"
#include "match/MatchData.h"
#include "match/MatchEffects.h"
#include "match/MatchLayout.h"
#include "match/MatchNotices.h"
#include "match/MatchResults.h"
#include "match/MatchSetup.h"
#include "match/MatchSounds.h"
#include "match/MoveLists.h"
#include "match/MoveRules.h"
#include "match/PauseMenu.h"
#include "match/TurnFlow.h"

namespace engine {
class Scene;
}

namespace boxing {

struct Match {
    Match(GameContext& gameContext, engine::Scene& matchScene)
        : context(gameContext), scene(matchScene), setup(*this), flow(*this), rules(*this), layout(*this), lists(*this),
          effects(*this), sounds(*this), pause(*this), results(*this), notices(*this) {}
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    GameContext& context;
    engine::Scene& scene;  // its view group, plain timers and transitions

    MatchData data;  // matchVars, fighter records, tables, flags, shared display objects

    MatchSetup setup;
    TurnFlow flow;
    MoveRules rules;
    MatchLayout layout;
    MoveLists lists;
    MatchEffects effects;
    MatchSounds sounds;
    PauseMenu pause;
    MatchResults results;
    MatchNotices notices;
};

}  // namespace boxing
