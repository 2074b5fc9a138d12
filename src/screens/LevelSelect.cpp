/*
 * Lays out the twenty bouts of the championship held in champSelection and opens the one that is
 * tapped. The completion table drives which heads can be seen, which carry a KO mark and whether
 * the star shows. A tap records the bout in levelSelect before leaving, so the next screen can
 * find it.
 */
#include "screens/LevelSelect.h"

#include <cmath>

#include "game/GameState.h"
#include "game/Progression.h"
#include "screens/ScreenImages.h"

namespace boxing {

std::string LevelSelectScreen::miniHead(int bout) { return "minihead" + std::to_string(opponentNumber(bout)) + ".png"; }

std::string LevelSelectScreen::miniHeadBig(int bout) {
    // Head 20 gives "minihead20big.png", head 21 gives "miniheadbig21.png".
    const int n = opponentNumber(bout);
    // The art puts the number before "big" for the first twenty heads and after it for the
    // world championship's ten.
    return n <= 20 ? "minihead" + std::to_string(n) + "big.png" : "miniheadbig" + std::to_string(n) + ".png";
}

void LevelSelectScreen::create(const engine::SceneEvent&) {
    GameState& state = context().state;
    applyBeltRule(state);
    layOut();
    engine().platform().prefetchImages(afterLevelSelect(state));
}

void LevelSelectScreen::layOut() {
    const GameState& state = context().state;
    const BoutTable& completed = state.globalLevelsCompleted;
    const Championship championship = Championship::chosen(state.champSelection);
    const int first = championship.firstBout();
    // Turns the first bout into the number of groups before this championship: 1 gives 0, and 21
    // gives 4, so its first column reads open[5].
    const int groupOffset = (first - 1) / 5;

    GroupFlags open = levelGroupOpen(completed);
    if (completed[1] == 1) open[5] = true;  // bout 1 also opens the first national group

    const double wide = engine().viewport().actualContentWidth();
    const double high = engine().viewport().actualContentHeight();
    const double widthUnit = wide / 5;
    const double heightUnit = high / 8.5 + 4;

    image("backgroundPaper", "paper.jpg", cx(), cy());
    image("championship", championshipImage(championship), cx(), top() + 37);
    auto champStar = image("champStar", "champstar.png", cx(), top() + 37);
    champStar->isVisible = championship.beltWon(completed);
    button("backButton", engine::Look::fromFile("backbutton.png"), engine::Look::fromFile("backbuttonbig.png"),
           left() + 27, top() + 27, [this] { goTo("gui"); });

    for (int k = 1; k <= 20; ++k) {
        // Integer division fills column by column: k = 5 gives column 1, row 5; k = 6 gives column
        // 2, row 1; k = 20 gives column 4, row 5.
        const int column = (k + 4) / 5;
        const int row = k - 5 * (column - 1);
        const int bout = first + k - 1;
        const double x = left() + column * widthUnit;
        // Row 1 starts two units down, which leaves space at the top for the championship picture
        // and the back button.
        const double y = top() + (row + 1) * heightUnit;

        // The blank face stays visible at every place, so a bout whose button is hidden still
        // shows an empty head.
        image("blankFaces" + std::to_string(k), "blankface.png", x, y);
        // Bout buttons act on a tap, not on a release.
        auto boutButton = std::make_shared<engine::Button>(
            display().picture(engine::Look::fromFile(miniHead(bout))),
            display().picture(engine::Look::fromFile(miniHeadBig(bout))), engine::ButtonMode::Tap,
            [this, bout] { boutButtonTap(bout); });
        boutButton->x = x;
        boutButton->y = y;
        view().insert(boutButton);
        // Buttons are named by bout, but faces and KO marks by place: with a first bout of 21,
        // "boutButtons21" stands at "blankFaces1".
        boutButton->name = "boutButtons" + std::to_string(bout);
        bool shown = open[groupOffset + column];
        if (completed[1] != 1 && bout >= 2 && bout <= 5) shown = false;  // only bout 1 until it is won
        // Bout 1 shows while it is not completed even if its group flag is false, so a new player
        // has a bout to start with.
        if (bout == 1) shown = shown || completed[1] != 1;
        boutButton->isVisible = shown;
        auto koMark = image("koMarks" + std::to_string(k), "ko.png", x, y);
        koMark->isVisible = completed[bout] == 1;
    }
}

// Only bout 1 goes by way of the tutorial, including when it is replayed.
void LevelSelectScreen::boutButtonTap(int num) {
    context().state.levelSelect = num;
    goTo(num == 1 ? "tutorial" : "poster");
}

}  // namespace boxing
