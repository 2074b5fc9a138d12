/*
 * Builds the in-match pause button, the menu and the two confirm dialogs once, hidden except for
 * the button, and afterwards works by toggling visibility. Control runs from a button handler to
 * pauseMatch or resumeMatch, which undo each other: the manager's timers and transitions, the
 * opponent's sprite, the grey overlay and the defended markers. matchFlags.pauseMenuActive is the
 * shared state, also read by TurnFlow, which pauses timers and transitions it creates while the
 * flag is set. The dialogs replace the menu without resuming the match. Once a result is shown or
 * the match is left, opening, resuming and the dialogs are blocked, and closeForResult does the
 * reduced clean-up.
 */
#include "match/PauseMenu.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "atlases/SheetInfo.h"
#include "engine/Engine.h"
#include "game/GameState.h"
#include "match/Match.h"
#include "progress/ProgressStore.h"
#include "game/ImageNames.h"

namespace boxing {

namespace {

engine::Look interfaceFrame(const MatchData& d, const std::string& frameName)
{
    // With no sheet info, or a frame name the sheet does not know, frame 0 is used instead of
    // failing, so a mistyped name shows up as a wrong picture.
    const int frame = d.sheetInfo ? d.sheetInfo->getFrameIndex(frameName).value_or(0) : 0;
    return engine::Look::fromSheet(d.uiImageSheet, frame);
}

using Objects = std::initializer_list<std::shared_ptr<engine::DisplayObject>>;

// A null pointer is skipped, so callers can pass objects that have not been built.
void setShown(const std::shared_ptr<engine::DisplayObject>& object, bool shown)
{
    if (object) object->isVisible = shown;
}

void raise(const std::shared_ptr<engine::DisplayObject>& object)
{
    if (object) object->toFront();
}

}  // namespace

// Needs the interface sheet already loaded by MatchSetup, since the frames below are looked up in
// it by name.
void PauseMenu::build()
{
    engine::Engine& engine = match_.context.engine;
    engine::DisplayFactory& display = engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(engine.viewport());

    const auto image = [&](const char* objectName, const char* frame, double x, double y) {
        auto object = display.newImage(view, interfaceFrame(d, frame), x, y);
        object->name = objectName;
        object->anchor = engine::anchors::top;
        object->isVisible = false;
        return object;
    };
    // The pressed look is found by name, so "nobutton" also needs a frame "nobuttonpressed" in the
    // sheet. The handler captures this, so the PauseMenu must outlive its buttons.
    const auto button = [&](const char* objectName, const std::string& frame, double x, double y,
                            void (PauseMenu::*action)()) {
        auto object = display.newButton(view, interfaceFrame(d, frame), interfaceFrame(d, frame + "pressed"),
                                        [this, action] { (this->*action)(); }, x, y);
        object->name = objectName;
        object->anchor = engine::anchors::top;
        object->isVisible = false;
        return object;
    };

    pauseMenuBackground = image("pauseMenuBackground", "bigredmenu", e.cx, e.T + 200);
    d.smallMenuPanel = image("smallMenuPanel", "smallredmenu", e.cx, e.T + 200);
    quitConfirmText = image("quitConfirmText", "quittext", e.cx, e.T + 185);
    restartConfirmText = image("restartConfirmText", "restarttext", e.cx, e.T + 185);
    d.pauseButton = button("pauseButton", "pausebutton", e.R - 33, e.T + 33, &PauseMenu::togglePauseMenu);
    // Overrides the helper's defaults: this control is visible from the start and is placed by its
    // top right corner, 33 in from the right and top edges.
    d.pauseButton->isVisible = true;
    d.pauseButton->anchor = engine::anchors::topRight;
    closePauseButton = button("closePauseButton", "crossbutton", e.cx + 95, e.T + 90, &PauseMenu::closePauseMenu);
    pauseSoundButton = button("pauseSoundButton", "soundbutton", e.cx + 50, e.T + 145, &PauseMenu::toggleSound);
    pauseMusicButton = button("pauseMusicButton", "musicbutton", e.cx - 50, e.T + 145, &PauseMenu::toggleMusic);
    pauseExitButton = button("pauseExitButton", "exitbutton", e.cx + 50, e.T + 260, &PauseMenu::showQuitConfirm);
    pauseRestartButton =
        button("pauseRestartButton", "restartbutton", e.cx - 50, e.T + 260, &PauseMenu::showRestartConfirm);
    // The dialog's cross and No both lead back to the menu, while the menu's own cross lets the
    // match go on.
    closeConfirmButton =
        button("closeConfirmButton", "crossbutton", e.cx + 95, e.T + 150, &PauseMenu::backToPauseMenu);
    d.confirmNoButton = button("confirmNoButton", "nobutton", e.cx + 40, e.T + 220, &PauseMenu::backToPauseMenu);
    quitYesButton = button("quitYesButton", "yesbutton", e.cx - 40, e.T + 220, &PauseMenu::confirmQuit);
    // Shares its position with quitYesButton, so the two must not be shown together; each dialog
    // first hides everything and then shows its own Yes.
    d.restartYesButton = button("restartYesButton", "yesbutton", e.cx - 40, e.T + 220, &PauseMenu::confirmRestart);
    // The crosses have the same coordinates as the sound and music buttons, and pauseMatch raises
    // them last so that they lie over them.
    soundOffCross = image("soundOffCross", "redcross", e.cx + 50, e.T + 145);
    musicOffCross = image("musicOffCross", "redcross", e.cx - 50, e.T + 145);
}

// The common gate of the pause controls: true once a result is on screen or the match has been
// left.
bool PauseMenu::resultShown() const { return match_.results.resultShown() || match_.results.matchLeft(); }

// The flag stays set while a confirm dialog is open, so pressing the pause button there closes the
// dialog and resumes the match rather than returning to the menu.
void PauseMenu::togglePauseMenu()
{
    // A shown result is final: the pause button no longer opens or closes anything.
    if (resultShown()) return;
    if (match_.data.matchFlags.pauseMenuActive) {
        resumeMatch();
    } else {
        pauseMatch();
    }
}

void PauseMenu::pauseMatch()
{
    if (resultShown()) return;
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;

    // From here on TurnFlow creates its timers and transitions paused; the two calls below deal
    // with those that already exist.
    d.matchFlags.pauseMenuActive = true;
    mv.timerTransitionManager->pauseAllTransitions();
    mv.timerTransitionManager->pauseAllTimers();
    match_.effects.pauseEnemySprite();
    match_.effects.fadeInGreyScreen(mv.greyScreenTimer, 0.5);

    // Bottom to top above the overlay; the pause button stays under it, dimmed but live.
    for (const auto& object : Objects{pauseMenuBackground,
                               pauseMusicButton,
                               pauseRestartButton,
                               pauseExitButton,
                               pauseSoundButton,
                               closePauseButton,
                               d.smallMenuPanel,
                               closeConfirmButton,
                               quitConfirmText,
                               d.confirmNoButton,
                               quitYesButton,
                               restartConfirmText,
                               d.restartYesButton,
                               soundOffCross,
                               musicOffCross}) {
        raise(object);
    }
    // Undone by bringDefendedMarkersToFront in resumeMatch and closeForResult.
    match_.effects.sendDefendedMarkersToBack();

    setShown(pauseMenuBackground, true);
    setShown(pauseMusicButton, true);
    setShown(pauseSoundButton, true);
    setShown(pauseRestartButton, true);
    setShown(pauseExitButton, true);
    setShown(closePauseButton, true);
    // A cross means off: with soundActive false the cross is shown, with true it is hidden.
    setShown(soundOffCross, !d.matchFlags.soundActive);
    setShown(musicOffCross, !d.matchFlags.musicActive);
}

void PauseMenu::resumeMatch()
{
    // After a result the frozen timers stay frozen for good.
    if (resultShown()) return;
    MatchData& d = match_.data;
    MatchVars& mv = d.matchVars;

    match_.effects.bringDefendedMarkersToFront();
    // Cleared before the timers restart, so that a callback adding a new timer through TurnFlow
    // does not get it paused with no menu left to release it.
    d.matchFlags.pauseMenuActive = false;
    match_.effects.fadeOutGreyScreen(mv.greyScreenTimer);
    mv.timerTransitionManager->resumeAllTimers();
    mv.timerTransitionManager->resumeAllTransitions();
    match_.effects.resumeEnemySprite();
    hideMenuObjects();
}

// Hides the menu and both dialogs alike, so callers need not know which was open. The pause button
// is not in the list and stays visible.
void PauseMenu::hideMenuObjects()
{
    MatchData& d = match_.data;
    for (const auto& object : Objects{pauseMenuBackground,
                               pauseMusicButton,
                               pauseSoundButton,
                               pauseRestartButton,
                               pauseExitButton,
                               closePauseButton,
                               soundOffCross,
                               musicOffCross,
                               d.smallMenuPanel,
                               quitConfirmText,
                               restartConfirmText,
                               closeConfirmButton,
                               d.confirmNoButton,
                               quitYesButton,
                               d.restartYesButton}) {
        setShown(object, false);
    }
}

void PauseMenu::closePauseMenu() { resumeMatch(); }

// Closing and reopening hides the dialog, then shows the menu with its crosses matching the
// current switches. Both halves run in one call, so the match is paused again straight away.
void PauseMenu::backToPauseMenu()
{
    resumeMatch();
    pauseMatch();
}

// Swaps the menu for the dialog while timers, sprite and overlay stay as pauseMatch left them. The
// dialog's objects were already raised there, so showing them is enough.
void PauseMenu::showQuitConfirm()
{
    if (resultShown()) return;
    MatchData& d = match_.data;
    hideMenuObjects();
    d.matchFlags.pauseMenuActive = true;
    setShown(d.smallMenuPanel, true);
    setShown(quitConfirmText, true);
    // Requests the main menu's images while the player is still deciding.
    match_.context.engine.platform().prefetchImages(mainMenuImages());
    setShown(closeConfirmButton, true);
    setShown(d.confirmNoButton, true);
    setShown(quitYesButton, true);
}

void PauseMenu::showRestartConfirm()
{
    if (resultShown()) return;
    MatchData& d = match_.data;
    hideMenuObjects();
    d.matchFlags.pauseMenuActive = true;
    setShown(d.smallMenuPanel, true);
    setShown(restartConfirmText, true);
    // A new try starts on the bout's poster: its images are read while the player decides.
    match_.context.engine.platform().prefetchImages(posterImages(match_.context.state.levelSelect));
    setShown(closeConfirmButton, true);
    setShown(d.confirmNoButton, true);
    setShown(d.restartYesButton, true);
}

void PauseMenu::confirmQuit()
{
    // Has to come first, because resumeMatch does nothing once the match counts as left.
    resumeMatch();
    match_.results.quitMatchFunction();
}

void PauseMenu::confirmRestart()
{
    // Also the Yes of the two lost screens, where resumeMatch does nothing.
    resumeMatch();
    match_.results.restartMatchFunction();
}

// Changes two flags together: soundActive governs the current match, while soundOn is what the
// next match copies at entry and must agree with it.
void PauseMenu::toggleSound()
{
    MatchData& d = match_.data;
    GlobalVars& vars = match_.context.state.globalVars;
    if (d.matchFlags.soundActive) {
        setShown(soundOffCross, true);
        vars.soundOn = false;
        d.matchFlags.soundActive = false;
    } else {
        setShown(soundOffCross, false);
        vars.soundOn = true;
        d.matchFlags.soundActive = true;
    }
    match_.context.store.saveSettings();
}

// Works like toggleSound, but also pauses or resumes the audio output, because music already
// playing would not react to the flag alone.
void PauseMenu::toggleMusic()
{
    MatchData& d = match_.data;
    GlobalVars& vars = match_.context.state.globalVars;
    engine::AudioOutput& audio = match_.context.engine.audio();
    if (d.matchFlags.musicActive) {
        setShown(musicOffCross, true);
        vars.musicOn = false;
        d.matchFlags.musicActive = false;
        audio.pauseAll();
    } else {
        setShown(musicOffCross, false);
        vars.musicOn = true;
        d.matchFlags.musicActive = true;
        audio.resumeAll();
    }
    match_.context.store.saveSettings();
}

void PauseMenu::closeForResult()
{
    MatchData& d = match_.data;
    // With no menu open there is no overlay or marker order to undo, and a second call ends here
    // too.
    if (!d.matchFlags.pauseMenuActive) return;
    MatchVars& mv = d.matchVars;
    // The menu or dialog goes, but the match is not resumed: its timers stay frozen. What
    // a result leaves running anyway goes on: the fades under way and the sprite.
    match_.effects.bringDefendedMarkersToFront();
    // Lets transitions that TurnFlow creates after the result run instead of starting paused.
    d.matchFlags.pauseMenuActive = false;
    match_.effects.fadeOutGreyScreen(mv.greyScreenTimer);
    mv.timerTransitionManager->resumeAllTransitions();
    match_.effects.resumeEnemySprite();
    hideMenuObjects();
}

}  // namespace boxing
