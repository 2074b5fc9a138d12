// Windows of shapes past the art: the visible screen stops where the backdrops do, the
// bars beyond it stay black whatever a scene draws there, and a press on a bar touches
// nothing. Windows open at the size asked for, shrunk to the display when they would not
// fit it.

#include <gtest/gtest.h>

#include "TestWindow.h"
#include "engine/Scene.h"

namespace windowtest {
namespace {

using engine::Point;

inline constexpr Rgb sheetColour{200, 120, 40};

// A scene that paints far past the content area and lays a wide button across it.
class OverdrawScene final : public engine::Scene {
public:
    OverdrawScene(engine::Engine& e, int& presses) : engine::Scene(e), presses_(presses) {}
    void create(const engine::SceneEvent&) override {
        auto& display = engine().display();
        display.newRect(view(), 160, 240, 4000, 4000,
                        engine::Color{sheetColour.r / 255.0, sheetColour.g / 255.0, sheetColour.b / 255.0, 1});
        // 1600 units across: far into both bars.
        auto button = display.newButton(view(), engine::Look::fromFile("widebutton.png"),
                                        engine::Look::fromFile("widebutton.png"), [this] { ++presses_; }, 160, 240);
        button->name = "wideButton";
    }

private:
    int& presses_;
};

struct BarCase {
    const char* what;
    int width, height;  // window pixels, at scale 1
    double visibleWidth, visibleHeight;
    int barLeft, barTop;  // window pixels
};

class Bars : public ::testing::TestWithParam<BarCase> {};

TEST_P(Bars, StayBlackAndTakeNoTouches) {
    const BarCase& c = GetParam();
    TestWindow window(c.width, c.height, 1);
    writeSolidPng(window.dir() / "assets" / "widebutton.png", 1600, 1600, sheetColour);
    int presses = 0;
    window.engine().scenes().registerScene("overdraw", [&] { return std::make_unique<OverdrawScene>(window.engine(), presses); });
    window.engine().scenes().gotoScene("overdraw");
    window.engine().settle();

    const engine::Viewport& v = window.platform().viewport();
    EXPECT_DOUBLE_EQ(v.actualContentWidth(), c.visibleWidth);
    EXPECT_DOUBLE_EQ(v.actualContentHeight(), c.visibleHeight);
    auto frame = window.capture();
    ASSERT_TRUE(frame);
    const int w = frame->w;
    const int h = frame->h;
    // The visible screen is painted to its edges; past them, black.
    EXPECT_EQ(pixelAt(*frame, c.barLeft + 1, c.barTop + 1), sheetColour);
    EXPECT_EQ(pixelAt(*frame, w - c.barLeft - 2, h - c.barTop - 2), sheetColour);
    if (c.barLeft > 0) {
        EXPECT_EQ(pixelAt(*frame, c.barLeft - 2, h / 2), black);
        EXPECT_EQ(pixelAt(*frame, w - c.barLeft + 1, h / 2), black);
        EXPECT_EQ(pixelAt(*frame, 1, 1), black);
    }
    if (c.barTop > 0) {
        EXPECT_EQ(pixelAt(*frame, w / 2, c.barTop - 2), black);
        EXPECT_EQ(pixelAt(*frame, w / 2, h - c.barTop + 1), black);
    }

    // A click on a bar, over the button's far end, presses nothing; one on the screen does.
    const auto click = [&](int x, int y) {
        SDL_Event e{};
        e.button.windowID = SDL_GetWindowID(window.platform().window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.state = SDL_PRESSED;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        window.loop().step();
    };
    const Point onScreen = v.contentToWindow(Point{160, 240});
    if (c.barLeft > 0) click(c.barLeft / 2, static_cast<int>(onScreen.y));
    if (c.barTop > 0) click(static_cast<int>(onScreen.x), c.barTop / 2);
    EXPECT_EQ(presses, 0);
    click(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    EXPECT_EQ(presses, 1);
}

INSTANTIATE_TEST_SUITE_P(
    WindowShapes, Bars,
    ::testing::Values(BarCase{"wide1280x720", 1280, 720, 384, 480, 352, 0},
                      BarCase{"square600x600", 600, 600, 384, 480, 60, 0},
                      BarCase{"tall320x800", 320, 800, 320, 720, 0, 40}),
    [](const ::testing::TestParamInfo<BarCase>& shape) { return std::string(shape.param.what); });

TEST(WindowSize, OpensAtTheSizeAskedForWithTheArtOfTheScaleAskedFor) {
    TestWindow window(500, 700, 1, [](engine::sdl::SdlOptions& o) { o.scale = 2; });
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.platform().window(), &w, &h);
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 700);
    EXPECT_DOUBLE_EQ(window.platform().imageScaleFactor(), 2);
    auto frame = window.capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->w, 500);
    EXPECT_EQ(frame->h, 700);
    EXPECT_TRUE(near(window.at(*frame, imageCentre), imageColour2x));
}

TEST(WindowSize, TooLargeForTheDisplayIsShrunkKeepingItsShape) {
    SDL_Rect usable{};
    {
        TestWindow probe(320, 480, 1);
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    }
    // Twice the display's width, at 2:1.
    const int askedW = usable.w * 2;
    const int askedH = usable.w;
    TestWindow window(askedW, askedH, 1);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.platform().window(), &w, &h);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    EXPECT_GE(w, usable.w - 1);
    EXPECT_NEAR(static_cast<double>(w) / h, 2.0, 0.01);
}

}  // namespace
}  // namespace windowtest
