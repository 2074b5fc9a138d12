#include "match/MatchScreen.h"

#include "engine/Engine.h"
#include "game/GameContext.h"
#include "match/Match.h"

namespace boxing {

MatchScreen::MatchScreen(GameContext& context) : engine::Scene(context.engine), context_(context) {}

MatchScreen::~MatchScreen() { tearDown(); }

void MatchScreen::create(const engine::SceneEvent&)
{
    // The scene manager always discards the screen that was left.
    context_.engine.log().line("game: create scene");
}

void MatchScreen::enter(const engine::SceneEvent&)
{
    tearDown();
    match_ = std::make_unique<Match>(context_, *this);
    Match& m = *match_;

    // The set-up and the chosen bout's definition; a bout number that has no definition
    // leaves the screen unbuilt and goes back to the main menu.
    if (!m.setup.run()) {
        match_.reset();
        if (context_.engine.scenes().isRegistered("gui")) context_.engine.scenes().gotoScene("gui");
        return;
    }
    // The rest of the entry, in one pass: the match state; the ring, sprite, sounds,
    // defended markers and grey overlay; the play area; the pause menu; the greyed
    // overlays; the result objects; the pre-match timers; the hints and notices.
    m.flow.initMatchState();
    m.effects.build();
    m.layout.build();
    m.pause.build();
    m.layout.buildGreyedOverlays();
    m.results.build();
    m.flow.startPrematchTimers();
    m.notices.build();
}

void MatchScreen::exit(const engine::SceneEvent&)
{
    engine::Logger& log = context_.engine.log();
    log.line("game: exit scene, removing the match");
    tearDown();
    view().removeSelf();
    log.line("game: match removed");
}

void MatchScreen::destroy(const engine::SceneEvent&)
{
    engine::Logger& log = context_.engine.log();
    log.line("game: destroy scene");
    tearDown();
    view().removeSelf();
    log.line("game: scene destroyed");
}

void MatchScreen::tearDown()
{
    // Nothing of a visit may act once it is over: its plain timers and transitions go, and
    // dropping the match cancels everything its manager made.
    timers().cancelAll();
    transitions().cancelAll();
    match_.reset();
}

}  // namespace boxing
