// A turn that reaches the game as several changes of shape in a row (a browser gives the
// canvas its new width, then its new height, or passes through other sizes on the way):
// the match ends up laid out exactly as one change straight to the last shape lays it out.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ShapeCases.h"
#include "support/MatchHarness.h"

namespace {

using shapecases::frameOf;
using boxing::testing::MatchHarness;
using engine::headless::DrawCall;

struct Steps {
    const char* what;
    std::vector<std::pair<int, int>> sizes;  // window sizes in turn, the last one kept
};

void PrintTo(const Steps& steps, std::ostream* os) { *os << steps.what; }

const Steps paths[] = {
    {"straight", {{2532, 1170}}},
    {"widthFirst", {{2532, 2532}, {2532, 1170}}},
    {"heightFirst", {{1170, 1170}, {2532, 1170}}},
    {"throughATinyCanvas", {{1, 1}, {2532, 1170}}},
    {"cssSizeThenPixels", {{844, 390}, {2532, 1170}}},
    {"thereAndBackAndThere", {{2532, 1170}, {1170, 2532}, {2532, 1170}}},
};

MatchHarness::Settings shaped(int width, int height) {
    MatchHarness::Settings s;
    s.windowWidth = width;
    s.windowHeight = height;
    return s;
}

class TurnSteps : public ::testing::TestWithParam<Steps> {};

TEST_P(TurnSteps, EndAsOneChangeToTheLastShape) {
    MatchHarness turned(shaped(1170, 2532));
    MatchHarness fresh(shaped(1170, 2532));
    for (MatchHarness* h : {&turned, &fresh}) {
        ASSERT_TRUE(h->enter(1));
        ASSERT_TRUE(h->waitForPlayerTurn());
    }
    for (const auto& [width, height] : GetParam().sizes) turned.driver().resize(width, height);
    fresh.driver().resize(2532, 1170);
    EXPECT_EQ(frameOf(turned), frameOf(fresh));
    EXPECT_TRUE(turned.shown("pauseButton"));
}

INSTANTIATE_TEST_SUITE_P(Phone, TurnSteps, ::testing::ValuesIn(paths),
                         [](const ::testing::TestParamInfo<Steps>& param) { return std::string(param.param.what); });

}  // namespace
