// The images a screen names ahead for the next one: every file a menu screen loads when it
// is entered is among those its list names, so that reading them ahead leaves nothing to
// read on the way in.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MenuHarness.h"
#include "match/MatchImages.h"
#include "screens/ScreenImages.h"

namespace boxing::testing {
namespace {

// Compares the image lists that screens name ahead with the files really loaded or drawn, and with
// the lists of the screens that follow. A file loaded but not named is a failure, while a name
// that goes unused is not. Several list functions read the shared game state, so each test sets
// the completed bouts, championship and chosen bout before asking for a list or entering a scene.
class ScreenImages : public MenuHarness {
protected:
    // The files loaded by entering `scene`.
    std::vector<std::string> loadedEntering(const std::string& scene) {
        // The platform's record keeps growing over a test, so the length before the visit marks
        // where this screen's files begin. With 12 entries before and 15 after, the last three are
        // returned.
        const std::size_t before = driver().platform().loadedFiles().size();
        visit(scene);
        const auto& all = driver().platform().loadedFiles();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    // Gives the entries of `loaded` absent from `named`, in their order and with duplicates kept.
    // An empty result means full cover, but an empty `loaded` gives the same result.
    static std::vector<std::string> notNamed(const std::vector<std::string>& loaded,
                                             const std::vector<std::string>& named) {
        const std::set<std::string> list(named.begin(), named.end());
        std::vector<std::string> missing;
        for (const std::string& file : loaded) {
            if (list.count(file) == 0) missing.push_back(file);
        }
        return missing;
    }
};

TEST_F(ScreenImages, EachMenuScreenLoadsOnlyWhatItsListNames) {
    completeRange(1, 60);  // every button and face shown
    EXPECT_THAT(notNamed(loadedEntering("stats"), statsImages()), ::testing::IsEmpty()) << "statistics";
    EXPECT_THAT(notNamed(loadedEntering("gui"), mainMenuImages()), ::testing::IsEmpty()) << "main menu";
    for (const std::string championship : {"local", "national", "world"}) {
        state().champSelection = championship;
        EXPECT_THAT(notNamed(loadedEntering("levelselect"), levelSelectImages(Championship::chosen(championship))), ::testing::IsEmpty())
            << "bout selection " << championship;
    }
    state().levelSelect = 1;
    EXPECT_THAT(notNamed(loadedEntering("tutorial"), tutorialImages()), ::testing::IsEmpty()) << "tutorial";
    // The first and last bout of each championship, where a wrong limit would show: 20 is still
    // local and 21 national, 40 is still national and 41 world.
    for (int bout : {1, 20, 21, 40, 41, 60}) {
        state().levelSelect = bout;
        state().champSelection = bout >= 41 ? "world" : bout >= 21 ? "national" : "local";
        EXPECT_THAT(notNamed(loadedEntering("poster"), posterImages(bout)), ::testing::IsEmpty()) << "poster " << bout;
    }
}

TEST_F(ScreenImages, WhatAScreenNamesAheadCoversTheScreensItLeadsTo) {
    completeRange(1, 60);
    // Taken with all sixty bouts completed, so that the menu can lead to each of the three
    // championships checked below.
    const std::vector<std::string> afterMenu = afterMainMenu(state());
    for (const std::string championship : {"local", "national", "world"}) {
        EXPECT_THAT(notNamed(levelSelectImages(Championship::chosen(championship)), afterMenu), ::testing::IsEmpty()) << championship;
    }
    EXPECT_THAT(notNamed(statsImages(), afterMenu), ::testing::IsEmpty());

    state().champSelection = "local";
    const std::vector<std::string> afterLocal = afterLevelSelect(state());
    EXPECT_THAT(notNamed(tutorialImages(), afterLocal), ::testing::IsEmpty());
    EXPECT_THAT(notNamed(mainMenuImages(), afterLocal), ::testing::IsEmpty());
    // The bout is not chosen yet at this point, so the check uses the poster art that takes no
    // bout number. After a match the bout is known, and the full list for bout 7 is required
    // below.
    EXPECT_THAT(notNamed(posterArt(), afterLocal), ::testing::IsEmpty());

    state().levelSelect = 7;
    EXPECT_THAT(notNamed(mainMenuImages(), afterMatch(state())), ::testing::IsEmpty());
    EXPECT_THAT(notNamed(posterImages(7), afterMatch(state())), ::testing::IsEmpty());
}

bool names(const std::vector<std::string>& files, const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

TEST_F(ScreenImages, TheMainMenusFirstFrameNamesWhatItDrawsAndNotTheInterfaceSheet) {
    // Every look of the menu at once: all open, every belt won, both switches off.
    completeRange(1, 60);
    state().globalVars.soundOn = false;
    state().globalVars.musicOn = false;
    // Clearing before the visit makes the check on loaded files speak of the main menu's own entry
    // alone.
    driver().platform().clearLoadedFiles();
    visit("gui");
    const std::vector<std::string> first = mainMenuFirstFrameImages();
    EXPECT_FALSE(names(first, interfaceSheetImage));
    EXPECT_FALSE(names(mainMenuImages(), interfaceSheetImage));
    EXPECT_FALSE(names(driver().platform().loadedFiles(), interfaceSheetImage));
    std::vector<std::string> drawnFiles;
    for (const DrawnThing& d : drawnFrame()) drawnFiles.push_back(d.look);
    // The frame drawn is the measure here, not the loading record: whatever it shows must be in
    // the first-frame list.
    EXPECT_THAT(notNamed(drawnFiles, first), ::testing::IsEmpty());
    // The pressed looks are not part of the resting menu, so the first-frame list has to leave
    // them out.
    for (const char* pressed : {"localchampbig.png", "statsbuttonbig.png", "soundbuttonpressed.png",
                                "musicbuttonpressed.png"}) {
        EXPECT_FALSE(names(first, pressed)) << pressed;
    }
}

TEST_F(ScreenImages, TheInterfaceSheetIsStillNamedAheadOfTheTutorialAndEveryMatch) {
    completeRange(1, 60);
    EXPECT_TRUE(names(tutorialImages(), interfaceSheetImage));
    for (const std::string championship : {"local", "national", "world"}) {
        // The list is worked out from the state, so the championship has to be set before each
        // call.
        state().champSelection = championship;
        EXPECT_TRUE(names(afterLevelSelect(state()), interfaceSheetImage)) << championship;
    }
    for (int bout : {1, 27, 60}) {
        state().levelSelect = bout;
        EXPECT_TRUE(names(matchImages(bout, state().champSelection), interfaceSheetImage)) << bout;
        EXPECT_TRUE(names(afterMatch(state()), interfaceSheetImage)) << bout;
    }
}

// Completes no bouts, unlike the tests above, so only the local championship is open. The first
// local face must be named and the face of bout 21 must not.
TEST_F(ScreenImages, AMainMenuOfOneChampionshipNamesNoOtherBoutSelection) {
    const std::vector<std::string> named = afterMainMenu(state());
    EXPECT_NE(std::find(named.begin(), named.end(), "minihead1.png"), named.end());
    EXPECT_EQ(std::find(named.begin(), named.end(), "minihead21.png"), named.end());
}

}  // namespace
}  // namespace boxing::testing
