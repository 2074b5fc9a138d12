// Where each of the thirty opponents stands, in every tall shape from 4:9 to the content's
// own 2:3 and on to 4:5: his shoes rest on the ring's canvas (below its far edge, above its
// front edge), and the championship's name on the apron below is never drawn over by him
// nor cut by the bottom paper: it shows whole or not at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "../../tools/assetgen/ArtCatalog.h"
#include "ShapeCases.h"
#include "support/MatchHarness.h"

namespace {

using shapecases::firstBoutOfArt;
using TallShape = shapecases::WindowShape;
using boxing::testing::MatchHarness;
using engine::headless::DrawCall;

const TallShape tallShapes[] = {
    {"ratio4to9_320x720", 320, 720},   {"phone390x844", 390, 844},     {"phone360x780", 360, 780},
    {"ratio9to16_360x640", 360, 640},  {"ratio3to5_300x500", 300, 500}, {"content320x480", 320, 480},
    {"ratio3to4_600x800", 600, 800},   {"ratio4to5_400x500", 400, 500},
};

class StandingOpponent : public ::testing::TestWithParam<TallShape> {};

TEST_P(StandingOpponent, ShoesRestOnTheCanvasAndTheChampionshipNameStaysWhole)
{
    const auto& art = assetgen::catalog::ringPicture;
    for (int opponent = 1; opponent <= 30; ++opponent) {
        const int bout = firstBoutOfArt(opponent);
        SCOPED_TRACE("bout " + std::to_string(bout));
        MatchHarness::Settings settings;
        settings.windowWidth = GetParam().width;
        settings.windowHeight = GetParam().height;
        MatchHarness h(settings);
        ASSERT_TRUE(h.enter(bout));
        ASSERT_TRUE(h.waitForPlayerTurn());

        h.engine().render();
        const auto& calls = h.driver().platform().lastFrame();
        const auto pose = std::find_if(calls.begin(), calls.end(),
                                       [](const DrawCall& c) { return c.file.rfind("fighter", 0) == 0; });
        const auto ring = std::find_if(calls.begin(), calls.end(),
                                       [](const DrawCall& c) { return c.file.find("ring") != std::string::npos; });
        ASSERT_NE(pose, calls.end());
        ASSERT_NE(ring, calls.end());
        const engine::Rect p = pose->destination;
        const engine::Rect r = ring->destination;
        const double unitsPerRow = r.height / art.height;
        const double shoes = p.y + p.height;
        EXPECT_GT(shoes, r.y + art.canvasTop * unitsPerRow) << "his shoes on the canvas, not behind the ropes";
        EXPECT_LE(shoes, r.y + art.canvasFront * unitsPerRow) << "his shoes on the canvas, not on the apron";

        const double titleTop = r.y + art.titleTop * unitsPerRow;
        const double titleBottom = r.y + art.titleBottom * unitsPerRow;
        EXPECT_GE(titleTop, shoes) << "the championship's name lies below his shoes";
        const double paperTop = h.driver().find("bottomPaperBackground")->contentBounds().y;
        EXPECT_TRUE(titleBottom <= paperTop || titleTop >= paperTop)
            << "the bottom paper at " << paperTop << " cuts the name (" << titleTop << " to " << titleBottom << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(TallShapes, StandingOpponent, ::testing::ValuesIn(tallShapes),
                         [](const ::testing::TestParamInfo<TallShape>& shape) { return std::string(shape.param.what); });

}  // namespace
