/*
 * Drives the app through named on-screen objects: a step looks an object up, touches its centre
 * and reads the outcome back from what is then visible. playToResult alternates between
 * playOneMove, while the match says the action buttons are active, and advancing the engine, until
 * a result button shows. A bout has to be entered first, because match() is null outside the
 * "game" scene and the run then ends as Stuck.
 */
#include "support/GameRig.h"

#include "engine/Display.h"
#include "game/Championship.h"
#include "match/Match.h"
#include "match/MatchScreen.h"

namespace boxing::testkit {

const char* outcomeName(GameRig::Outcome outcome)
{
    switch (outcome) {
    case GameRig::Outcome::Won: return "won";
    case GameRig::Outcome::Lost: return "lost";
    case GameRig::Outcome::Stuck: return "stuck";
    case GameRig::Outcome::TimedOut: return "timed out";
    }
    return "?";
}

GameRig::GameRig(engine::Engine& engine, Start start)
    : engine_(engine), app_(std::make_unique<App>(engine)), objects_(engine)
{
    if (start == Start::Now) startUp();
}

void GameRig::startUp()
{
    app_->startUp();
    engine_.settle();
}

std::shared_ptr<engine::DisplayObject> GameRig::find(const std::string& name) { return objects_.find(name); }

bool GameRig::shown(const std::string& name)
{
    const auto object = find(name);
    return object && object->isEffectivelyVisible();
}

bool GameRig::tap(const std::string& name)
{
    // Only existence is checked: a hidden object is touched too and gives true, so callers that
    // care ask shown() first.
    const auto object = find(name);
    if (!object) return false;
    const engine::Point at = object->contentPosition();
    engine_.touch(engine::TouchPhase::Began, at);
    engine_.touch(engine::TouchPhase::Ended, at);
    return true;
}

void GameRig::visit(const std::string& sceneName)
{
    engine_.scenes().gotoScene(sceneName, state().options);
    engine_.settle();
}

bool GameRig::enterBout(int bout, bool dismissNotices)
{
    // Both choices go into the state before the visit, because visit() enters the scene and
    // settles it before returning.
    state().levelSelect = bout;
    state().champSelection = std::string(Championship::ofBout(bout).stored());
    visit("game");
    if (match() == nullptr) return false;
    if (dismissNotices && shown("newMoveOK")) tap("newMoveOK");
    return true;
}

Match* GameRig::match()
{
    if (engine_.scenes().currentName() != "game") return nullptr;
    auto* screen = dynamic_cast<MatchScreen*>(engine_.scenes().current());
    return screen ? screen->match() : nullptr;
}

bool GameRig::pickFirstShownRow(const std::string& base, int& row)
{
    // The lowest visible number wins: with rows 3 and 5 shown, row becomes 3. When none is shown,
    // row keeps its old value.
    for (int k = 1; k <= 6; ++k) {
        if (shown(base + std::to_string(k))) {
            row = k;
            return true;
        }
    }
    return false;
}

bool GameRig::playOneMove()
{
    int row = 0;
    tap("attackButton");
    if (pickFirstShownRow("playerRowButtons", row)) {
        tap("playerRowButtons" + std::to_string(row));
        tap("headButton");
        return true;
    }
    tap("attackButton");  // closes the list again

    tap("defendButton");
    if (pickFirstShownRow("playerRowButtons", row)) {
        tap("playerRowButtons" + std::to_string(row));
        int slot = 0;
        // A defend also needs a slot; with no arrow shown, the move falls through to the specials.
        if (pickFirstShownRow("enemyRowArrows", slot)) {
            tap("enemyRowArrows" + std::to_string(slot));
            return true;
        }
    }
    tap("defendButton");

    tap("specialButton");
    if (pickFirstShownRow("playerRowButtons", row)) {
        tap("playerRowButtons" + std::to_string(row));
        return true;
    }
    tap("specialButton");
    return false;
}

GameRig::BoutRun GameRig::playToResult(engine::Ms step, engine::Ms limit, const std::function<void()>& afterStep)
{
    BoutRun run;
    const engine::Ms start = engine_.now();
    // Bounds a turn that keeps accepting moves while the clock stands still. The test is "greater
    // than", so 101 moves are played before the next pass gives Stuck.
    constexpr int maxMovesPerTurn = 100;
    int movesWithoutTime = 0;
    // The limit is tested before a step, so a run can pass it: limit 1000 with step 300 advances
    // at 900 and ends at 1200. Leaving the loop this way keeps the default outcome, TimedOut.
    while (engine_.now() - start <= limit) {
        Match* m = match();
        if (m == nullptr) {
            run.outcome = Outcome::Stuck;
            break;
        }
        if (shown("wonMatchOK")) {
            run.outcome = Outcome::Won;
            break;
        }
        if (shown("endOfMatchNoButton")) {
            run.outcome = Outcome::Lost;
            break;
        }
        if (m->data.matchFlags.actionButtonsActive && !m->data.matchVars.matchOver) {
            // A turn where nothing can be played, or that never ends, is a stuck bout.
            if (movesWithoutTime > maxMovesPerTurn || !playOneMove()) {
                run.outcome = Outcome::Stuck;
                break;
            }
            ++run.moves;
            ++movesWithoutTime;
            // Skips the advance, so the result buttons are looked at again before any time passes.
            continue;
        }
        movesWithoutTime = 0;
        engine_.advance(step);
        if (afterStep) afterStep();
    }
    run.gameTime = engine_.now() - start;
    run.rounds = state().roundCounter;
    return run;
}

void GameRig::confirmResult()
{
    if (shown("wonMatchOK")) {
        tap("wonMatchOK");
    } else if (shown("endOfMatchNoButton")) {
        tap("endOfMatchNoButton");
    }
    engine_.settle();
}

}  // namespace boxing::testkit
