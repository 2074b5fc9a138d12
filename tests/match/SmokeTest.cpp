/*
 * Plays bout 1 from entry to a recorded knockout win: attack rows 1, 2 and 3 to the head take 5, 3
 * and 1, which brings the opponent from 9 to exactly 0.
 */
#include <gtest/gtest.h>

#include "match/Match.h"
#include "support/MatchHarness.h"

namespace boxing::testing {
namespace {

TEST(MatchSmoke, EntersBoutOneAndWinsByKnockout)
{
    MatchHarness h;
    ASSERT_TRUE(h.enter(1));
    EXPECT_EQ(h.number("playerHealthText"), 15);
    EXPECT_EQ(h.number("enemyHealthText"), 9);
    ASSERT_TRUE(h.waitForPlayerTurn());
    // The first banner comes at 1000 and the round wait adds 1700.
    EXPECT_EQ(h.sinceEntry(), 2700);
    h.attack(1, "head");
    EXPECT_EQ(h.number("enemyHealthText"), 4);
    h.attack(2, "head");
    EXPECT_EQ(h.number("enemyHealthText"), 1);
    h.attack(3, "head");
    EXPECT_EQ(h.number("enemyHealthText"), 0);
    EXPECT_TRUE(h.waitForResult());
    EXPECT_TRUE(h.shown("wonMatchOK"));
    EXPECT_EQ(h.state().globalMatchWins[1], 1);
}

}  // namespace
}  // namespace boxing::testing
