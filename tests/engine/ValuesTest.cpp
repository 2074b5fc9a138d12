// Small value services: number formatting for the log, the letterbox, random sources.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Viewport.h"

namespace {

// The expected text is part of the case and is printed with its title when a check fails.
struct NumberCase {
    std::string title;
    double value;
    std::string text;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.title << " (" << c.text << ")"; }

class ShortNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ShortNumbers, AreWrittenInTheirShortestForm) { EXPECT_EQ(engine::shortNumber(GetParam().value), GetParam().text); }

// Numbers are rounded to 14 significant digits and trailing zeros are dropped. 0.1 + 0.2 differs
// from 0.3 only beyond that, so it prints as 0.3. Whole numbers of up to 14 digits are written in
// full; 1e14 has 15 and switches to an exponent, as does 123456789012346, which is rounded to
// 1.2345678901235e+14. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, ShortNumbers,
                         ::testing::Values(NumberCase{"Whole", 3, "3"}, NumberCase{"WholeWrittenAsDouble", 3.0, "3"},
                                           NumberCase{"Negative", -12, "-12"},
                                           NumberCase{"TwoDecimals", 66.67, "66.67"},
                                           NumberCase{"SumWithRoundingNoise", 0.1 + 0.2, "0.3"},
                                           NumberCase{"FourteenDigits", 200.0 / 3.0, "66.666666666667"},
                                           NumberCase{"NegativeZero", -0.0, "0"},
                                           NumberCase{"SevenDigitsWhole", 1234567, "1234567"},
                                           NumberCase{"Half", 0.5, "0.5"},
                                           // The widest whole numbers written in full, and the
                                           // first ones written with an exponent.
                                           NumberCase{"WidestWhole", 99999999999999.0, "99999999999999"},
                                           NumberCase{"WidestNegativeWhole", -99999999999999.0, "-99999999999999"},
                                           NumberCase{"FirstWithExponent", 1e14, "1e+14"},
                                           NumberCase{"FirstNegativeWithExponent", -1e14, "-1e+14"},
                                           NumberCase{"LargeWithExponent", 1e20, "1e+20"},
                                           NumberCase{"LongWithExponent", 123456789012346.0, "1.2345678901235e+14"}),
                         [](const auto& testCase) { return testCase.param.title; });

// Width and height are the window in pixels. The origin and the actual size are in content units,
// and the origin is negative where more than the 320 by 480 content is visible.
struct LetterboxCase {
    const char* what;
    int width, height;
    double scale, originX, originY, actualWidth, actualHeight;
    double barX, barY;  // window pixels of the bars left of and above the visible screen
};
void PrintTo(const LetterboxCase& c, std::ostream* os) { *os << c.what << " (" << c.width << "x" << c.height << ")"; }

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

// Checks the numbers of a case first, then that they agree with each other: the visible area, the
// bars and the conversions in both directions all have to describe the same layout.
TEST_P(Letterbox, FitsTheWholeContentAndShowsMoreOnlyAsFarAsTheBackdrops) {
    const auto& c = GetParam();
    engine::Viewport viewport;
    viewport.setWindowSize(c.width, c.height);
    EXPECT_DOUBLE_EQ(viewport.scale(), c.scale);
    EXPECT_DOUBLE_EQ(viewport.screenOriginX(), c.originX);
    EXPECT_DOUBLE_EQ(viewport.screenOriginY(), c.originY);
    EXPECT_DOUBLE_EQ(viewport.actualContentWidth(), c.actualWidth);
    EXPECT_DOUBLE_EQ(viewport.actualContentHeight(), c.actualHeight);
    // These limits hold for every case, whatever the window's shape; beyond them the window shows
    // bars instead of more scene.
    EXPECT_LE(viewport.actualContentWidth(), engine::Viewport::maxVisibleWidth);
    EXPECT_LE(viewport.actualContentHeight(), engine::Viewport::maxVisibleHeight);
    // The visible screen lies between equal bars, and its corners are the window's there.
    const engine::Rect area = viewport.visibleWindowArea();
    EXPECT_NEAR(area.x, c.barX, 1e-9);
    EXPECT_NEAR(area.y, c.barY, 1e-9);
    // Twice the bar plus the visible area must fill the window, which holds only if the bars on
    // both sides are equal.
    EXPECT_NEAR(area.x * 2 + area.width, c.width, 1e-9);
    EXPECT_NEAR(area.y * 2 + area.height, c.height, 1e-9);
    const auto origin = viewport.contentToWindow({c.originX, c.originY});
    EXPECT_NEAR(origin.x, c.barX, 1e-9);
    EXPECT_NEAR(origin.y, c.barY, 1e-9);
    EXPECT_TRUE(viewport.isOnScreen({c.originX + 1, c.originY + 1}));
    // One unit past the left edge, at middle height, so only the horizontal check can reject the
    // point. The next line does the same below the bottom edge, at middle width.
    EXPECT_FALSE(viewport.isOnScreen({c.originX - 1, 240}));
    EXPECT_FALSE(viewport.isOnScreen({160, c.originY + c.actualHeight + 1}));
    // The content's corners land inside the window and map back.
    const auto corner = viewport.contentToWindow({320, 480});
    // The small allowance covers rounding where the content's corner falls exactly on the window's
    // edge.
    EXPECT_LE(corner.x, c.width + 1e-9);
    EXPECT_LE(corner.y, c.height + 1e-9);
    const auto back = viewport.windowToContent(corner);
    EXPECT_NEAR(back.x, 320, 1e-9);
    EXPECT_NEAR(back.y, 480, 1e-9);
}

// The scale is the smaller of width / 320 and height / 480. For 640 by 1136 that is 2, so 568
// units are visible in height and the origin is -(568 - 480) / 2 = -44. For 960 by 480 the scale
// is 1 and the visible width stops at 384: the origin is -(384 - 320) / 2 = -32 and each bar is
// (960 - 384) / 2 = 288 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, Letterbox,
    ::testing::Values(LetterboxCase{"content", 320, 480, 1, 0, 0, 320, 480, 0, 0},
                      LetterboxCase{"contentDoubled", 640, 960, 2, 0, 0, 320, 480, 0, 0},
                      // Phones taller than the content: more screen above and below, no bars.
                      LetterboxCase{"phone16by9", 640, 1136, 2, 0, -44, 320, 568, 0, 0},
                      LetterboxCase{"phone360x780", 360, 780, 1.125, 0, -320.0 / 3, 320, 2080.0 / 3, 0, 0},
                      // As wide as the backdrops reach: more screen left and right, no bars.
                      LetterboxCase{"fourByFive", 768, 960, 2, -32, 0, 384, 480, 0, 0},
                      // Wider or taller than the backdrops: bars beyond them.
                      LetterboxCase{"wide", 960, 480, 1, -32, 0, 384, 480, 288, 0},
                      LetterboxCase{"wide1280x720", 1280, 720, 1.5, -32, 0, 384, 480, 352, 0},
                      LetterboxCase{"square", 600, 600, 1.25, -32, 0, 384, 480, 60, 0},
                      LetterboxCase{"tall", 320, 800, 1, 0, -120, 320, 720, 0, 40}),
    [](const ::testing::TestParamInfo<LetterboxCase>& letterbox) { return std::string(letterbox.param.what); });

// Pushed values come out in the order they went in, each pulled into the requested range: 7 stays,
// -4 becomes 1 and 50 becomes 10. The fourth call finds the queue empty, and the High policy
// answers with the upper bound.
TEST(Random, ScriptedValuesAreClampedThenThePolicyAnswers) {
    engine::ScriptedRandom random(engine::ScriptedRandom::WhenEmpty::High);
    random.push(7);
    random.push(-4);
    random.push(50);
    EXPECT_EQ(random.between(1, 10), 7);
    EXPECT_EQ(random.between(1, 10), 1);
    EXPECT_EQ(random.between(1, 10), 10);
    EXPECT_EQ(random.between(1, 10), 10);
    // The policy can be changed at any point and applies from the next call with an empty queue.
    // The middle of 2 and 7 is 4.5 and is rounded down to 4.
    random.setPolicy(engine::ScriptedRandom::WhenEmpty::Middle);
    EXPECT_EQ(random.between(2, 7), 4);
    // A range whose upper bound lies below the lower one returns the first argument. Such a call
    // is counted too, which makes six in all.
    EXPECT_EQ(random.between(5, 3), 5);
    EXPECT_EQ(random.calls(), 6);
}

// The fixed seed makes the run repeatable. With four possible values, 2000 draws leave practically
// no chance of missing either end unless the range wrongly excludes it.
TEST(Random, SeededStaysInTheClosedRangeAndReachesBothEnds) {
    engine::SeededRandom random(42);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.between(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 6);
        // Each flag stays set once its end of the range has been seen.
        low = low || v == 3;
        high = high || v == 6;
    }
    EXPECT_TRUE(low && high);
    // A reversed range gives its first argument here too, so the scripted and the seeded source
    // agree on that case.
    EXPECT_EQ(random.between(9, 2), 9);
}

}  // namespace
