// The real window draws the content letterboxed: one scale, black bars on the two sides
// where the window's shape differs, every object where the content layout puts it.

#include <gtest/gtest.h>

#include <ostream>

#include <SDL_image.h>

#include "TestWindow.h"

namespace windowtest {
namespace {

using engine::Point;

struct Shape {
    const char* name;
    int width, height;
    double scale;
    int pixelWidth, pixelHeight;  // the drawable that results
    double contentScale;          // device pixels per content unit
    double artScale;              // what chooses the "@2x" files: the scale asked for
    bool barsLeftRight, barsTopBottom;
    Rgb expectedImage;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name << " (" << s.width << "x" << s.height << " at scale " << s.scale << ")";
}

class RenderingTest : public ::testing::TestWithParam<Shape> {};

TEST_P(RenderingTest, DrawsTheSceneLetterboxedWithBarsWhereTheShapeDiffers) {
    const Shape& shape = GetParam();
    TestWindow window(shape.width, shape.height, shape.scale);
    auto& platform = window.platform();
    ASSERT_EQ(platform.windowPixelWidth(), shape.pixelWidth);
    ASSERT_EQ(platform.windowPixelHeight(), shape.pixelHeight);
    EXPECT_DOUBLE_EQ(platform.imageScaleFactor(), shape.artScale);
    EXPECT_DOUBLE_EQ(window.engine().viewport().scale(), shape.contentScale);

    auto frame = window.capture();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->w, shape.pixelWidth);
    const int w = frame->w;
    const int h = frame->h;

    // Bars: black beside (or above and below) the content; none on the other sides.
    const Rgb leftMiddle = pixelAt(*frame, 2, h / 2);
    const Rgb topMiddle = pixelAt(*frame, w / 2, 2);
    EXPECT_EQ(leftMiddle == black, shape.barsLeftRight) << describe(leftMiddle);
    EXPECT_EQ(pixelAt(*frame, w - 3, h / 2) == black, shape.barsLeftRight);
    EXPECT_EQ(topMiddle == black, shape.barsTopBottom) << describe(topMiddle);
    EXPECT_EQ(pixelAt(*frame, w / 2, h - 3) == black, shape.barsTopBottom);

    // The content area's own corners carry the background.
    for (Point corner : {Point{1, 1}, Point{318.5, 1}, Point{1, 478.5}, Point{318.5, 478.5}}) {
        EXPECT_TRUE(near(window.at(*frame, corner), background)) << corner.x << "," << corner.y;
    }

    // The image (its "@2x" file on the doubled window) at base size: 40 units across.
    EXPECT_TRUE(near(window.at(*frame, imageCentre), shape.expectedImage))
        << describe(window.at(*frame, imageCentre));
    EXPECT_TRUE(near(window.at(*frame, Point{41.5, 41.5}), shape.expectedImage));
    EXPECT_TRUE(near(window.at(*frame, Point{78.5, 78.5}), shape.expectedImage));
    EXPECT_TRUE(near(window.at(*frame, Point{38, 60}), background));
    EXPECT_TRUE(near(window.at(*frame, Point{82, 60}), background));

    // The sheet's second frame, not its first.
    EXPECT_TRUE(near(window.at(*frame, frameCentre), frame2Colour)) << describe(window.at(*frame, frameCentre));

    // The button in its released look.
    EXPECT_TRUE(near(window.at(*frame, buttonCentre), buttonColour));

    // The text: light pixels around its centre, and none far from it.
    const engine::Size measured = platform.measureText("Ringside", textSize);
    EXPECT_GT(measured.width, textSize * 2);
    EXPECT_LT(measured.width, textSize * 8);
    EXPECT_GT(measured.height, textSize * 0.8);
    EXPECT_LT(measured.height, textSize * 2);
    int light = 0;
    for (double y = textCentre.y - measured.height / 2; y < textCentre.y + measured.height / 2; y += 0.5) {
        for (double x = textCentre.x - measured.width / 2; x < textCentre.x + measured.width / 2; x += 0.5) {
            const Rgb c = window.at(*frame, Point{x, y});
            if (c.r > 180 && c.g > 180 && c.b > 180) ++light;
        }
    }
    EXPECT_GT(light, 40) << "no text drawn";
    EXPECT_TRUE(near(window.at(*frame, Point{textCentre.x, textCentre.y + measured.height}), background));

    // A screenshot file holds the same picture.
    const auto file = window.dir() / "shot.png";
    window.engine().render();
    ASSERT_TRUE(platform.saveScreenshot(file));
    platform.present();
    engine::sdl::SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded);
    engine::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, w);
    EXPECT_EQ(rgba->h, h);
    EXPECT_TRUE(near(window.at(*rgba, imageCentre), shape.expectedImage));
    EXPECT_EQ(pixelAt(*rgba, 2, h / 2), leftMiddle);
}

INSTANTIATE_TEST_SUITE_P(
    WindowShapes, RenderingTest,
    ::testing::Values(Shape{"portraitDoubled", 320, 480, 2, 640, 960, 2, 2, false, false, imageColour2x},
                      Shape{"portraitPlain", 320, 480, 1, 320, 480, 1, 1, false, false, imageColour},
                      Shape{"wide", 960, 480, 1, 960, 480, 1, 1, true, false, imageColour},
                      // Bars come only past the 720 units of height that the backdrops reach.
                      Shape{"tall", 320, 800, 1, 320, 800, 1, 1, false, true, imageColour},
                      Shape{"tallDoubled", 400, 1000, 2, 800, 2000, 2.5, 2, false, true, imageColour2x}),
    [](const ::testing::TestParamInfo<Shape>& shapeInfo) { return std::string(shapeInfo.param.name); });

TEST(Rendering, FollowsTheWindowWhenItIsResized) {
    TestWindow window(960, 480, 1);
    SDL_SetWindowSize(window.platform().window(), 480, 720);
    for (int i = 0; i < 200 && window.engine().viewport().windowWidth() != 480; ++i) {
        window.loop().step();
        SDL_Delay(10);
    }
    ASSERT_EQ(window.engine().viewport().windowWidth(), 480);
    EXPECT_EQ(window.engine().viewport().windowHeight(), 720);
    EXPECT_DOUBLE_EQ(window.engine().viewport().scale(), 1.5);
    EXPECT_DOUBLE_EQ(window.platform().imageScaleFactor(), 1);  // the art stays the one asked for
    auto frame = window.capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(pixelAt(*frame, 240, 2), background);      // 480 x 720 is the content's own shape
    EXPECT_TRUE(near(window.at(*frame, buttonCentre), buttonColour));
    EXPECT_TRUE(near(pixelAt(*frame, 90, 90), imageColour));  // (60, 60) at scale 1.5
}

}  // namespace
}  // namespace windowtest
