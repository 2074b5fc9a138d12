// On a phone (360 by 780 points, 1.125 points a content unit) the confirm and result
// buttons are 37 units, under a fingertip's 44 points: a tap just off their art still
// works, while a tap on a neighbour's art, or farther off, goes where it went before. Each
// case plays the real screens headless and taps a point beside a button's art.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/Display.h"
#include "match/MatchData.h"
#include "support/MatchHarness.h"

namespace {

using boxing::testing::MatchHarness;

MatchHarness::Settings phone()
{
    MatchHarness::Settings settings;
    settings.windowWidth = 360;
    settings.windowHeight = 780;
    return settings;
}

void openQuitConfirm(MatchHarness& h)
{
    ASSERT_TRUE(h.enter(2));
    ASSERT_TRUE(h.waitForPlayerTurn());
    ASSERT_TRUE(h.tap("pauseButton"));
    ASSERT_TRUE(h.tap("pauseExitButton"));
    h.engine().settle();
    ASSERT_TRUE(h.shown("quitYesButton"));
}

// Bout 5's first slot deals the player's whole 15 health: four jabs, and his turn ends it.
void loseBout5(MatchHarness& h)
{
    ASSERT_TRUE(h.enter(5));
    ASSERT_TRUE(h.waitForPlayerTurn());
    for (int k = 0; k < 4; ++k) h.attack(3, "head");
    ASSERT_TRUE(h.waitForResult());
    ASSERT_TRUE(h.shown("restartYesButton"));
}

// Where to tap beside a button's art: its bounds, and which side.
enum class Side { Left, Right, Above, Below, Between };

struct MarginCase {
    const char* what;
    std::function<void(MatchHarness&)> open;
    const char* button;   // the button beside which the tap lands
    Side side;
    double off;           // units off the art (Between: ignored, the middle of the gap to `other`)
    const char* other;    // for Between: the neighbour
    // What the player sees afterwards.
    std::function<void(MatchHarness&)> expect;
};

void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.what; }

engine::Point besideArt(MatchHarness& h, const MarginCase& c)
{
    const engine::Rect art = h.driver().find(c.button)->contentBounds();
    const double midX = art.x + art.width / 2;
    const double midY = art.y + art.height / 2;
    switch (c.side) {
        case Side::Left: return {art.x - c.off, midY};
        case Side::Right: return {art.x + art.width + c.off, midY};
        case Side::Above: return {midX, art.y - c.off};
        case Side::Below: return {midX, art.y + art.height + c.off};
        case Side::Between: {
            const engine::Rect next = h.driver().find(c.other)->contentBounds();
            return {(art.x + art.width + next.x) / 2, midY};
        }
    }
    return {midX, midY};
}

void stillConfirming(MatchHarness& h)
{
    EXPECT_EQ(h.scene(), "game");
    EXPECT_TRUE(h.shown("quitYesButton"));
    EXPECT_TRUE(h.shown("confirmNoButton"));
}

void backInThePauseMenu(MatchHarness& h)
{
    EXPECT_EQ(h.scene(), "game");
    EXPECT_FALSE(h.shown("quitYesButton"));
    EXPECT_TRUE(h.shown("pauseExitButton"));
}

void onTheMainMenu(MatchHarness& h) { EXPECT_EQ(h.scene(), "gui"); }
void onThePoster(MatchHarness& h) { EXPECT_EQ(h.scene(), "poster"); }

void stillOnTheResult(MatchHarness& h)
{
    EXPECT_EQ(h.scene(), "game");
    EXPECT_TRUE(h.shown("restartYesButton"));
}

void targetOfRow(MatchHarness& h, int row)
{
    EXPECT_TRUE(h.shown("targetPicture"));
    EXPECT_EQ(h.data().selectedRow, row);
}

void openAttackRows(MatchHarness& h)
{
    ASSERT_TRUE(h.enter(2));
    ASSERT_TRUE(h.waitForPlayerTurn());
    ASSERT_TRUE(h.tap("attackButton"));
    ASSERT_TRUE(h.shown("playerRowButtons2"));
}

const MarginCase cases[] = {
    // The quit confirm's YES and NO, 80 units apart.
    {"QuitYesJustLeftOfItsArt", openQuitConfirm, "quitYesButton", Side::Left, 1, nullptr, onTheMainMenu},
    {"QuitYesJustAboveItsArt", openQuitConfirm, "quitYesButton", Side::Above, 1, nullptr, onTheMainMenu},
    {"ConfirmNoJustRightOfItsArt", openQuitConfirm, "confirmNoButton", Side::Right, 1, nullptr, backInThePauseMenu},
    {"ConfirmNoJustBelowItsArt", openQuitConfirm, "confirmNoButton", Side::Below, 1, nullptr, backInThePauseMenu},
    {"QuitYesFarOffItsArt", openQuitConfirm, "quitYesButton", Side::Left, 4, nullptr, stillConfirming},
    {"TheGapBetweenYesAndNoBelongsToNeither", openQuitConfirm, "quitYesButton", Side::Between, 0, "confirmNoButton",
     stillConfirming},
    // The result of a lost bout: TRY AGAIN? YES and NO.
    {"TryAgainYesJustLeftOfItsArt", loseBout5, "restartYesButton", Side::Left, 1, nullptr, onThePoster},
    {"TryAgainNoJustRightOfItsArt", loseBout5, "endOfMatchNoButton", Side::Right, 1, nullptr, onTheMainMenu},
    {"TryAgainNoFarOffItsArt", loseBout5, "endOfMatchNoButton", Side::Right, 4, nullptr, stillOnTheResult},
    // Rows touch each other: just below row 1's art lies row 2's, which keeps it.
    {"JustBelowRowOneIsRowTwo", openAttackRows, "playerRowButtons1", Side::Below, 1, nullptr,
     [](MatchHarness& h) { targetOfRow(h, 2); }},
    {"JustAboveRowTwoIsRowOne", openAttackRows, "playerRowButtons2", Side::Above, 1, nullptr,
     [](MatchHarness& h) { targetOfRow(h, 1); }},
};

class TouchMargins : public ::testing::TestWithParam<MarginCase> {};

TEST_P(TouchMargins, ATapBesideASmallButtonsArtGoesWhereTheFingerMeantIt)
{
    const MarginCase& c = GetParam();
    MatchHarness h(phone());
    c.open(h);
    if (::testing::Test::HasFatalFailure()) return;
    const engine::Point p = besideArt(h, c);
    SCOPED_TRACE("tap at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    h.driver().tap(p);
    h.engine().settle();
    c.expect(h);
}

INSTANTIATE_TEST_SUITE_P(Phone, TouchMargins, ::testing::ValuesIn(cases),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace
