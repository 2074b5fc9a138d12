// The display list: drawing order, removal, bounds, visibility and search.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"

namespace {

using engine::Rect;
using engine::headless::Driver;
using engine::headless::DrawCall;

std::vector<std::string> drawnTexts(Driver& driver) { return driver.visibleTexts(); }

TEST(Display, DrawsInGroupOrderAndToFrontToBackMoveWithinTheGroup) {
    Driver driver;
    auto& engine = driver.engine();
    auto& display = engine.display();
    auto& root = engine.sceneLayer();
    auto a = display.newText(root, "a", 0, 0, 10);
    auto group = display.newGroup(root);
    auto b = display.newText(*group, "b", 0, 0, 10);
    auto c = display.newText(*group, "c", 0, 0, 10);
    auto d = display.newText(root, "d", 0, 0, 10);
    // A group's children are drawn where the group stands among its siblings, so b and c come
    // between a and d.
    EXPECT_EQ(drawnTexts(driver), (std::vector<std::string>{"a", "b", "c", "d"}));

    // Each move counts only among siblings. The group becomes c, b; the root goes from a, group, d
    // to group, d, a and then to d, group, a. Drawn out, that is d, c, b, a.
    b->toFront();
    a->toFront();
    d->toBack();
    EXPECT_EQ(drawnTexts(driver), (std::vector<std::string>{"d", "c", "b", "a"}));

    // Inserting an object that sits in another group moves it there, on top.
    root.insert(c);
    EXPECT_EQ(c->parent(), &root);
    // Only b is left in the group. The root is now d, group, a, c, which puts c last.
    EXPECT_EQ(group->numChildren(), 1U);
    EXPECT_EQ(drawnTexts(driver), (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST(Display, RemovalIsIdempotentAndTakesAGroupsContentWithIt) {
    Driver driver;
    auto& engine = driver.engine();
    auto& display = engine.display();
    auto group = display.newGroup(engine.sceneLayer());
    auto inner = display.newText(*group, "inner", 0, 0, 10);
    auto outer = display.newText(engine.sceneLayer(), "outer", 0, 0, 10);

    inner->removeSelf();
    // The second removal must change nothing, because owners may both let go of the same object.
    inner->removeSelf();
    EXPECT_TRUE(inner->isRemoved());
    EXPECT_EQ(group->numChildren(), 0U);

    // The group is still usable after its child has left. This new child is never removed by hand,
    // only through its group.
    auto again = display.newText(*group, "again", 0, 0, 10);
    group->removeSelf();
    group->removeSelf();
    EXPECT_TRUE(again->isRemoved());
    EXPECT_FALSE(again->isEffectivelyVisible());
    EXPECT_EQ(drawnTexts(driver), (std::vector<std::string>{"outer"}));

    // A screen's view: many objects and a group of its own, all going at once.
    auto view = display.newGroup(engine.sceneLayer());
    // These shared pointers keep the objects alive after the view has gone, so their state can
    // still be read.
    std::vector<std::shared_ptr<engine::DisplayObject>> content;
    for (int k = 0; k < 50; ++k) content.push_back(display.newText(*view, "row", 0, 0, 10));
    // A group inside the view, so the removal has to reach objects two levels down.
    auto panel = display.newGroup(*view);
    content.push_back(panel);
    content.push_back(display.newText(*panel, "in the panel", 0, 0, 10));
    view->removeSelf();
    EXPECT_EQ(view->numChildren(), 0U);
    for (const auto& object : content) {
        EXPECT_TRUE(object->isRemoved());
        // The content outlives its place in the view, so a parent pointer left set would refer to
        // a group it no longer belongs to.
        EXPECT_EQ(object->parent(), nullptr);
    }
    EXPECT_EQ(panel->numChildren(), 0U);
    EXPECT_EQ(drawnTexts(driver), (std::vector<std::string>{"outer"}));

    // A removed object is never drawn again, even when someone tries to put it back.
    engine.sceneLayer().insert(inner);
    EXPECT_EQ(drawnTexts(driver), (std::vector<std::string>{"outer"}));
    outer->toFront();  // still fine after others left
}

TEST(Display, BoundsAreCentredAndAddUpThroughGroups) {
    Driver driver;
    auto& engine = driver.engine();
    auto& display = engine.display();
    auto group = display.newGroup(engine.sceneLayer());
    group->x = 10;
    group->y = 20;
    auto rect = display.newRect(*group, 50, 60, 40, 30, {});
    // x and y name the centre: 50 - 40 / 2 = 30 and 60 - 30 / 2 = 45 give the top left corner,
    // still in the group's own coordinates.
    const Rect local = rect->bounds();
    EXPECT_DOUBLE_EQ(local.x, 30);
    EXPECT_DOUBLE_EQ(local.y, 45);
    // Adds the group's offset: 30 + 10 = 40 and 45 + 20 = 65. The size stays as it was.
    const Rect content = rect->contentBounds();
    EXPECT_DOUBLE_EQ(content.x, 40);
    EXPECT_DOUBLE_EQ(content.y, 65);
    EXPECT_DOUBLE_EQ(content.width, 40);
    EXPECT_DOUBLE_EQ(content.height, 30);

    driver.engine().render();
    const auto& frame = driver.platform().lastFrame();
    // The group itself draws nothing, so the rectangle is the only call.
    ASSERT_EQ(frame.size(), 1U);
    EXPECT_EQ(frame[0].kind, DrawCall::Kind::Rect);
    EXPECT_DOUBLE_EQ(frame[0].destination.x, 40);
    EXPECT_DOUBLE_EQ(frame[0].destination.y, 65);
}

TEST(Display, VisibilityAndOpacityCombineThroughParents) {
    Driver driver;
    auto& engine = driver.engine();
    auto& display = engine.display();
    auto group = display.newGroup(engine.sceneLayer());
    auto text = display.newText(*group, "score", 0, 0, 10);
    group->alpha = 0.5;
    text->alpha = 0.5;
    // Opacity multiplies down the tree: 0.5 * 0.5 = 0.25, and the draw call below must carry the
    // same value.
    EXPECT_DOUBLE_EQ(text->effectiveAlpha(), 0.25);
    engine.render();
    ASSERT_EQ(driver.platform().lastFrame().size(), 1U);
    EXPECT_DOUBLE_EQ(driver.platform().lastFrame()[0].alpha, 0.25);

    group->isVisible = false;
    // The text's own flag is untouched; the hidden parent alone is enough to hide it.
    EXPECT_FALSE(text->isEffectivelyVisible());
    EXPECT_TRUE(drawnTexts(driver).empty());
    group->isVisible = true;
    text->alpha = 0;  // fully transparent: nothing to see
    EXPECT_TRUE(drawnTexts(driver).empty());
}

TEST(Display, FindByNameSearchesDepthFirstAndTextsRemeasure) {
    Driver driver;
    auto& engine = driver.engine();
    auto& display = engine.display();
    auto group = display.newGroup(engine.sceneLayer());
    group->name = "row";
    auto label = display.newText(*group, "12", 0, 0, 20);
    label->name = "health";
    // Compares pointers: the search reaches inside the group and returns the very object, not a
    // copy.
    EXPECT_EQ(driver.find("health"), label);
    EXPECT_EQ(driver.find("row"), group);
    EXPECT_EQ(driver.find("nothing"), nullptr);

    // The headless width is 0.55 of the font size per character: two characters at 20 give 22, and
    // three after the change give 33. The height stays 24, which is 1.2 times the font size.
    EXPECT_DOUBLE_EQ(label->size().width, 0.55 * 20 * 2);
    label->setText("100");
    EXPECT_DOUBLE_EQ(label->size().width, 0.55 * 20 * 3);
    EXPECT_DOUBLE_EQ(label->size().height, 24);
}

}  // namespace
