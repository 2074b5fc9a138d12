#pragma once
// The soak's player: each step is one random thing a player can do — touch a button that
// shows (found by walking the screen's display tree), touch anywhere, drag, hold a finger
// down while time passes, press keys (the back key opens the quit dialog, which is then
// answered, mostly with Cancel), or let time pass (0 to 4000 ms). A finger may also rest
// on the screen over several steps while time passes, and be lifted later. Seeded: the same seed
// plays the same game.

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/Types.h"
#include "soak/SoakSession.h"

namespace boxing::soak {

// The buttons that show and take touches, topmost last (drawing order).
std::vector<std::shared_ptr<engine::Button>> shownButtons(const engine::Group& root);

class SoakMonkey {
public:
    explicit SoakMonkey(unsigned seed) : random_(seed) {}

    // Does one thing and says what, in words a repro can be written from.
    std::string step(SoakSession& session);
    // The app was launched again: no finger rests on the new one.
    void forgetTouches() { held_.reset(); }

private:
    std::string touchButton(SoakSession& session);
    std::string touchAnywhere(SoakSession& session);
    std::string dragOff(SoakSession& session);
    std::string holdWhileTimePasses(SoakSession& session);
    std::string whileHolding(SoakSession& session);
    std::string pressKey(SoakSession& session);
    std::string letTimePass(SoakSession& session);
    std::string answerDialog(SoakSession& session);

    // A point on the button where it is the topmost one (its centre if none is found).
    engine::Point pointOn(SoakSession& session, const engine::Button& button);
    engine::Point anyPoint(SoakSession& session);
    engine::Ms someTime();
    double weightOf(const std::string& name) const;
    int upTo(int n);  // 0 .. n-1
    double unit();    // [0, 1)

    std::mt19937 random_;
    std::optional<engine::Point> held_;  // where a finger rests, between steps
};

std::string describe(engine::Point p);

}  // namespace boxing::soak
