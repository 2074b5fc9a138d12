#include "match/MatchResults.h"

#include <optional>
#include <string>

#include "atlases/SheetInfo.h"
#include "engine/Engine.h"
#include "game/Championship.h"
#include "game/GameState.h"
#include "match/Match.h"
#include "match/MatchImages.h"
#include "progress/ProgressStore.h"
#include "progress/Statistics.h"

namespace boxing {

namespace {

// Falls back to frame 0 when there is no sheet information or the sheet does not know the name.
engine::Look interfaceFrame(const MatchData& d, const std::string& frameName)
{
    const int frame = d.sheetInfo ? d.sheetInfo->getFrameIndex(frameName).value_or(0) : 0;
    return engine::Look::fromSheet(d.uiImageSheet, frame);
}

// Takes the base type, so images and buttons both fit, and ignores null, so a result can still run
// when one of its objects was not built.
void setShown(const std::shared_ptr<engine::DisplayObject>& object, bool shown)
{
    if (object) object->isVisible = shown;
}

void raise(const std::shared_ptr<engine::DisplayObject>& object)
{
    if (object) object->toFront();
}

}  // namespace

void MatchResults::build()
{
    engine::Engine& engine = match_.context.engine;
    engine::DisplayFactory& display = engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(engine.viewport());

    const auto image = [&](const char* objectName, const char* file, double y) {
        auto object = display.newImage(view, file, e.cx, y);
        object->name = objectName;
        object->anchor = engine::anchors::top;
        object->isVisible = false;
        return object;
    };
    youLosebyKOText = image("youLosebyKOText", "youlosetext.png", e.T + 170);
    youLosebyPointsText = image("youLosebyPointsText", "youlosebypoints.png", e.T + 175);
    youWinText = image("youWinText", "youwintext.png", e.T + 185);
    tryAgain = image("tryAgain", "tryagaintext.png", e.T + 190);

    endOfMatchNoButton = display.newButton(view, interfaceFrame(d, "nobutton"), interfaceFrame(d, "nobuttonpressed"),
                                           [this] { quitMatchFunction(); }, e.cx + 40, e.T + 220);
    endOfMatchNoButton->name = "endOfMatchNoButton";
    endOfMatchNoButton->anchor = engine::anchors::top;
    endOfMatchNoButton->isVisible = false;

    wonMatchOK = display.newButton(view, engine::Look::fromFile("okbutton.png"),
                                   engine::Look::fromFile("okbuttonpressed.png"), [this] { quitMatchFunction(); },
                                   e.cx, e.T + 220);
    wonMatchOK->name = "wonMatchOK";
    wonMatchOK->anchor = engine::anchors::top;
    wonMatchOK->isVisible = false;
}

bool MatchResults::beginResult()
{
    // One result per match, and none for a match that has been left.
    if (resultShown_ || left_) return false;
    // Set before any other work, so if a knockout and a points decision are both pending, the
    // second finds the gate closed. Callers must return at once on false, before they count or
    // show anything.
    resultShown_ = true;
    // A pause menu or dialog still open closes, without letting the match go on.
    match_.pause.closeForResult();
    // The player leaves for the main menu or a new try: their images are read meanwhile.
    match_.context.engine.platform().prefetchImages(afterMatch(match_.context.state));
    return true;
}

void MatchResults::freezeTimers()
{
    // Only the manager's timers: fades already under way run to their end. Nothing resumes
    // them again, so no opponent action, banner or round follows a result.
    match_.data.matchVars.timerTransitionManager->pauseAllTimers();
}

// Leaves the panel, texts and buttons of the result alone, so it can run after they have been
// shown and raised.
void MatchResults::clearMatch()
{
    MatchFlags& flags = match_.data.matchFlags;
    flags.attackButtonActive = false;
    flags.defendButtonActive = false;
    flags.specialButtonActive = false;
    flags.actionButtonsActive = false;
    flags.pauseMenuActive = false;

    match_.effects.hidePlayerDefendedMarkers();
    match_.lists.hideEnemyLabels();
    match_.lists.hideEnemyIcons();
    match_.lists.hidePlayerLabels();
    match_.lists.hidePlayerIcons();
    match_.lists.hideEnemyArrows();
    match_.lists.hidePlayerRowButtons();
    match_.lists.hideTarget();
    match_.flow.hideGreyedLabels();
}

void MatchResults::wonMatchByKO()
{
    if (!beginResult()) return;
    MatchData& d = match_.data;
    GameState& state = match_.context.state;
    match_.context.engine.log().line("Won match by KO match function here");

    d.matchFlags.attackButtonActive = false;
    d.matchFlags.defendButtonActive = false;
    d.matchFlags.specialButtonActive = false;
    d.matchFlags.actionButtonsActive = false;
    match_.effects.hideEnemyTurnLabel();

    setShown(d.smallMenuPanel, true);
    setShown(youWinText, true);
    setShown(wonMatchOK, true);
    setShown(youLosebyKOText, false);
    setShown(youLosebyPointsText, false);
    // A win offers no new try, so the Yes and No buttons and the loss texts are switched off and
    // OK is the way out.
    setShown(d.restartYesButton, false);
    setShown(d.confirmNoButton, false);
    setShown(tryAgain, false);
    // Each call puts its object in front of the previous ones, so the panel must come first or it
    // would cover the text and the button.
    raise(d.smallMenuPanel);
    raise(youWinText);
    raise(wonMatchOK);

    freezeTimers();
    match_.sounds.playWin();
    match_.context.stats.globalWonMatchStats();
    clearMatch();

    // The check guards the table index. The entry is set to 1 and not counted up, so winning a
    // bout again does not distort the belt sum.
    if (BoutTable::contains(state.levelSelect)) {
        state.globalLevelsCompleted[state.levelSelect] = 1;
        match_.context.store.saveLevelTable();
    }
    // Has to follow the marking above, or the win that completes the championship would not be
    // counted.
    checkBelt();
}

void MatchResults::checkBelt()
{
    GameState& state = match_.context.state;
    // Only the championship `champSelection` names; a text naming none tests no belt.
    const std::optional<Championship> champ = Championship::fromStored(state.champSelection);
    if (!champ) return;
    bool& beltWon = state.globalVars.*(champ->beltFlag());
    if (!champ->beltWon(state.globalLevelsCompleted) || beltWon) return;

    // Set in memory only: the next save of the settings record carries it.
    beltWon = true;
    const std::string name(champ->stored());
    match_.context.engine.log().line(name + " belt won");

    MatchData& d = match_.data;
    engine::Engine& engine = match_.context.engine;
    const ScreenEdges e = screenEdges(engine.viewport());
    setShown(youWinText, false);
    setShown(d.smallMenuPanel, false);
    belt = engine.display().newImage(match_.scene.view(), beltImage(*champ), e.cx, e.T + 170);
    belt->name = name + "Belt";
    belt->anchor = engine::anchors::top;
    raise(wonMatchOK);
}

// Offers another try beside the No button that quits. The table of completed bouts is not touched
// by a loss.
void MatchResults::lostMatchByKO()
{
    if (!beginResult()) return;
    MatchData& d = match_.data;
    match_.context.engine.log().line("Lost match by KO match function here");

    match_.context.stats.globalLostMatchStats();
    match_.effects.hideEnemyTurnLabel();

    setShown(d.smallMenuPanel, true);
    setShown(youLosebyKOText, true);
    setShown(d.restartYesButton, true);
    setShown(endOfMatchNoButton, true);
    setShown(tryAgain, true);
    setShown(youLosebyPointsText, false);
    setShown(youWinText, false);

    freezeTimers();
    match_.sounds.playLose();

    // The panel goes up first here too, so that the text and both buttons end up in front of it.
    raise(d.smallMenuPanel);
    raise(youLosebyKOText);
    raise(endOfMatchNoButton);
    raise(tryAgain);
    raise(d.restartYesButton);
    clearMatch();
}

// Runs the same steps as the knockout loss but with its own text, and hides the knockout text
// instead.
void MatchResults::lostMatchByPoints()
{
    if (!beginResult()) return;
    MatchData& d = match_.data;
    match_.context.engine.log().line("Lost match by points match function here");

    match_.context.stats.globalLostMatchStats();
    match_.effects.hideEnemyTurnLabel();

    setShown(d.smallMenuPanel, true);
    setShown(youLosebyPointsText, true);
    setShown(d.restartYesButton, true);
    setShown(endOfMatchNoButton, true);
    setShown(tryAgain, true);
    setShown(youLosebyKOText, false);
    setShown(youWinText, false);

    freezeTimers();
    // A decision is lost in silence: the lose sound belongs to the knockout.
    raise(d.smallMenuPanel);
    raise(youLosebyPointsText);
    raise(endOfMatchNoButton);
    raise(tryAgain);
    raise(d.restartYesButton);
    clearMatch();
}

// Both ways out share this path and differ only in the log line and the target scene.
void MatchResults::leave(const char* logLine, const char* sceneName)
{
    // Only the first press leaves; a second one in the same moment changes nothing.
    if (left_) return;
    left_ = true;
    engine::Engine& engine = match_.context.engine;
    engine.log().line(logLine);

    // The manager is created during the match set-up, so this must not run before that.
    engine::TimerTransitionManager& manager = *match_.data.matchVars.timerTransitionManager;
    // Pending work is cancelled before the sounds and markers are released, so no callback can
    // reach for them afterwards.
    manager.cancelAllTimers();
    manager.cancelAllTransitions();
    manager.cleanUp();
    // The screen's own plain timers (a pending result, a return to stance, a star's
    // removal) go too: nothing of this match may act once it is left.
    match_.scene.timers().cancelAll();

    match_.effects.hideEnemyTurnLabel();
    match_.sounds.disposeAudio();
    match_.effects.removeDefendedMarkers();

    // Comes last because leaving the screen drops the match, and this object with it; nothing
    // after this call may use a member.
    engine.scenes().gotoScene(sceneName, match_.context.state.options);
}

void MatchResults::restartMatchFunction() { leave("Restart match function here", "poster"); }

void MatchResults::quitMatchFunction() { leave("Quit match function here", "gui"); }

}  // namespace boxing
