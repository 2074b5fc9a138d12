#pragma once
// A launched game on the headless backend, for playing the menu screens.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "atlases/Atlases.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "game/GameState.h"
#include "support/CaseNames.h"
#include "support/HeadlessGame.h"

namespace boxing::testing {

// One picture or text of a rendered frame, as the player sees it: the image file (or
// "frame:<name>" for a frame of the interface sheet, or the text itself), its centre in
// content units and, for a text, its font size.
struct DrawnThing {
    std::string look;
    double x = 0;
    double y = 0;
    double fontSize = 0;
};

class MenuHarness : public ::testing::Test {
protected:
    // Rolls come from the high end of each range, so the player's blows land hard.
    // The window is 320 by 480 pixels unless a screen of another shape is asked for.
    explicit MenuHarness(int windowWidth = 320, int windowHeight = 480)
        : game_(options(windowWidth, windowHeight)) {}

    static testkit::HeadlessGame::Options options(int windowWidth, int windowHeight) {
        testkit::HeadlessGame::Options o;
        o.assets = BOXING_ASSET_DIR;
        o.windowWidth = windowWidth;
        o.windowHeight = windowHeight;
        o.random = testkit::scriptedRandom(engine::ScriptedRandom::WhenEmpty::High);
        return o;
    }

    using Drawn = DrawnThing;
    // Everything drawn in a fresh frame, bottom first.
    std::vector<Drawn> drawnFrame() {
        engine().render();
        std::vector<Drawn> drawn;
        const atlases::SheetInfo& ui = atlases::atlas("sprites.uispritesheet");
        for (const auto& call : driver().platform().lastFrame()) {
            const engine::Rect& d = call.destination;
            if (call.kind == engine::headless::DrawCall::Kind::Text) {
                drawn.push_back({call.text, d.x + d.width / 2, d.y + d.height / 2, d.height / 1.2});
                continue;
            }
            if (call.kind != engine::headless::DrawCall::Kind::Texture) continue;
            Drawn item{call.file, d.x + d.width / 2, d.y + d.height / 2, 0};
            if (call.file == "sprites/uispritesheet.png") {
                for (const std::string& name : ui.names()) {
                    const engine::FrameRecord* f = ui.frame(name);
                    const bool same = f->x == static_cast<int>(std::lround(call.source.x)) &&
                                      f->y == static_cast<int>(std::lround(call.source.y)) &&
                                      f->width == static_cast<int>(std::lround(call.source.width)) &&
                                      f->height == static_cast<int>(std::lround(call.source.height));
                    if (!same) continue;
                    item.look = "frame:" + name;
                    // The centre of the whole (untrimmed) frame.
                    item.x = d.x - f->sourceX.value_or(0) + f->drawnWidth() / 2.0;
                    item.y = d.y - f->sourceY.value_or(0) + f->drawnHeight() / 2.0;
                }
            }
            drawn.push_back(item);
        }
        return drawn;
    }
    // The looks of a frame, bottom first.
    std::vector<std::string> drawnLooks() {
        std::vector<std::string> looks;
        for (const Drawn& d : drawnFrame()) looks.push_back(d.look);
        return looks;
    }

    engine::headless::Driver& driver() { return game_.driver(); }
    engine::Engine& engine() { return game_.engine(); }
    GameState& state() { return game_.state(); }
    std::string scene() { return game_.scene(); }

    // Goes to a screen afresh, as the game would.
    void visit(const std::string& sceneName) { game_.visit(sceneName); }
    // The tutorial as bout 1 opens it, and one tap of its page button.
    void openTutorial() {
        state().levelSelect = 1;
        visit("tutorial");
    }
    void turnTutorialPage() {
        ASSERT_TRUE(driver().tap("pageButton"));
        engine().settle();
    }
    void complete(std::initializer_list<int> bouts) {
        for (int bout : bouts) state().globalLevelsCompleted[bout] = 1;
    }
    void completeRange(int first, int last) {
        for (int bout = first; bout <= last; ++bout) state().globalLevelsCompleted[bout] = 1;
    }
    bool shown(const std::string& name) { return driver().isShown(name); }
    std::string text(const std::string& name) { return game_.text(name); }

private:
    testkit::HeadlessGame game_;
};

// Compares a rendered frame with the expected pictures and texts, in drawing order.
inline void expectFrame(const std::vector<DrawnThing>& drawn, const std::vector<DrawnThing>& expected) {
    ASSERT_EQ(drawn.size(), expected.size()) << "number of things drawn";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("drawn #" + std::to_string(i + 1) + ": " + expected[i].look);
        EXPECT_EQ(drawn[i].look, expected[i].look);
        EXPECT_NEAR(drawn[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(drawn[i].y, expected[i].y, 1e-6);
        if (expected[i].fontSize > 0) {
            EXPECT_NEAR(drawn[i].fontSize, expected[i].fontSize, 1e-6);
        }
    }
}

}  // namespace boxing::testing
