// Files that arrive late, as in the browser, where they are fetched while the player plays:
// a screen is entered once its images are here, the tapped button showing its pressed look
// meanwhile; while fetching fails the screen comes without them, and each is drawn the
// moment it arrives.

#include <algorithm>

#include "MenuHarness.h"
#include "screens/LevelSelect.h"

namespace boxing::testing {
namespace {

using LateFiles = MenuHarness;

bool contains(const std::vector<std::string>& looks, const std::string& look) {
    return std::find(looks.begin(), looks.end(), look) != looks.end();
}

TEST_F(LateFiles, ATapWhoseScreenIsNotReadyKeepsThePressedButtonUntilItsFilesArrive) {
    const std::string late = LevelSelectScreen::miniHead(1);
    driver().platform().holdBack(late);
    ASSERT_TRUE(driver().tap("localChamps"));
    engine().settle();

    // The player sees the answer at once, and the menu runs on: seconds pass, nothing breaks.
    for (int frame = 0; frame < 3; ++frame) {
        driver().advance(500);
        EXPECT_EQ(scene(), "gui");
        const std::vector<std::string> looks = drawnLooks();
        EXPECT_TRUE(contains(looks, "localchampbig.png")) << "the pressed look is on show";
        EXPECT_FALSE(contains(looks, "localchamp.png"));
    }
    // The waiting screen's images are the ones fetched first.
    EXPECT_TRUE(contains(driver().platform().namedAhead(), late));
    // A second tap elsewhere does not take the player somewhere else.
    ASSERT_TRUE(driver().tap("statsButton"));
    engine().settle();

    driver().platform().arrive(late);
    driver().advance(16);
    EXPECT_EQ(scene(), "levelselect");
    EXPECT_TRUE(contains(drawnLooks(), late));
}

TEST_F(LateFiles, WhileFetchingFailsTheScreenComesWithItsWayBackAndALateImageIsDrawnOnArrival) {
    const std::string late = LevelSelectScreen::miniHead(1);
    driver().platform().holdBack(late);
    driver().platform().setFetchingFails(true);
    ASSERT_TRUE(driver().tap("localChamps"));
    engine().settle();
    EXPECT_EQ(scene(), "levelselect");
    EXPECT_TRUE(shown("backButton"));
    engine().render();
    const std::vector<std::string> without = drawnLooks();
    EXPECT_TRUE(contains(without, "backbutton.png"));
    EXPECT_FALSE(contains(without, late));
    EXPECT_FALSE(engine().renderIfChanged()) << "nothing new until the file is here";

    // The link is back: the image is drawn in the next frame, without leaving the screen.
    driver().platform().setFetchingFails(false);
    driver().platform().arrive(late);
    EXPECT_TRUE(engine().renderIfChanged());
    EXPECT_TRUE(contains(drawnLooks(), late));
    EXPECT_EQ(scene(), "levelselect");

    // The way back works while an image is still on its way.
    driver().platform().holdBack("blankface.png");
    ASSERT_TRUE(driver().tap("backButton"));
    engine().settle();
    EXPECT_EQ(scene(), "gui");
}

}  // namespace
}  // namespace boxing::testing
