/*
 * Builds the main menu from the saved progress and handles its taps. The completion table decides
 * which championships are open and which stars show, while the settings record decides the red
 * crosses. Taps either store a choice in GameState and change screen, or flip a switch, update its
 * cross and save the settings at once.
 */
#include "screens/Gui.h"

#include "game/GameState.h"
#include "game/Progression.h"
#include "progress/ProgressStore.h"
#include "screens/ScreenImages.h"

namespace boxing {

// The belt rule is applied to the state before layOut reads it, and the pictures to prefetch are
// worked out from that same updated state.
void GuiScreen::create(const engine::SceneEvent&) {
    GameState& state = context().state;
    // The previous screen is always discarded by the scene manager.
    applyBeltRule(state);
    engine().platform().hideStatusBar();
    layOut();
    engine().platform().prefetchImages(afterMainMenu(state));
}

// Places everything relative to the screen centre and takes each visibility from the state as it
// is now, so the same state gives the same menu. It also sets the two cross pointers that the
// toggles use, so it has to run before a toggle can be tapped.
void GuiScreen::layOut() {
    const GameState& state = context().state;
    const BoutTable& completed = state.globalLevelsCompleted;
    const bool national = nationalOpen(completed);
    const bool world = worldOpen(completed);
    const double x = cx();
    const double y = cy();
    image("backgroundPaper", "paper.jpg", x, y);
    button("localChamps", engine::Look::fromFile("localchamp.png"), engine::Look::fromFile("localchampbig.png"), x,
           y - 195, [this] { chooseChampionship(Championship::local); });
    auto nationalButton =
        button("nationalChamps", engine::Look::fromFile("nationalchamp.png"),
               engine::Look::fromFile("nationalchampbig.png"), x, y - 122,
               [this] { chooseChampionship(Championship::national); });
    auto worldButton =
        button("worldChamps", engine::Look::fromFile("worldchamp.png"), engine::Look::fromFile("worldchampbig.png"), x,
               y - 49, [this] { chooseChampionship(Championship::world); });
    button("statsButton", engine::Look::fromFile("statsbutton.png"), engine::Look::fromFile("statsbuttonbig.png"), x,
           y + 24, [this] { goTo("stats"); });
    auto nationalGreyed = image("nationalGreyed", "nationalchampgrey.png", x, y - 122);
    auto worldGreyed = image("worldGreyed", "worldchampgrey.png", x, y - 49);
    // Button and greyed picture share one position, and their opposite flags keep exactly one of
    // them visible. The local championship has no greyed twin because it is never closed here.
    nationalButton->isVisible = national;
    nationalGreyed->isVisible = !national;
    worldButton->isVisible = world;
    worldGreyed->isVisible = !world;

    button("soundButton", engine::Look::fromFile("soundbutton.png"), engine::Look::fromFile("soundbuttonpressed.png"),
           x + 60, y + 168, [this] { toggleSound(); });
    button("musicButton", engine::Look::fromFile("musicbutton.png"), engine::Look::fromFile("musicbuttonpressed.png"),
           x - 60, y + 168, [this] { toggleMusic(); });
    soundRedCross_ = image("soundRedCross", "redcross.png", x + 60, y + 168);
    musicRedCross_ = image("musicRedCross", "redcross.png", x - 60, y + 168);
    soundRedCross_->isVisible = !state.globalVars.soundOn;
    musicRedCross_->isVisible = !state.globalVars.musicOn;
    // The crosses sit at the same coordinates as their buttons, so they are raised to stay visible
    // over them.
    soundRedCross_->toFront();
    musicRedCross_->toFront();

    // A belt is won when all twenty of its bouts are completed; the star follows the
    // completion table, whatever an older settings file may say.
    struct StarPlace {
        const char* name;
        double y;
        bool won;
    };
    // Each y repeats the offset of that championship's button above; moving a button means moving
    // its star and, for national and world, its greyed picture too.
    const StarPlace stars[] = {{"localStar", y - 195, Championship::local.beltWon(completed)},
                               {"nationalStar", y - 122, Championship::national.beltWon(completed)},
                               {"worldStar", y - 49, Championship::world.beltWon(completed)}};
    for (const StarPlace& place : stars) {
        auto star = image(place.name, "champstar.png", x, place.y);
        star->isVisible = place.won;
    }
}

// The selection must be stored before the change of screen, because the level selection reads
// champSelection to know which twenty bouts to lay out.
void GuiScreen::chooseChampionship(Championship championship) {
    context().state.champSelection = championship.stored();
    goTo("levelselect");
}

void GuiScreen::toggleSound() {
    GlobalVars& vars = context().state.globalVars;
    vars.soundOn = !vars.soundOn;
    soundRedCross_->isVisible = !vars.soundOn;
    context().store.saveSettings();
}

// Unlike the sound switch, this one acts on the audio engine directly, pausing or resuming
// everything it plays, so the change is heard at once. The cross shows the off state, hence the
// negation.
void GuiScreen::toggleMusic() {
    GlobalVars& vars = context().state.globalVars;
    vars.musicOn = !vars.musicOn;
    musicRedCross_->isVisible = !vars.musicOn;
    if (vars.musicOn) {
        engine().audio().resumeAll();
    } else {
        engine().audio().pauseAll();
    }
    context().store.saveSettings();
}

}  // namespace boxing
