#pragma once
// A launched game on the headless backend, for playing the menu screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/Driver.h"
#include "game/App.h"
#include "game/GameState.h"

namespace boxing::testing {

class MenuHarness : public ::testing::Test {
protected:
    // Rolls come from the high end of each range, so the player's blows land hard.
    MenuHarness()
        : driver_(options(), std::make_unique<engine::ScriptedRandom>(engine::ScriptedRandom::WhenEmpty::High)),
          app_(driver_.engine()) {
        app_.startUp();
        driver_.engine().settle();
    }

    static engine::headless::HeadlessOptions options() {
        engine::headless::HeadlessOptions o;
        o.assetDir = BOXING_ASSET_DIR;
        return o;
    }

    engine::headless::Driver& driver() { return driver_; }
    engine::Engine& engine() { return driver_.engine(); }
    GameState& state() { return app_.state(); }
    std::string scene() { return engine().scenes().currentName(); }

    // Goes to a screen afresh, as the game would.
    void visit(const std::string& sceneName) {
        engine().scenes().gotoScene(sceneName, state().options);
        engine().settle();
    }
    void complete(std::initializer_list<int> bouts) {
        for (int bout : bouts) state().globalLevelsCompleted[bout] = 1;
    }
    void completeRange(int first, int last) {
        for (int bout = first; bout <= last; ++bout) state().globalLevelsCompleted[bout] = 1;
    }
    bool shown(const std::string& name) { return driver_.isShown(name); }
    std::string text(const std::string& name) {
        auto t = driver_.findAs<engine::Text>(name);
        return t ? t->text() : std::string("<no text " + name + ">");
    }

private:
    engine::headless::Driver driver_;
    App app_;
};

// Names a parameterised case after its `what` field.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& test) const {
        std::string name = test.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

}  // namespace boxing::testing
