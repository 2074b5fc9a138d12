/*
 * Builds lists of image file names, first for single screens and then for the step ahead, to be
 * handed to the platform's prefetch. The after functions join the lists of screens that can
 * follow, as the saved progress and the current choice decide. They join through append, so a
 * picture that several screens share, such as paper.jpg, is listed once.
 */
#include "screens/ScreenImages.h"

#include <algorithm>

#include "screens/LevelSelect.h"
#include "screens/Progression.h"
#include "screens/Tutorial.h"

namespace boxing {

namespace {

// Keeps the order of first appearance and drops repeats, including those within files itself. Each
// name is searched for from the start of the list, so the cost grows with the square of its
// length.
void append(std::vector<std::string>& to, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (std::find(to.begin(), to.end(), file) == to.end()) to.push_back(file);
    }
}

// Any name but the two tested gets the local header, in step with firstBoutOf, which returns 1 for
// it.
std::string championshipHeader(const std::string& championship) {
    return championship == "national" ? "nationalchamp.png"
           : championship == "world"  ? "worldchamp.png"
                                      : "localchamp.png";
}

}  // namespace

std::vector<std::string> mainMenuImages() {
    return {interfaceSheetImage,     "paper.jpg",          "localchamp.png",     "localchampbig.png",
            "nationalchamp.png",     "nationalchampbig.png", "worldchamp.png",   "worldchampbig.png",
            "statsbutton.png",       "statsbuttonbig.png", "nationalchampgrey.png", "worldchampgrey.png",
            "champstar.png"};
}

std::vector<std::string> levelSelectImages(const std::string& championship) {
    std::vector<std::string> files{"paper.jpg",      championshipHeader(championship), "champstar.png",
                                   "backbutton.png", "backbuttonbig.png",              "blankface.png",
                                   "ko.png"};
    const int first = firstBoutOf(championship);
    // For "world" first is 41, so this covers bouts 41 to 60; heads that come out with the same
    // file name are kept once.
    for (int bout = first; bout < first + 20; ++bout) {
        append(files, {LevelSelectScreen::miniHead(bout), LevelSelectScreen::miniHeadBig(bout)});
    }
    return files;
}

std::vector<std::string> posterArt() { return {"paper.jpg", "postertop.png", "playertext.png", "playerhead.png"}; }

std::vector<std::string> posterImages(int bout) {
    // The same fallback as in the poster's create, so a bout outside the table still names the
    // faces that the poster would show.
    const int opponent = BoutTable::contains(bout) ? opponentNumber(bout) : 1;
    std::vector<std::string> files = posterArt();
    append(files, {"posterface" + std::to_string(opponent) + ".png", "enemyname" + std::to_string(opponent) + ".png"});
    return files;
}

std::vector<std::string> tutorialImages() {
    std::vector<std::string> files{interfaceSheetImage, "worldring.png", "sprites/papertop.jpg",
                                   "sprites/paperbottom.jpg"};
    for (int page = 1; page <= TutorialScreen::pageCount; ++page) files.push_back("tut" + std::to_string(page) + ".png");
    append(files, {"02c.png", "02e4ic.png", "02a.png", "hea_attack.png", "02b.png", "sta_attack.png", "bigbutton.png"});
    return files;
}

std::vector<std::string> statsImages() { return {"paper.jpg", "statsbutton.png", "backbutton.png", "backbuttonbig.png"}; }

std::vector<std::string> afterMainMenu(const GameState& state) {
    std::vector<std::string> files;
    // The local championship has no opening condition, so its list goes in unchecked.
    append(files, levelSelectImages("local"));
    if (nationalOpen(state.globalLevelsCompleted)) append(files, levelSelectImages("national"));
    if (worldOpen(state.globalLevelsCompleted)) append(files, levelSelectImages("world"));
    append(files, statsImages());
    return files;
}

std::vector<std::string> afterLevelSelect(const GameState& state) {
    // The faces are not named: which bout is chosen is not known, and twenty of each would
    // hold more memory than reading two costs.
    std::vector<std::string> files = posterArt();
    // Bout 1 belongs to the local championship, so the other two have no need of the tutorial's
    // pictures.
    if (state.champSelection == "local") append(files, tutorialImages());
    append(files, mainMenuImages());
    return files;
}

std::vector<std::string> afterMatch(const GameState& state) {
    std::vector<std::string> files = mainMenuImages();
    append(files, posterImages(state.levelSelect));
    return files;
}

}  // namespace boxing
