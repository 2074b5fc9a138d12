/*
 * Builds image file names for the menus, the poster and the ring. Championship images put the
 * stored name in front of a fixed ending, so a change to a stored name also changes which files
 * are asked for. The lists are built afresh on each call, and the poster's goes through
 * `appendImages`, which keeps names unique.
 */
#include "game/ImageNames.h"

#include <algorithm>

#include "game/Bouts.h"

namespace boxing {

void appendImages(std::vector<std::string>& to, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        // The search covers what this loop has already added, so a name repeated within `files`
        // also goes in once.
        if (std::find(to.begin(), to.end(), file) == to.end()) to.push_back(file);
    }
}

std::string ringImage(Championship championship) { return std::string(championship.stored()) + "ring.png"; }

std::string beltImage(Championship championship) { return std::string(championship.stored()) + "belt.png"; }

std::string championshipImage(Championship championship) { return std::string(championship.stored()) + "champ.png"; }

std::string ringImage(const std::string& champSelection) { return ringImage(Championship::chosen(champSelection)); }

std::string beltImage(const std::string& champSelection) { return beltImage(Championship::chosen(champSelection)); }

std::vector<std::string> mainMenuImages() {
    return {"paper.jpg",           "localchamp.png",     "localchampbig.png",     "nationalchamp.png",
            "nationalchampbig.png", "worldchamp.png",    "worldchampbig.png",     "statsbutton.png",
            "statsbuttonbig.png",  "nationalchampgrey.png", "worldchampgrey.png", "champstar.png",
            "soundbutton.png",     "soundbuttonpressed.png", "musicbutton.png",   "musicbuttonpressed.png",
            "redcross.png"};
}

std::vector<std::string> mainMenuFirstFrameImages() {
    const std::vector<std::string> pressed{"localchampbig.png", "nationalchampbig.png", "worldchampbig.png",
                                           "statsbuttonbig.png", "soundbuttonpressed.png",
                                           "musicbuttonpressed.png"};
    std::vector<std::string> files;
    // Filtering keeps the menu's order and leaves 11 of its 17 names. The match is by exact text,
    // so a pressed image renamed in only one list would slip into the first frame.
    for (const std::string& file : mainMenuImages()) {
        if (std::find(pressed.begin(), pressed.end(), file) == pressed.end()) files.push_back(file);
    }
    return files;
}

std::vector<std::string> posterArt() { return {"paper.jpg", "postertop.png", "playertext.png", "playerhead.png"}; }

std::vector<std::string> posterImages(int bout) {
    // A bout outside 1 to 60, such as the 0 held before one is chosen, gets opponent 1; bout 35
    // gives 5 + 10 = 15.
    const int opponent = bout >= 1 && bout <= boutCount ? opponentNumber(bout) : 1;
    std::vector<std::string> files = posterArt();
    appendImages(files,
                 {"posterface" + std::to_string(opponent) + ".png", "enemyname" + std::to_string(opponent) + ".png"});
    return files;
}

}  // namespace boxing
