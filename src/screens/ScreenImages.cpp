#include "screens/ScreenImages.h"

#include "game/Bouts.h"
#include "game/ImageNames.h"
#include "game/Progression.h"

#include "screens/LevelSelect.h"
#include "screens/Tutorial.h"

namespace boxing {

std::vector<std::string> levelSelectImages(Championship championship) {
    std::vector<std::string> files{"paper.jpg",      championshipImage(championship), "champstar.png",
                                   "backbutton.png", "backbuttonbig.png",             "blankface.png",
                                   "ko.png"};
    for (int bout = championship.firstBout(); bout <= championship.lastBout(); ++bout) {
        appendImages(files, {LevelSelectScreen::miniHead(bout), LevelSelectScreen::miniHeadBig(bout)});
    }
    return files;
}

std::vector<std::string> tutorialImages() {
    // The ring of the bout the tutorial leads to.
    std::vector<std::string> files{interfaceSheetImage, ringImage(Championship::ofBout(tutorialBout)),
                                   "sprites/papertop.jpg", "sprites/paperbottom.jpg"};
    for (int page = 1; page <= TutorialScreen::pageCount; ++page) files.push_back("tut" + std::to_string(page) + ".png");
    appendImages(files, {"02c.png", "02e4ic.png", "02a.png", "hea_attack.png", "02b.png", "bigbutton.png"});
    return files;
}

std::vector<std::string> statsImages() { return {"paper.jpg", "statsbutton.png", "backbutton.png", "backbuttonbig.png"}; }

std::vector<std::string> afterMainMenu(const GameState& state) {
    std::vector<std::string> files;
    const BoutTable& completed = state.globalLevelsCompleted;
    appendImages(files, levelSelectImages(Championship::local));
    if (nationalOpen(completed)) appendImages(files, levelSelectImages(Championship::national));
    if (worldOpen(completed)) appendImages(files, levelSelectImages(Championship::world));
    appendImages(files, statsImages());
    return files;
}

std::vector<std::string> afterLevelSelect(const GameState& state) {
    // The faces are not named: which bout is chosen is not known, and twenty of each would
    // hold more memory than reading two costs.
    std::vector<std::string> files = posterArt();
    if (Championship::fromStored(state.champSelection) == Championship::ofBout(tutorialBout)) {
        appendImages(files, tutorialImages());
    }
    // The match that the poster leads to draws from the interface sheet.
    appendImages(files, {interfaceSheetImage});
    appendImages(files, mainMenuImages());
    return files;
}

}  // namespace boxing
