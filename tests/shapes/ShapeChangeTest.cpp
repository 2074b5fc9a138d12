// A change of shape (a turned phone, a resized window) while a screen is on show: the screen
// is laid out anew at once. Each screen is played to a point in one shape, the window then
// takes another, and the frame drawn must be the very frame that the same play gives in a
// window of the new shape from the start: every picture and text where it lies there, the
// same numbers, the same open list, the same notice, and the same timers still to come.
// Every control shown is then whole on the visible screen and takes a tap where it is drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/Touch.h"
#include "match/MatchData.h"
#include "screens/Poster.h"
#include "ShapeCases.h"
#include "support/MatchHarness.h"

namespace {

using shapecases::frameOf;
using boxing::testing::MatchHarness;
using engine::headless::DrawCall;

struct Turn {
    const char* what;
    int fromWidth, fromHeight;
    int toWidth, toHeight;
};

const Turn turns[] = {
    {"phonePortraitToLandscape", 390, 844, 844, 390},
    {"phoneLandscapeToPortrait", 844, 390, 390, 844},
    {"contentToTall", 320, 480, 360, 780},
    {"wideWindowToTall", 1280, 720, 400, 900},
    {"tallToSquare", 320, 720, 600, 600},
};

struct Visit {
    const char* what;
    std::function<void(MatchHarness&)> play;  // from the main menu, at the start of the clock
};

void PrintTo(const Turn& turn, std::ostream* os) { *os << turn.what; }
void PrintTo(const Visit& visit, std::ostream* os) { *os << visit.what; }

void go(MatchHarness& h, const std::string& scene) {
    h.engine().scenes().gotoScene(scene, h.state().options);
    h.engine().settle();
}

void everythingOpen(MatchHarness& h) {
    for (int bout = 1; bout <= 60; bout += 2) h.state().globalLevelsCompleted[bout] = 1;
}

const Visit visits[] = {
    {"mainMenu",
     [](MatchHarness& h) {
         everythingOpen(h);
         go(h, "gui");
         h.tap("soundButton");  // a red cross on the sound switch
     }},
    {"boutSelectionLocal",
     [](MatchHarness& h) {
         everythingOpen(h);
         h.state().champSelection = "local";
         go(h, "levelselect");
     }},
    {"boutSelectionWorld",
     [](MatchHarness& h) {
         everythingOpen(h);
         h.state().champSelection = "world";
         go(h, "levelselect");
     }},
    {"statistics", [](MatchHarness& h) { go(h, "stats"); }},
    {"tutorialPage6",
     [](MatchHarness& h) {
         go(h, "tutorial");
         for (int page = 1; page < 6; ++page) h.tap("pageButton");
     }},
    {"poster",
     [](MatchHarness& h) {
         h.state().levelSelect = 12;
         go(h, "poster");
         h.advance(1200);
     }},
    // Mid turn: a hint up, the attack list open, a damage star drifting, timers running.
    {"matchMidTurn",
     [](MatchHarness& h) {
         h.enter(1);
         ASSERT_TRUE(h.waitForPlayerTurn());
         h.attack(1, "head");
         h.advance(150);
         h.tap("attackButton");
     }},
    {"matchTargetShown",
     [](MatchHarness& h) {
         h.enter(23);
         ASSERT_TRUE(h.waitForPlayerTurn());
         h.tap("attackButton");
         h.tap("playerRowButtons1");
     }},
    {"matchPaused",
     [](MatchHarness& h) {
         h.enter(45);
         ASSERT_TRUE(h.waitForPlayerTurn());
         h.tap("pauseButton");
     }},
    {"matchOpponentsTurn",
     [](MatchHarness& h) {
         h.enter(7);
         if (h.shown("newMoveOK")) h.tap("newMoveOK");
         ASSERT_TRUE(h.waitForPlayerTurn());
         // Every action spent on a row that shows, each punch played out.
         for (int k = 0; k < 4; ++k) {
             h.tap("attackButton");
             const std::vector<int> rows = h.shownRows("playerRowButtons");
             if (rows.empty()) break;
             h.tap("playerRowButtons" + std::to_string(rows.front()));
             h.tap("bodyButton");
             h.advance(1200);
         }
         ASSERT_TRUE(h.shown("displayEnemyTurnLabel"));
     }},
};

MatchHarness::Settings shaped(int width, int height) {
    MatchHarness::Settings s;
    s.windowWidth = width;
    s.windowHeight = height;
    s.dismissNotices = false;
    return s;
}

void collectButtons(const engine::Group& group, std::vector<std::shared_ptr<engine::Button>>& out) {
    for (const auto& child : group.children()) {
        if (const auto* inner = child->asGroup()) {
            collectButtons(*inner, out);
        } else if (auto button = std::dynamic_pointer_cast<engine::Button>(child);
                   button && button->isEffectivelyVisible()) {
            out.push_back(button);
        }
    }
}

class ShapeChange : public ::testing::TestWithParam<std::tuple<Turn, Visit>> {
protected:
    const Turn& turn() const { return std::get<0>(GetParam()); }
    const Visit& visit() const { return std::get<1>(GetParam()); }
};

TEST_P(ShapeChange, LaysTheScreenOutAsTheNewShapeWouldKeepingWhatItHolds) {
    MatchHarness turned(shaped(turn().fromWidth, turn().fromHeight));
    MatchHarness fresh(shaped(turn().toWidth, turn().toHeight));
    visit().play(turned);
    visit().play(fresh);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(turned.now(), fresh.now());

    turned.driver().resize(turn().toWidth, turn().toHeight);
    EXPECT_EQ(turned.scene(), fresh.scene());
    EXPECT_EQ(frameOf(turned), frameOf(fresh));
    EXPECT_EQ(turned.engine().scheduler().pendingCount(), fresh.engine().scheduler().pendingCount());
    EXPECT_EQ(turned.engine().scheduler().nextDue(), fresh.engine().scheduler().nextDue());
    EXPECT_EQ(turned.engine().tweener().runningCount(), fresh.engine().tweener().runningCount());
    if (turned.match() != nullptr && fresh.match() != nullptr) {
        const boxing::MatchData& a = turned.data();
        const boxing::MatchData& b = fresh.data();
        EXPECT_EQ(a.playerStats.Health, b.playerStats.Health);
        EXPECT_EQ(a.playerStats.Actions, b.playerStats.Actions);
        EXPECT_EQ(a.enemyStats.Health, b.enemyStats.Health);
        EXPECT_EQ(a.enemyStats.Stamina, b.enemyStats.Stamina);
        EXPECT_EQ(a.matchFlags.pauseMenuActive, b.matchFlags.pauseMenuActive);
        EXPECT_EQ(a.matchFlags.actionButtonsActive, b.matchFlags.actionButtonsActive);
    }

    // Every control shown: whole on the visible screen, and the one a tap at its centre
    // reaches (or one drawn over it there).
    const engine::Rect screen = turned.engine().viewport().visibleScreen();
    std::vector<std::shared_ptr<engine::Button>> buttons;
    collectButtons(turned.engine().sceneLayer(), buttons);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& button = buttons[i];
        SCOPED_TRACE(button->name);
        const engine::Rect b = button->contentBounds();
        engine::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        if (b.width > screen.width || b.height > screen.height) {
            // A tap surface larger than the screen (the tutorial's page turner) holds its middle.
            centre = engine::Point{screen.x + screen.width / 2, screen.y + screen.height / 2};
            EXPECT_TRUE(b.contains(centre));
        } else {
            constexpr double slack = 1e-6;
            EXPECT_GE(b.x, screen.x - slack);
            EXPECT_GE(b.y, screen.y - slack);
            EXPECT_LE(b.x + b.width, screen.x + screen.width + slack);
            EXPECT_LE(b.y + b.height, screen.y + screen.height + slack);
        }
        const auto taker = engine::TouchDispatcher::hitTest(turned.engine().sceneLayer(), centre);
        bool takenByItOrAbove = false;
        for (std::size_t j = i; j < buttons.size(); ++j) takenByItOrAbove = takenByItOrAbove || taker == buttons[j];
        EXPECT_TRUE(takenByItOrAbove) << "a tap on it reaches " << (taker ? taker->name : "nothing");
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndTurns, ShapeChange, ::testing::Combine(::testing::ValuesIn(turns), ::testing::ValuesIn(visits)),
    [](const ::testing::TestParamInfo<std::tuple<Turn, Visit>>& param) {
        return std::string(std::get<1>(param.param).what) + "_" + std::get<0>(param.param).what;
    });

// After the turn the match plays on from where it was, through the controls where they now
// are: the list chosen before the turn leads to the target, and the punch lands.
TEST(ShapeChangeInAMatch, PlaysOnThroughTheControlsWhereTheyNowAre) {
    MatchHarness h(shaped(390, 844));
    ASSERT_TRUE(h.enter(2));
    ASSERT_TRUE(h.waitForPlayerTurn());
    h.tap("attackButton");
    const std::vector<int> rows = h.shownRows("playerRowButtons");
    ASSERT_FALSE(rows.empty());
    const int health = h.number("enemyHealthText");
    const int actions = h.number("playerActionsText");

    h.driver().resize(844, 390);
    EXPECT_EQ(h.shownRows("playerRowButtons"), rows);
    h.tap("playerRowButtons" + std::to_string(rows.front()));
    ASSERT_TRUE(h.shown("headButton"));
    h.driver().resize(390, 844);
    h.tap("headButton");
    h.advance(100);
    EXPECT_LT(h.number("enemyHealthText"), health);
    EXPECT_LT(h.number("playerActionsText"), actions);
}

// The poster's count down goes on through a turn: the match starts when it would have.
TEST(ShapeChangeOnThePoster, KeepsTheMatchComingOnTime) {
    MatchHarness h(shaped(390, 844));
    h.state().levelSelect = 3;
    go(h, "poster");
    h.advance(boxing::PosterScreen::matchDelay - 1);
    h.driver().resize(844, 390);
    EXPECT_EQ(h.scene(), "poster");
    h.advance(1);
    EXPECT_EQ(h.scene(), "game");
}

}  // namespace
