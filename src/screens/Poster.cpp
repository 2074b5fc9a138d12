/*
 * Shows the poster for the chosen bout, then moves on to the match by timer. Entry runs create,
 * which lays out the view, asks for the match's images and starts the delay once. A change of
 * shape runs layOut alone, so the picture is rebuilt from the game state while the delay runs on.
 */
#include "screens/Poster.h"

#include "engine/Log.h"
#include "game/GameState.h"
#include "match/MatchImages.h"

namespace boxing {

void PosterScreen::create(const engine::SceneEvent&) {
    const GameState& state = context().state;
    engine().platform().hideStatusBar();
    layOut();

    // The match's images are read while the poster is up.
    engine().platform().prefetchImages(matchImages(state.levelSelect, state.champSelection));

    // A plain timer of this screen: nothing pauses it, and it goes with the screen.
    timers().after(matchDelay, [this] { goToMatch(); });
}

void PosterScreen::layOut() {
    const GameState& state = context().state;
    const int bout = state.levelSelect;

    // The check comes before each table is indexed: a bout outside the table gives opponent 1 and
    // a record of 0 wins and 0 losses.
    const int opponent = BoutTable::contains(bout) ? opponentNumber(bout) : 1;
    const int wins = BoutTable::contains(bout) ? state.globalMatchWins[bout] : 0;
    const int losses = BoutTable::contains(bout) ? state.globalMatchLosses[bout] : 0;

    image("background", "paper.jpg", cx(), cy());
    image("posterHead", "postertop.png", cx(), top() + 40);
    image("playerName", "playertext.png", cx() - 82, cy() + 75);
    // The two sides mirror each other about the centre: with cx() at 160, the faces stand at 90
    // and 230, the names at 78 and 242.
    image("playerFace", "playerhead.png", cx() - 70, cy() - 80);
    image("enemyFace", "posterface" + std::to_string(opponent) + ".png", cx() + 70, cy() - 80);
    image("enemyName", "enemyname" + std::to_string(opponent) + ".png", cx() + 82, cy() + 75);
    auto heading = display().newText(view(), "Record In This Bout: ", cx(), top() + 82, defaultTextSize, inkColor);
    heading->name = "recordHeading";
    auto record = display().newText(view(),
                                    "Wins: " + engine::shortNumber(wins) + "  Losses: " + engine::shortNumber(losses),
                                    cx(), top() + 102, defaultTextSize, inkColor);
    record->name = "recordLine";
}

void PosterScreen::goToMatch() { engine().scenes().gotoScene("game"); }

void DummyScreen::create(const engine::SceneEvent&) { goTo("game"); }

}  // namespace boxing
