// The engine's alert: drawn above every scene, takes the touches, never holds the clock;
// and the app-wide key handler.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

using engine::AlertOutcome;
using engine::AlertRequest;
using engine::KeyEvent;
using engine::KeyPhase;
using engine::Look;
using engine::Point;
using engine::headless::Driver;
using engine::headless::DrawCall;

// Makes the two-button request that most tests here open. The handler appends to the caller's
// vector, held by reference, so a test can count the answers as well as read them. Buttons are
// numbered from 1: "Cancel" is 1 and "OK" is 2.
AlertRequest quitDialog(std::vector<AlertOutcome>& outcomes) {
    return AlertRequest{"Quit", "Do you want to quit?", {"Cancel", "OK"},
                        [&outcomes](AlertOutcome o) { outcomes.push_back(o); }};
}

// A button covering the whole content area, with no image behind it.
std::shared_ptr<engine::Button> screenButton(engine::Engine& engine, std::function<void()> action) {
    const engine::Picture face{engine::Texture{}, {}, {320, 480}, {}, {320, 480}};
    // The action waits for the release, which lets a test open an alert between the press and the
    // release.
    auto button = std::make_shared<engine::Button>(face, engine::Picture{}, engine::ButtonMode::Release,
                                                   std::move(action));
    // The position is the centre: a 320 by 480 face at (160, 240) spans 0 to 320 across and 0 to
    // 480 down.
    button->x = 160;
    button->y = 240;
    engine.sceneLayer().insert(button);
    return button;
}

TEST(Alerts, TimersAndTransitionsGoOnWhileAnAlertIsOpen) {
    Driver driver;
    auto& engine = driver.engine();
    std::vector<AlertOutcome> outcomes;
    int fired = 0;
    auto star = engine.display().newRect(engine.sceneLayer(), 0, 0, 5, 5, {});
    engine::TweenTarget move;
    // The move lasts exactly as long as the clock is advanced below, so the star must stand on its
    // end value and not merely near it.
    move.time = 1000;
    move.x = 100.0;
    engine.tweener().to(star, std::move(move));
    // Falls due halfway through the advance, with the alert already open by then.
    engine.scheduler().after(500, [&] { ++fired; });
    engine.alerts().show(quitDialog(outcomes));
    driver.advance(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_DOUBLE_EQ(star->x, 100);
    EXPECT_TRUE(driver.alertOpen());
    EXPECT_TRUE(outcomes.empty());
}

TEST(Alerts, IsDrawnAboveTheSceneWithBackdropPanelTitleMessageAndButtons) {
    Driver driver;
    auto& engine = driver.engine();
    std::vector<AlertOutcome> outcomes;
    // With this text in the scene first, the list of texts in drawing order shows whether the
    // alert comes after it.
    engine.display().newText(engine.sceneLayer(), "scene text", 160, 240, 12);
    engine.alerts().show(quitDialog(outcomes));
    EXPECT_EQ(driver.visibleTexts(),
              (std::vector<std::string>{"scene text", "Quit", "Do you want to quit?", "Cancel", "OK"}));
    const auto& frame = driver.platform().lastFrame();
    const auto rects = std::count_if(frame.begin(), frame.end(), [](const DrawCall& c) { return c.kind == DrawCall::Kind::Rect; });
    // The scene holds only a text, so all the rectangles in the frame are the alert's: 1 backdrop
    // + 1 panel + 2 buttons = 4.
    EXPECT_EQ(rects, 4) << "backdrop, panel and one rectangle per button";
    // The backdrop covers the whole visible screen.
    const auto& backdrop = frame.at(1);
    // Call 0 is the scene's text, so the backdrop is call 1. It may reach past the content's 0 to
    // 320, hence limits and not exact values.
    EXPECT_LE(backdrop.destination.x, 0);
    EXPECT_GE(backdrop.destination.x + backdrop.destination.width, 320);
    EXPECT_EQ(driver.alertTitle(), "Quit");
}

TEST(Alerts, TakeTheTouchesAndATapOnAButtonAnswersOnce) {
    Driver driver;
    auto& engine = driver.engine();
    int sceneTaps = 0;
    // Covers the whole content, so a tap that slipped past the alert would be counted wherever it
    // landed.
    screenButton(engine, [&] { ++sceneTaps; });
    std::vector<AlertOutcome> outcomes;
    engine.alerts().show(quitDialog(outcomes));
    // Everything under the panel belongs to the alert: a tap on the scene does nothing.
    driver.tap(Point{160, 20});
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_TRUE(outcomes.empty());

    ASSERT_TRUE(driver.tap("alertButton2"));
    // Must stop the test on failure, since the next lines read the first outcome.
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_TRUE(outcomes[0].clicked);
    EXPECT_EQ(outcomes[0].index, 2);
    EXPECT_FALSE(driver.alertOpen());
    EXPECT_EQ(driver.find("alertPanel"), nullptr);
    driver.answerAlert(1);  // nothing open: nothing happens
    EXPECT_EQ(outcomes.size(), 1U);
}

TEST(Alerts, QueueOneAtATimeAndCancelReportsNoClick) {
    Driver driver;
    auto& alerts = driver.engine().alerts();
    std::vector<AlertOutcome> first, second, third;
    // The first request is shown at once and the other two wait behind it, each known by the id
    // that show returns.
    const auto a = alerts.show(quitDialog(first));
    const auto b = alerts.show(AlertRequest{"Second", "", {"OK"}, [&](AlertOutcome o) { second.push_back(o); }});
    const auto c = alerts.show(AlertRequest{"Third", "", {"OK"}, [&](AlertOutcome o) { third.push_back(o); }});
    EXPECT_EQ(alerts.currentId(), a);
    alerts.cancel(b);  // still waiting: it leaves the queue, told it was not clicked
    ASSERT_EQ(second.size(), 1U);
    EXPECT_FALSE(second[0].clicked);
    driver.answerAlert(3);  // no third button: ignored
    EXPECT_TRUE(first.empty());
    // Cancelling the alert in view also reports no click, then brings up the next one waiting. The
    // second has already left the queue, so the third follows directly.
    alerts.cancel(a);
    ASSERT_EQ(first.size(), 1U);
    EXPECT_FALSE(first[0].clicked);
    EXPECT_EQ(alerts.currentId(), c);
    EXPECT_EQ(driver.alertTitle(), "Third");
    driver.answerAlert(1);
    alerts.cancel(c);  // already answered
    // Still one outcome: the late cancel did not call the handler a second time.
    EXPECT_EQ(third.size(), 1U);
    EXPECT_EQ(first.size(), 1U);
}

TEST(Alerts, APressHeldOnTheSceneIsLetGoWhenAnAlertOpens) {
    Driver driver;
    auto& engine = driver.engine();
    int acted = 0;
    auto button = screenButton(engine, [&] { ++acted; });
    driver.touch(engine::TouchPhase::Began, {160, 240});
    EXPECT_TRUE(button->isPressed());
    std::vector<AlertOutcome> outcomes;
    engine.alerts().show(quitDialog(outcomes));
    // The finger lifts where it went down, on the button. If the alert had not ended the press,
    // this release would run the action.
    driver.touch(engine::TouchPhase::Ended, {160, 240});
    EXPECT_EQ(acted, 0);
    EXPECT_FALSE(button->isPressed());
    driver.answerAlert(1);
    // A whole new tap works once the alert is answered, so the button was only let go and not left
    // dead.
    driver.tap(Point{160, 240});
    EXPECT_EQ(acted, 1);
}

TEST(Keys, TheAppWideHandlerAnswersAndSceneChangesItAsksForApply) {
    Driver driver;
    auto& engine = driver.engine();
    EXPECT_FALSE(driver.keyUp("back")) << "no handler: not handled";
    std::vector<std::string> seen;
    engine.scenes().registerScene("gui", [&engine] { return std::make_unique<engine::Scene>(engine); });
    // What the handler returns is what the driver's key calls report. Only the release of "back"
    // counts as handled; the other keys and phases are recorded and passed on.
    engine.setKeyHandler([&](const KeyEvent& e) {
        seen.push_back(e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
        if (e.keyName == "back" && e.phase == KeyPhase::Up) {
            engine.scenes().gotoScene("gui");
            return true;
        }
        return false;
    });
    EXPECT_FALSE(driver.keyDown("back"));
    EXPECT_TRUE(driver.keyUp("back"));
    // The change was asked for inside the handler and is already in place when the key call has
    // returned.
    EXPECT_EQ(engine.scenes().currentName(), "gui");
    // One press sends a down and an up, so it adds two entries to the list.
    driver.pressKey("a");
    EXPECT_EQ(seen, (std::vector<std::string>{"back down", "back up", "a down", "a up"}));
}

}  // namespace
