// The game's match in a real window that is resized from wide to tall while the player is
// choosing a punch: the screen follows the window at once, and every control shown takes a
// click where it is now drawn (pressed there, then let go off it, so nothing acts).

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "MouseEvents.h"
#include "ScriptedClock.h"
#include "TestWindow.h"
#include "engine/Button.h"
#include "engine/Touch.h"
#include "support/GameRig.h"

namespace windowtest {
namespace {

void collectShownButtons(const engine::Group& group, std::vector<std::shared_ptr<engine::Button>>& out) {
    for (const auto& child : group.children()) {
        if (const auto* inner = child->asGroup()) {
            collectShownButtons(*inner, out);
        } else if (auto button = std::dynamic_pointer_cast<engine::Button>(child);
                   button && button->isEffectivelyVisible()) {
            out.push_back(button);
        }
    }
}

TEST(ResizedMatch, FollowsTheWindowFromWideToTallAndEveryControlTakesAClickWhereItIsDrawn) {
    TestWindow window(844, 390, 1, [](engine::sdl::SdlOptions& o) { o.assetDir = BOXING_ASSET_DIR; });
    ScriptedClock clock;
    window.useClock(clock);
    engine::Engine& engine = window.engine();
    boxing::testkit::GameRig rig(engine);
    ASSERT_TRUE(rig.enterBout(21, false));
    ASSERT_EQ(engine.scenes().currentName(), "game");
    engine.advance(3000);  // the round's banner has gone: the player's turn

    SDL_Window* sdlWindow = window.platform().window();
    const auto click = [&](engine::Point content) {
        const engine::Point p = window.platform().viewport().contentToWindow(content);
        pushMouseButton(sdlWindow, SDL_MOUSEBUTTONDOWN, static_cast<int>(p.x), static_cast<int>(p.y));
        pushMouseButton(sdlWindow, SDL_MOUSEBUTTONUP, static_cast<int>(p.x), static_cast<int>(p.y));
        window.loop().step();
    };
    const auto find = [&](const char* name) { return engine.sceneLayer().findByName(name); };
    click(find("attackButton")->contentPosition());
    ASSERT_TRUE(find("playerRowButtons1")->isEffectivelyVisible()) << "the attack list is open";
    const engine::Rect wide = engine.viewport().visibleScreen();

    SDL_SetWindowSize(sdlWindow, 390, 844);
    // The window system answers in its own time; the loop takes the size when it comes.
    for (int turn = 0; turn < 3000 && engine.viewport().actualContentHeight() <= 480; ++turn) {
        SDL_Delay(2);
        window.loop().step();
    }
    const engine::Rect tall = engine.viewport().visibleScreen();
    ASSERT_GT(tall.height, 600) << "the window became tall";
    EXPECT_LT(tall.width, wide.width);
    EXPECT_TRUE(find("playerRowButtons1")->isEffectivelyVisible()) << "the attack list is still open";

    std::vector<std::shared_ptr<engine::Button>> buttons;
    collectShownButtons(engine.sceneLayer(), buttons);
    ASSERT_GE(buttons.size(), 5u);
    for (const auto& button : buttons) {
        SCOPED_TRACE(button->name);
        const engine::Rect b = button->contentBounds();
        EXPECT_GE(b.x, tall.x - 1e-6);
        EXPECT_GE(b.y, tall.y - 1e-6);
        EXPECT_LE(b.x + b.width, tall.x + tall.width + 1e-6);
        EXPECT_LE(b.y + b.height, tall.y + tall.height + 1e-6);
        // Pressed where it is drawn, let go far off it.
        const engine::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        const auto taker = engine::TouchDispatcher::hitTest(engine.sceneLayer(), centre);
        const engine::Point p = window.platform().viewport().contentToWindow(centre);
        pushMouseButton(sdlWindow, SDL_MOUSEBUTTONDOWN, static_cast<int>(p.x), static_cast<int>(p.y));
        window.loop().step();
        EXPECT_TRUE(taker && taker->isPressed()) << "the click is taken by " << (taker ? taker->name : "nothing");
        EXPECT_TRUE(taker == button || (taker && taker->contentBounds().contains(centre)))
            << "a control drawn over it there";
        pushMouseMotion(sdlWindow, -400, -400);
        pushMouseButton(sdlWindow, SDL_MOUSEBUTTONUP, -400, -400);
        window.loop().step();
        EXPECT_FALSE(button->isPressed());
    }
    EXPECT_EQ(engine.scenes().currentName(), "game");
    EXPECT_TRUE(find("playerRowButtons1")->isEffectivelyVisible()) << "no click acted";
}

}  // namespace
}  // namespace windowtest
