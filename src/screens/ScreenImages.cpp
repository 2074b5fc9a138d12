#include "screens/ScreenImages.h"

#include "game/Bouts.h"
#include "game/ImageNames.h"

#include "screens/LevelSelect.h"
#include "screens/Progression.h"
#include "screens/Tutorial.h"

namespace boxing {

namespace {

std::string championshipHeader(const std::string& championship) {
    return championship == "national" ? "nationalchamp.png"
           : championship == "world"  ? "worldchamp.png"
                                      : "localchamp.png";
}

}  // namespace

std::vector<std::string> levelSelectImages(const std::string& championship) {
    std::vector<std::string> files{"paper.jpg",      championshipHeader(championship), "champstar.png",
                                   "backbutton.png", "backbuttonbig.png",              "blankface.png",
                                   "ko.png"};
    const int first = firstBoutOf(championship);
    for (int bout = first; bout < first + 20; ++bout) {
        appendImages(files, {LevelSelectScreen::miniHead(bout), LevelSelectScreen::miniHeadBig(bout)});
    }
    return files;
}

std::vector<std::string> tutorialImages() {
    // The ring of the bout the tutorial leads to.
    std::vector<std::string> files{interfaceSheetImage, ringImage(championshipOfBout(tutorialBout)),
                                   "sprites/papertop.jpg", "sprites/paperbottom.jpg"};
    for (int page = 1; page <= TutorialScreen::pageCount; ++page) files.push_back("tut" + std::to_string(page) + ".png");
    appendImages(files, {"02c.png", "02e4ic.png", "02a.png", "hea_attack.png", "02b.png", "bigbutton.png"});
    return files;
}

std::vector<std::string> statsImages() { return {"paper.jpg", "statsbutton.png", "backbutton.png", "backbuttonbig.png"}; }

std::vector<std::string> afterMainMenu(const GameState& state) {
    std::vector<std::string> files;
    appendImages(files, levelSelectImages("local"));
    if (nationalOpen(state.globalLevelsCompleted)) appendImages(files, levelSelectImages("national"));
    if (worldOpen(state.globalLevelsCompleted)) appendImages(files, levelSelectImages("world"));
    appendImages(files, statsImages());
    return files;
}

std::vector<std::string> afterLevelSelect(const GameState& state) {
    // The faces are not named: which bout is chosen is not known, and twenty of each would
    // hold more memory than reading two costs.
    std::vector<std::string> files = posterArt();
    if (state.champSelection == championshipOfBout(tutorialBout)) appendImages(files, tutorialImages());
    appendImages(files, mainMenuImages());
    return files;
}

}  // namespace boxing
