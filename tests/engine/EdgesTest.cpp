// A change of the visible screen's shape reaches the scene on show at once: anchored
// objects keep their distance to their edges (a tween under way included), unanchored ones
// keep their place in the content area, a press held through it is let go, and an
// unchanged shape tells the scene nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/headless/Driver.h"

namespace {

using engine::Anchor;
using engine::Ms;
using engine::headless::Driver;
namespace anchors = engine::anchors;

class Plain final : public engine::Scene {
public:
    Plain(engine::Engine& e, int& changes) : engine::Scene(e), changes_(changes) {}
    void shapeChanged(const engine::ShapeChange& change) override {
        ++changes_;
        engine::Scene::shapeChanged(change);
    }

private:
    int& changes_;
};

struct Placed {
    const char* what;
    Anchor anchor;
    double x, y;            // in a 320 by 480 window
    double wideX, wideY;    // after it becomes 1280 by 720: the screen is 384 by 480, left edge -32
    double tallX, tallY;    // after it becomes 390 by 844: the screen is 320 by 692.3, top edge -106.2
};

TEST(Edges, AnchoredObjectsKeepTheirDistanceToTheirEdges) {
    const double tallTop = (480 - 844 / (390 / 320.0)) / 2;
    const std::vector<Placed> table{
        {"none", {}, 100, 100, 100, 100, 100, 100},
        {"top", anchors::top, 160, 20, 160, 20, 160, 20 + tallTop},
        {"bottom", anchors::bottom, 160, 430, 160, 430, 160, 430 - tallTop},
        {"left", anchors::left, 20, 200, -12, 200, 20, 200},
        {"right", anchors::right, 300, 200, 332, 200, 300, 200},
        {"topLeft", anchors::topLeft, 20, 20, -12, 20, 20, 20 + tallTop},
        {"bottomRight", anchors::bottomRight, 300, 460, 332, 460, 300, 460 - tallTop},
    };
    Driver driver;
    int changes = 0;
    driver.engine().scenes().registerScene("plain", [&] { return std::make_unique<Plain>(driver.engine(), changes); });
    driver.engine().scenes().gotoScene("plain");
    driver.engine().settle();
    engine::Group& view = driver.engine().scenes().current()->view();
    std::vector<std::shared_ptr<engine::RectShape>> objects;
    for (const Placed& p : table) {
        auto rect = driver.engine().display().newRect(view, p.x, p.y, 10, 10, engine::Color{});
        rect->anchor = p.anchor;
        objects.push_back(rect);
    }
    // A group anchored to the right moves its children with it, once.
    auto group = std::make_shared<engine::Group>();
    group->anchor = anchors::right;
    view.insert(group);
    auto inGroup = driver.engine().display().newRect(*group, 300, 10, 10, 10, engine::Color{});
    inGroup->anchor = anchors::right;

    driver.resize(1280, 720);
    EXPECT_EQ(changes, 1);
    for (std::size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(table[k].what);
        EXPECT_DOUBLE_EQ(objects[k]->x, table[k].wideX);
        EXPECT_DOUBLE_EQ(objects[k]->y, table[k].wideY);
    }
    EXPECT_DOUBLE_EQ(inGroup->contentPosition().x, 332);

    driver.resize(390, 844);
    EXPECT_EQ(changes, 2);
    for (std::size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(table[k].what);
        EXPECT_NEAR(objects[k]->x, table[k].tallX, 1e-9);
        EXPECT_NEAR(objects[k]->y, table[k].tallY, 1e-9);
    }

    // The same shape at another size (twice the pixels) is no change of shape.
    driver.resize(780, 1688);
    EXPECT_EQ(changes, 2);
}

TEST(Edges, ATweenUnderWayEndsAtItsTargetMovedWithItsEdge) {
    Driver driver;
    int changes = 0;
    driver.engine().scenes().registerScene("plain", [&] { return std::make_unique<Plain>(driver.engine(), changes); });
    driver.engine().scenes().gotoScene("plain");
    driver.engine().settle();
    engine::Scene& scene = *driver.engine().scenes().current();
    auto star = driver.engine().display().newRect(scene.view(), 160, 460, 10, 10, engine::Color{});
    star->anchor = anchors::bottom;
    engine::TweenTarget drift;
    drift.time = 1000;
    drift.y = 400;
    scene.transitions().to(star, drift);
    driver.advance(500);
    EXPECT_DOUBLE_EQ(star->y, 430);

    driver.resize(320, 720);  // the bottom edge moves from 480 to 600
    EXPECT_DOUBLE_EQ(star->y, 550);
    driver.advance(250);
    EXPECT_DOUBLE_EQ(star->y, 535);
    driver.advance(250);
    EXPECT_DOUBLE_EQ(star->y, 520);
}

TEST(Edges, APressHeldThroughAChangeOfShapeIsLetGo) {
    Driver driver;
    int changes = 0;
    int presses = 0;
    driver.engine().scenes().registerScene("plain", [&] { return std::make_unique<Plain>(driver.engine(), changes); });
    driver.engine().scenes().gotoScene("plain");
    driver.engine().settle();
    engine::Scene& scene = *driver.engine().scenes().current();
    const auto button = driver.engine().display().newButton(scene.view(), engine::Look::fromFile(""),
                                                      engine::Look::fromFile(""), [&] { ++presses; }, 160, 240);
    driver.touch(engine::TouchPhase::Began, {160, 240});
    driver.resize(480, 320);
    driver.touch(engine::TouchPhase::Ended, {160, 240});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(changes, 1);
    driver.tap(engine::Point{160, 240});  // a fresh tap presses it
    EXPECT_EQ(presses, 1);
}

}  // namespace
