/*
 * Works out which image files a bout's match screen needs, and which ones come next once its
 * result shows, as lists of file names in reading order. matchImages joins the championship's ring
 * and belt, the opponent's sheet, the art common to every bout and the bout's own icons and
 * labels; afterMatch joins the menu and poster lists. Only names are handled here, no image is
 * opened.
 */
#include "match/MatchImages.h"

#include <algorithm>

#include "match/roster/BoutRoster.h"
#include "match/roster/FighterRecords.h"

namespace boxing {

namespace {

// The screen's own art and sheets, the same in every bout.
const std::vector<std::string>& everyBoutImages() {
    // Built on the first call and kept until the program ends, so later bouts reuse the same
    // vector.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> f{interfaceSheetImage, "defended.png", "plusstars.png", "damagestars.png",
                                   "sprites/papertop.jpg", "sprites/paperbottom.jpg", "iconcross.png",
                                   "rightarrow.png", "rightarrowpressed.png", "leftbutton.png",
                                   "leftbuttonpressed.png", "greyedlabel.png", "greyedicon.png", "newmovemenu.png",
                                   "okbutton.png", "okbuttonpressed.png", "newattack.png", "newdefend.png",
                                   "newspecial.png", "healthincrease.png", "staminaincrease.png", "youlosetext.png",
                                   "youlosebypoints.png", "youwintext.png", "tryagaintext.png", "enemyturn.png"};
        for (int hint = 1; hint <= 5; ++hint) f.push_back("hint" + std::to_string(hint) + ".png");
        for (int round = 1; round <= 9; ++round) f.push_back("round" + std::to_string(round) + ".png");
        return f;
    }();
    return files;
}

// A row's entry can be an empty string, which names no file and so is left out.
void addRow(const RowTexts& texts, std::vector<std::string>& files) {
    for (const std::string& file : texts) {
        if (!file.empty()) files.push_back(file);
    }
}

}  // namespace

std::vector<std::string> matchImages(int bout, const std::string& champSelection) {
    // The ring and the opponent first: the largest, so the first to be read.
    std::vector<std::string> files;
    files.push_back(ringImage(champSelection));
    const FighterSetup setup = setupForBout(bout);
    const PlayerStats& p = setup.playerStats;
    // Inserted at the front, ahead of the ring already in the list; without a sprite file the ring
    // stays first.
    if (!p.fighterSprite.empty()) files.insert(files.begin(), p.fighterSprite);
    files.insert(files.end(), everyBoutImages().begin(), everyBoutImages().end());
    for (const RowTexts* texts : {&p.attackLabel, &p.attackIcon, &p.defendLabel, &p.defendIcon, &p.specialLabel,
                                  &p.specialIcon, &setup.enemySpriteLabels.icon, &setup.enemySpriteLabels.label}) {
        addRow(*texts, files);
    }
    files.push_back(beltImage(champSelection));
    // The lists can repeat a name, so each is kept at its first place only: a, b, a becomes a, b.
    // Sorting to remove repeats would lose the reading order.
    std::vector<std::string> once;
    for (const std::string& file : files) {
        if (std::find(once.begin(), once.end(), file) == once.end()) once.push_back(file);
    }
    return once;
}

std::vector<std::string> afterMatch(const GameState& state) {
    // A new try leads through the poster to a match, which draws from the interface sheet.
    std::vector<std::string> files{interfaceSheetImage};
    appendImages(files, mainMenuImages());
    appendImages(files, posterImages(state.levelSelect));
    return files;
}

}  // namespace boxing
