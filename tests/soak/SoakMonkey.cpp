/*
 * Plays the game at random, one action per step, and returns a line that says what was done. A
 * step first looks for a resting finger, then for an open dialog, and otherwise picks a weighted
 * action; buttons are found by walking the scene layer as it stands at that moment. The choices
 * come from one random generator, so adding, removing or reordering a draw changes the rest of the
 * run for a given seed. The resting finger is the one other thing kept between steps.
 */
#include "soak/SoakMonkey.h"

#include <cmath>
#include <cstdio>

#include "engine/Touch.h"

namespace boxing::soak {

namespace {

// Goes depth first in child order, which gives the drawing order. A hidden or removed group is
// skipped with everything under it, so a visible button inside a hidden panel is not offered.
void collect(const engine::Group& group, std::vector<std::shared_ptr<engine::Button>>& out)
{
    for (const auto& child : group.children()) {
        if (!child->isVisible || child->isRemoved()) continue;
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) {
            collect(*inner, out);
        } else if (auto button = std::dynamic_pointer_cast<engine::Button>(child); button && button->takesTouches()) {
            out.push_back(button);
        }
    }
}

std::string nameOf(const engine::DisplayObject& object) { return object.name.empty() ? "<unnamed>" : object.name; }

}  // namespace

std::vector<std::shared_ptr<engine::Button>> shownButtons(const engine::Group& root)
{
    std::vector<std::shared_ptr<engine::Button>> buttons;
    collect(root, buttons);
    return buttons;
}

std::string describe(engine::Point p)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

// For n of 1 or less the answer is 0 and no random number is drawn; the distribution would
// otherwise get an upper bound below its lower one when n is 0.
int SoakMonkey::upTo(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

double SoakMonkey::unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }

engine::Ms SoakMonkey::someTime()
{
    // Mostly short steps (frames, taps in quick succession), some long ones that let the
    // banners, the opponent's turn and the poster run out.
    const double roll = unit();
    // The three ranges are 0 to 100 ms (35%), 100 to 1000 ms (30%) and 1000 to 4000 ms (35%), ends
    // included.
    if (roll < 0.35) return upTo(101);
    if (roll < 0.65) return 100 + upTo(901);
    return 1000 + upTo(3001);
}

// Weights are relative, not probabilities: touchButton divides the draw among the buttons that
// show. A name not listed here weighs 1.
double SoakMonkey::weightOf(const std::string& name) const
{
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    const auto startsWith = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    // Punches are what finish a bout: the attack road (button, row, head or body) is
    // favoured, and leaving a match early is rarer than playing it on.
    if (name == "attackButton" || name == "headButton" || startsWith("playerRowButtons")) return 3;
    if (name == "bodyButton" || name == "newMoveOK") return 2;
    if (name == "targetCrossButton") return 0.3;
    if (name == "pauseButton") return 0.1;
    if (name == "pauseExitButton" || name == "pauseRestartButton") return 0.5;
    if (name == "backButton") return 0.35;
    if (name == "statsButton" || name == "soundButton" || name == "musicButton") return 0.4;
    if (name == "pauseSoundButton" || name == "pauseMusicButton") return 0.4;
    return 1;
}

engine::Point SoakMonkey::anyPoint(SoakSession& session)
{
    const engine::Viewport& view = session.engine().viewport();
    // A little past the visible screen now and then: the window's edge.
    const double margin = 8;
    // With a draw of 0 the point lies 8 units left of the screen's edge, and with a draw near 1
    // almost 8 units past the right one.
    const double x = view.screenOriginX() - margin + unit() * (view.actualContentWidth() + 2 * margin);
    const double y = view.screenOriginY() - margin + unit() * (view.actualContentHeight() + 2 * margin);
    return engine::Point{x, y};
}

// Tries the centre first, then up to five random points, and takes the first one where the hit
// test returns this very button. If all are covered, the centre is used and the touch goes to
// whatever lies there.
engine::Point SoakMonkey::pointOn(SoakSession& session, const engine::Button& button)
{
    const engine::Rect bounds = button.contentBounds();
    const engine::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    for (int attempt = 0; attempt < 6; ++attempt) {
        const engine::Point p = attempt == 0 ? centre
                                             : engine::Point{bounds.x + unit() * bounds.width,
                                                             bounds.y + unit() * bounds.height};
        if (engine::TouchDispatcher::hitTest(session.engine().sceneLayer(), p).get() == &button) return p;
    }
    return centre;
}

std::string SoakMonkey::step(SoakSession& session)
{
    engine::headless::Driver& driver = session.driver();
    // This comes before everything else, so no second touch begins while a finger is down, even
    // when a dialog has opened meanwhile.
    if (held_) return whileHolding(session);
    if (driver.alertOpen()) {
        const double roll = unit();
        if (roll < 0.45) return answerDialog(session);
        if (roll < 0.55) return pressKey(session);  // a second back press must not stack dialogs
        if (roll < 0.70) return touchAnywhere(session);
        return letTimePass(session);  // the dialog never stops the clock
    }
    // The limits are cumulative: 52% button, 8% anywhere, 4% drag, 4% hold, 4% key, and 28% time
    // passing.
    const double roll = unit();
    if (roll < 0.52) return touchButton(session);
    if (roll < 0.60) return touchAnywhere(session);
    if (roll < 0.64) return dragOff(session);
    if (roll < 0.68) return holdWhileTimePasses(session);
    if (roll < 0.72) return pressKey(session);
    return letTimePass(session);
}

std::string SoakMonkey::touchButton(SoakSession& session)
{
    const auto buttons = shownButtons(session.engine().sceneLayer());
    if (buttons.empty()) return letTimePass(session);
    double total = 0;
    for (const auto& b : buttons) total += weightOf(b->name);
    // Weighted pick: with weights 3, 1 and 0.1 the total is 4.1; a pick of 3.5 falls to 0.5 after
    // the first button and to -0.5 after the second, which is chosen.
    double pick = unit() * total;
    // Stands in case rounding leaves the pick at 0 or just above it after the last subtraction.
    std::shared_ptr<engine::Button> chosen = buttons.back();
    for (const auto& b : buttons) {
        pick -= weightOf(b->name);
        if (pick < 0) {
            chosen = b;
            break;
        }
    }
    const engine::Point p = pointOn(session, *chosen);
    session.driver().tap(p);
    return "tap " + nameOf(*chosen) + " at " + describe(p);
}

std::string SoakMonkey::touchAnywhere(SoakSession& session)
{
    const engine::Point p = anyPoint(session);
    session.driver().tap(p);
    return "tap at " + describe(p);
}

std::string SoakMonkey::dragOff(SoakSession& session)
{
    // A press on a button that slides off it (or back onto it) before the finger lifts.
    const auto buttons = shownButtons(session.engine().sceneLayer());
    engine::headless::Driver& driver = session.driver();
    const engine::Point from = buttons.empty() ? anyPoint(session) : pointOn(session, *buttons[upTo(static_cast<int>(buttons.size()))]);
    const engine::Point to = anyPoint(session);
    // Both draws are made before the first touch is sent, so their place in the random sequence
    // does not depend on what the game does with the touches.
    const bool back = unit() < 0.3;
    const bool cancel = unit() < 0.15;
    driver.touch(engine::TouchPhase::Began, from);
    driver.touch(engine::TouchPhase::Moved, to);
    if (back) driver.touch(engine::TouchPhase::Moved, from);
    const engine::Point end = back ? from : to;
    driver.touch(cancel ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended, end);
    return std::string("drag ") + describe(from) + " to " + describe(to) + (back ? " and back" : "") +
           (cancel ? ", cancelled" : ", lifted");
}

std::string SoakMonkey::holdWhileTimePasses(SoakSession& session)
{
    // The finger goes down and stays there over the next steps while timers run (a result
    // may come, a scene may change under it); a later step lifts it.
    const auto buttons = shownButtons(session.engine().sceneLayer());
    const engine::Point p =
        buttons.empty() ? anyPoint(session) : pointOn(session, *buttons[upTo(static_cast<int>(buttons.size()))]);
    session.driver().touch(engine::TouchPhase::Began, p);
    // From here on step() goes to whileHolding until the finger is lifted or forgetTouches is
    // called.
    held_ = p;
    return "finger down at " + describe(p);
}

std::string SoakMonkey::whileHolding(SoakSession& session)
{
    engine::headless::Driver& driver = session.driver();
    const double roll = unit();
    if (roll < 0.5) return letTimePass(session);
    if (roll < 0.6) return pressKey(session);
    // Copied before the reset, which empties held_. The 60% of rolls that returned above leave the
    // finger where it is; 30% lift it in place and 10% slide it away first.
    const engine::Point at = *held_;
    held_.reset();
    if (roll < 0.9) {
        driver.touch(engine::TouchPhase::Ended, at);
        return "finger up at " + describe(at);
    }
    const engine::Point to = anyPoint(session);
    driver.touch(engine::TouchPhase::Moved, to);
    driver.touch(engine::TouchPhase::Ended, to);
    return "finger slid to " + describe(to) + " and up";
}

std::string SoakMonkey::pressKey(SoakSession& session)
{
    engine::headless::Driver& driver = session.driver();
    const double roll = unit();
    if (roll < 0.75) {
        driver.pressKey("back");
        return "key back";
    }
    if (roll < 0.85) {
        driver.keyDown("back");  // released later, or never
        return "key back down";
    }
    static const char* const others[] = {"a", "space", "return", "volumeup", "menu"};
    // The 5 must match the number of names in the list above.
    const std::string key = others[upTo(5)];
    driver.pressKey(key);
    return "key " + key;
}

std::string SoakMonkey::letTimePass(SoakSession& session)
{
    const engine::Ms ms = someTime();
    session.driver().advance(ms);
    return "wait " + std::to_string(ms) + " ms";
}

std::string SoakMonkey::answerDialog(SoakSession& session)
{
    // Mostly Cancel; now and then OK, which quits the app (the soak launches it again).
    const bool quit = unit() < 0.04;
    // Button 1 is Cancel and button 2 is OK, chosen in about 4% of the answers.
    session.driver().answerAlert(quit ? 2 : 1);
    return quit ? "dialog OK" : "dialog Cancel";
}

}  // namespace boxing::soak
