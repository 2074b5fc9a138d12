// The back key's quit dialog over the real screens, the fight poster and a running match
// included: it stops nothing, "Cancel" leaves the screen as it was, "OK" ends the app.

#include "MenuHarness.h"

namespace boxing::testing {
namespace {

class QuitDialog : public MenuHarness {
protected:
    void openDialog() {
        EXPECT_FALSE(driver().keyDown("back"));
        EXPECT_FALSE(driver().alertOpen());
        EXPECT_TRUE(driver().keyUp("back"));
        ASSERT_TRUE(driver().alertOpen());
        EXPECT_EQ(driver().alertTitle(), "Quit");
    }
};

TEST_F(QuitDialog, OnThePosterTheMatchStillStartsOnTime) {
    state().levelSelect = 2;
    visit("poster");
    driver().advance(1000);
    openDialog();
    driver().advance(2000);
    EXPECT_EQ(scene(), "game");  // the poster's timer ran while the dialog was up
    driver().answerAlert(1);
    EXPECT_FALSE(driver().alertOpen());
    EXPECT_EQ(scene(), "game");
    EXPECT_FALSE(driver().platform().quitRequested());
}

TEST_F(QuitDialog, InARunningMatchItPausesNothingAndCancelLeavesTheMatchAsItWas) {
    state().levelSelect = 2;
    visit("poster");
    driver().advance(3000);
    ASSERT_EQ(scene(), "game");
    driver().advance(1200);  // the first round banner is up from 1000 after entry
    ASSERT_TRUE(shown("roundNumberImage"));
    driver().platform().clearAudioCalls();

    openDialog();
    driver().advance(1600);  // 2800 after entry: the banner is gone, as without the dialog
    EXPECT_FALSE(shown("roundNumberImage"));
    EXPECT_TRUE(driver().platform().audioCalls().empty());  // nothing paused or stopped

    driver().answerAlert(1);
    EXPECT_FALSE(driver().alertOpen());
    EXPECT_EQ(scene(), "game");
    EXPECT_FALSE(driver().platform().quitRequested());
    EXPECT_TRUE(driver().platform().audioCalls().empty());

    // A second release opens it again; "OK" ends the app.
    openDialog();
    driver().answerAlert(2);
    EXPECT_TRUE(driver().platform().quitRequested());
}

}  // namespace
}  // namespace boxing::testing
