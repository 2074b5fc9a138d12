// On a window of any shape every control the player can touch lies on the backdrop art:
// the visible screen reaches past the content area only as far as the papers and rings do,
// bars fill the rest of the window, and every position taken from the visible screen's
// edges lands on the art. Each screen is played headless in each shape; its buttons (the
// hidden ones too, which later show where they were built) are checked against the
// backdrop pictures of the frame actually drawn.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/Viewport.h"
#include "support/MatchHarness.h"

namespace {

using boxing::testing::MatchHarness;

struct WindowShape {
    const char* what;
    int width, height;
    bool bars;  // the window is wider or taller than the art reaches
};

const WindowShape shapes[] = {
    {"content320x480", 320, 480, false},
    {"wide1280x720", 1280, 720, true},
    {"tall320x800", 320, 800, true},
    {"square600x600", 600, 600, true},
    {"phone360x780", 360, 780, false},
};

// The backgrounds that the screens lay under everything else.
const std::set<std::string> backdrops{"paper.jpg", "localring.png", "nationalring.png", "worldring.png",
                                      "sprites/papertop.jpg", "sprites/paperbottom.jpg"};

struct Visit {
    const char* what;
    std::function<void(MatchHarness&)> open;
};

void PrintTo(const WindowShape& shape, std::ostream* os) { *os << shape.what; }
void PrintTo(const Visit& visit, std::ostream* os) { *os << visit.what; }

void go(MatchHarness& h, const std::string& scene) {
    h.engine().scenes().gotoScene(scene, h.state().options);
    h.engine().settle();
}

void everythingOpen(MatchHarness& h) {
    for (int bout = 1; bout <= 60; ++bout) h.state().globalLevelsCompleted[bout] = 1;
}

void boutSelection(MatchHarness& h, const char* championship) {
    everythingOpen(h);
    h.state().champSelection = championship;
    go(h, "levelselect");
}

const Visit visits[] = {
    {"mainMenu", [](MatchHarness& h) { go(h, "gui"); }},
    {"mainMenuAllOpen",
     [](MatchHarness& h) {
         everythingOpen(h);
         go(h, "gui");
     }},
    {"quitDialog",
     [](MatchHarness& h) {
         go(h, "gui");
         h.driver().pressKey("back");
     }},
    {"boutSelectionLocal", [](MatchHarness& h) { boutSelection(h, "local"); }},
    {"boutSelectionNational", [](MatchHarness& h) { boutSelection(h, "national"); }},
    {"boutSelectionWorld", [](MatchHarness& h) { boutSelection(h, "world"); }},
    {"poster",
     [](MatchHarness& h) {
         h.state().levelSelect = 2;
         go(h, "poster");
     }},
    {"tutorial", [](MatchHarness& h) { go(h, "tutorial"); }},
    {"statistics", [](MatchHarness& h) { go(h, "stats"); }},
    // The match builds its pause menu, confirm panel and result buttons at entry, hidden.
    {"matchWithHint", [](MatchHarness& h) { h.enter(1); }},
    {"matchNational", [](MatchHarness& h) { h.enter(21); }},
    {"matchWorld", [](MatchHarness& h) { h.enter(41); }},
    {"matchPaused",
     [](MatchHarness& h) {
         h.enter(21);
         h.waitForPlayerTurn();
         h.tap("pauseButton");
     }},
};

struct Control {
    std::string name;
    engine::Rect bounds;
};

void collectButtons(const engine::Group& group, std::vector<Control>& out) {
    for (const auto& child : group.children()) {
        if (const auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
            collectButtons(*inner, out);
        } else if (dynamic_cast<const engine::Button*>(child.get()) != nullptr) {
            out.push_back({child->name.empty() ? "an unnamed button" : child->name, child->contentBounds()});
        }
    }
}

// The quit dialog's buttons are faces the engine draws itself.
void collectAlertButtons(const engine::Group& overlay, std::vector<Control>& out) {
    for (const auto& child : overlay.children()) {
        if (child->name.rfind("alertButton", 0) == 0 && child->name.find("Label") == std::string::npos) {
            out.push_back({child->name, child->contentBounds()});
        }
    }
}

bool inside(const engine::Rect& r, engine::Point p) {
    constexpr double slack = 1e-6;
    return p.x >= r.x - slack && p.x <= r.x + r.width + slack && p.y >= r.y - slack &&
           p.y <= r.y + r.height + slack;
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inside(outer, {inner.x, inner.y}) && inside(outer, {inner.x + inner.width, inner.y + inner.height});
}

class ControlsOnArt : public ::testing::TestWithParam<std::tuple<WindowShape, Visit>> {
protected:
    const WindowShape& shape() const { return std::get<0>(GetParam()); }
    const Visit& visit() const { return std::get<1>(GetParam()); }

    static MatchHarness::Settings settingsFor(const WindowShape& shape) {
        MatchHarness::Settings s;
        s.windowWidth = shape.width;
        s.windowHeight = shape.height;
        s.dismissNotices = false;  // bout 1's hint and its OK button stay
        return s;
    }

    // The backdrop pictures of a fresh frame, where they lie.
    static std::vector<engine::Rect> backdropAreas(MatchHarness& h) {
        h.engine().render();
        std::vector<engine::Rect> areas;
        for (const auto& call : h.driver().platform().lastFrame()) {
            if (call.kind == engine::headless::DrawCall::Kind::Texture && backdrops.count(call.file) != 0) {
                areas.push_back(call.destination);
            }
        }
        return areas;
    }

    static bool onArt(const std::vector<engine::Rect>& art, engine::Point p) {
        for (const auto& area : art) {
            if (inside(area, p)) return true;
        }
        return false;
    }
};

TEST_P(ControlsOnArt, TheArtCoversTheVisibleScreenAndEveryControlLiesOnIt) {
    MatchHarness h(settingsFor(shape()));
    visit().open(h);
    const engine::Viewport& viewport = h.engine().viewport();
    const engine::Rect screen = viewport.visibleScreen();

    // The window shows bars exactly where its shape goes past the art; a phone's shape is
    // the plain letterbox, every bit of it visible.
    const engine::Rect area = viewport.visibleWindowArea();
    const bool barred = area.x > 0.5 || area.y > 0.5;
    EXPECT_EQ(barred, shape().bars) << "visible window area " << area.x << "," << area.y;
    EXPECT_LE(screen.width, engine::Viewport::maxVisibleWidth);
    EXPECT_LE(screen.height, engine::Viewport::maxVisibleHeight);
    if (!shape().bars) {
        const double scale = std::min(shape().width / 320.0, shape().height / 480.0);
        EXPECT_DOUBLE_EQ(screen.width, shape().width / scale);
        EXPECT_DOUBLE_EQ(screen.height, shape().height / scale);
    }

    // Every point of the visible screen lies on a backdrop.
    const std::vector<engine::Rect> art = backdropAreas(h);
    ASSERT_FALSE(art.empty()) << "no backdrop drawn";
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const engine::Point p{screen.x + screen.width * i / steps, screen.y + screen.height * j / steps};
            ASSERT_TRUE(onArt(art, p)) << "no art at " << p.x << "," << p.y;
        }
    }

    std::vector<Control> controls;
    collectButtons(h.engine().sceneLayer(), controls);
    collectAlertButtons(h.engine().overlayLayer(), controls);
    if (std::string(visit().what) != "poster") {
        ASSERT_FALSE(controls.empty());  // only the poster has nothing to touch
    }
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        const engine::Rect& b = c.bounds;
        if (c.name == "pageButton") {
            // The tutorial's page button is an all but invisible sheet over the whole
            // content area: what of it lies on the screen takes the touch.
            EXPECT_TRUE(contains(b, engine::Rect{0, 0, 320, 480}));
            continue;
        }
        EXPECT_TRUE(contains(screen, b)) << "bounds " << b.x << "," << b.y << " " << b.width << "x" << b.height
                                         << " off the visible screen " << screen.x << "," << screen.y << " "
                                         << screen.width << "x" << screen.height;
        for (const engine::Point corner : {engine::Point{b.x, b.y}, engine::Point{b.x + b.width, b.y},
                                           engine::Point{b.x, b.y + b.height},
                                           engine::Point{b.x + b.width, b.y + b.height}}) {
            EXPECT_TRUE(onArt(art, corner)) << "corner " << corner.x << "," << corner.y << " off the art";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ControlsOnArt, ::testing::Combine(::testing::ValuesIn(shapes), ::testing::ValuesIn(visits)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowShape, Visit>>& param) {
                             return std::string(std::get<0>(param.param).what) + "_" + std::get<1>(param.param).what;
                         });

}  // namespace
