// Where each of the thirty opponents lies once knocked out, in windows of many shapes: on
// the visible screen, between the ring's posts, his lowest point on its canvas, below the
// result panel's art and above the bottom paper, so that all of him shows under the result.
// (The journey in the real window checks the same on the pixels, for bout 1.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "../../tools/assetgen/ArtCatalog.h"
#include "atlases/Atlases.h"
#include "engine/Sprite.h"
#include "game/Bouts.h"
#include "match/MatchData.h"
#include "ShapeCases.h"
#include "support/MatchHarness.h"

namespace {

using shapecases::firstBoutOfArt;
using shapecases::WindowShape;
using boxing::testing::MatchHarness;
using engine::headless::DrawCall;

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest demands. 320x480 and 640x960 have the same 2:3 shape, so the pair
// tells a fault of scale from one of proportion.
const WindowShape shapes[] = {
    {"content320x480", 320, 480}, {"wide1280x720", 1280, 720}, {"tall320x800", 320, 800},
    {"square600x600", 600, 600},  {"phone360x780", 360, 780},  {"highDpi640x960", 640, 960},
    {"narrow300x700", 300, 700},  {"tablet768x1024", 768, 1024},
};

// rfind may match no later than position 0, so only the start is compared: "fighter" further along
// a name does not count.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

class KnockedOutPlace : public ::testing::TestWithParam<WindowShape> {};

// One test per shape plays thirty separate bouts to a knock-out, then measures the rectangles of a
// single rendered frame. A failed ASSERT leaves the whole body, so the opponents after it go
// unchecked in that shape.
TEST_P(KnockedOutPlace, EveryOpponentLiesWholeOnTheCanvasUnderTheResult)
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
        // With one point left, a single punch can end the bout, whatever health he began with.
        h.data().enemyStats.Health = 1;
        h.attack(1, "head");
        ASSERT_TRUE(h.waitForResult());
        // The fall must have played out before he is measured; the checks on the sequence below
        // confirm that he has come to rest.
        h.advance(2000);
        ASSERT_TRUE(h.shown("wonMatchOK"));
        const auto sprite = h.driver().findAs<engine::Sprite>("enemySprite");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->sequence(), "ko");
        EXPECT_FALSE(sprite->isPlaying());

        h.engine().render();
        const auto& calls = h.driver().platform().lastFrame();
        // The iterator is kept as well as the rectangle, because his place in the drawing order
        // decides what can cover him.
        const auto pose = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) { return startsWith(c.file, "fighter"); });
        const auto ring = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) { return c.file.find("ring") != std::string::npos; });
        ASSERT_NE(pose, calls.end());
        ASSERT_NE(ring, calls.end());
        const engine::Rect p = pose->destination;
        const engine::Rect r = ring->destination;
        const engine::Rect screen = h.engine().viewport().visibleScreen();

        EXPECT_GE(p.x, screen.x);
        EXPECT_LE(p.x + p.width, screen.x + screen.width);
        EXPECT_GE(p.x, r.x + art.postInset);
        EXPECT_LE(p.x + p.width, r.x + r.width - art.postInset);
        // y grows downwards, so his lowest point is y plus height.
        EXPECT_GT(p.y + p.height, r.y + art.canvasTop) << "his lowest point on the canvas, not behind the ropes";
        EXPECT_LE(p.y + p.height, r.y + art.canvasFront) << "his lowest point on the canvas, not on the apron";

        const engine::Rect panel = h.driver().find("smallMenuPanel")->contentBounds();
        // The panel's lowest rows are clear, so its box may reach over him: one at y 100, 200 high
        // with 20 clear rows, would let him begin at 280.
        EXPECT_GE(p.y, panel.y + panel.height - assetgen::catalog::smallPanelClearRows) << "under the panel's art";
        const engine::Rect paper = h.driver().find("bottomPaperBackground")->contentBounds();
        EXPECT_LE(p.y + p.height, paper.y) << "above the bottom paper";
        // Nothing else drawn over him but the panel, whose art ends above him.
        const auto same = [](const engine::Rect& a, const engine::Rect& b) {
            return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.width - b.width) < 1e-6 &&
                   std::abs(a.height - b.height) < 1e-6;
        };
        // Later calls are painted over earlier ones, so the walk starts just after his own.
        for (auto call = pose + 1; call != calls.end(); ++call) {
            // The panel is known by its rectangle, within a rounding tolerance.
            if (call->alpha <= 0 || same(call->destination, panel)) continue;
            const engine::Rect d = call->destination;
            // Strict comparisons let edges touch: a picture that starts at y 300 does not overlap
            // him if he ends at 300.
            const bool overlaps = d.x < p.x + p.width && p.x < d.x + d.width && d.y < p.y + p.height && p.y < d.y + d.height;
            EXPECT_FALSE(overlaps) << (call->file.empty() ? call->text : call->file) << " is drawn over him";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KnockedOutPlace, ::testing::ValuesIn(shapes),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace
