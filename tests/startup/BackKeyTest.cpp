// The back key opens the quit dialog on every screen; only "OK" ends the app.

#include <ostream>

#include "StartupFixture.h"

namespace boxing::testing {
namespace {

struct BackKeyCase {
    const char* screen;
    int button;  // 1 "Cancel", 2 "OK", 0 closed without a click
    bool quits;
};

const char* answerName(const BackKeyCase& c)
{
    return c.button == 1 ? "Cancel" : c.button == 2 ? "Ok" : "ClosedWithoutClick";
}

std::string caseName(const ::testing::TestParamInfo<BackKeyCase>& param)
{
    return std::string(param.param.screen) + answerName(param.param);
}

void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.screen << ", " << answerName(c); }

class BackKey : public StartupTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, ReleaseOpensTheQuitDialogAndOnlyOkQuits)
{
    const BackKeyCase& c = GetParam();
    auto run = launch();
    run->app.startUp();
    auto& engine = run->driver.engine();
    if (std::string(c.screen) != "gui") {
        engine.scenes().gotoScene(c.screen);
        engine.settle();
    }
    ASSERT_EQ(engine.scenes().currentName(), c.screen);
    bool timerFired = false;
    engine.scenes().current()->timers().after(500, [&] { timerFired = true; });
    run->driver.platform().clearAudioCalls();

    EXPECT_FALSE(run->driver.keyDown("back"));  // holding it down does nothing yet
    EXPECT_FALSE(run->driver.alertOpen());
    EXPECT_TRUE(run->driver.keyUp("back"));
    ASSERT_TRUE(run->driver.alertOpen());
    const auto dialog = engine.alerts().current();
    EXPECT_EQ(dialog->title, "Quit");
    EXPECT_EQ(dialog->message, "Do you want to quit?");
    EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Cancel", "OK"}));

    // A second release while it is up opens no second dialog.
    EXPECT_TRUE(run->driver.keyUp("back"));
    // Nothing is paused while the dialog is up.
    run->driver.advance(600);
    EXPECT_TRUE(timerFired);

    if (c.button == 0) {
        engine.alerts().cancel(*engine.alerts().currentId());
    } else {
        run->driver.answerAlert(c.button);
    }
    EXPECT_FALSE(run->driver.alertOpen());  // there was only one
    EXPECT_EQ(run->driver.platform().quitRequested(), c.quits);
    EXPECT_EQ(engine.scenes().currentName(), c.screen);
    EXPECT_TRUE(run->driver.platform().audioCalls().empty());

    // The handler stays for the app's whole life: the next release opens the dialog again.
    EXPECT_TRUE(run->driver.keyUp("back"));
    EXPECT_TRUE(run->driver.alertOpen());
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKey,
                         ::testing::Values(BackKeyCase{"gui", 1, false}, BackKeyCase{"gui", 2, true},
                                           BackKeyCase{"levelselect", 1, false},
                                           BackKeyCase{"levelselect", 2, true}, BackKeyCase{"gui", 0, false}),
                         caseName);

TEST_F(StartupTest, OtherKeysAreNotHandled)
{
    auto run = launch();
    run->app.startUp();
    for (const char* key : {"a", "volumeUp", "menu", "space"}) {
        EXPECT_FALSE(run->driver.keyDown(key)) << key;
        EXPECT_FALSE(run->driver.keyUp(key)) << key;
    }
    EXPECT_FALSE(run->driver.alertOpen());
    EXPECT_FALSE(run->driver.platform().quitRequested());
}

TEST_F(StartupTest, TheBackKeyIsAnsweredOnlyAfterStartUpInstallsTheHandler)
{
    auto run = launch();
    EXPECT_FALSE(run->driver.keyUp("back"));
    run->app.startUp();
    EXPECT_TRUE(run->driver.keyUp("back"));
}

}  // namespace
}  // namespace boxing::testing
