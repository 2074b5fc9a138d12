/*
 * Checks that OneBased numbers its entries from 1 to N, throws for the tested indexes outside that
 * range, starts out value-initialised or filled, and works at compile time. Each test builds its
 * own tables, so they can run in any order.
 */
#include "game/OneBased.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace boxing {
namespace {

TEST(OneBased, EntriesAreNumberedFromOneToN)
{
    OneBased<int, 6> rows{10, 20, 30, 40, 50, 60};
    EXPECT_EQ(rows[1], 10);
    EXPECT_EQ(rows[6], 60);
    rows[6] = 7;
    EXPECT_EQ(rows.at(6), 7);
    EXPECT_EQ(rows.zeroBased()[5], 7);
    // The extra parentheses keep the macro from splitting its argument at the comma in the
    // template list.
    EXPECT_EQ((OneBased<int, 6>::size()), 6);
    EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), 10 + 20 + 30 + 40 + 50 + 7);
}

TEST(OneBased, AccessOutsideOneToNThrows)
{
    OneBased<std::string, 12> table;
    const OneBased<std::string, 12>& constTable = table;
    // Both neighbours of the valid range are tried, 0 and 13, and both extremes of int:
    // subtracting 1 from INT_MIN before checking would overflow.
    for (int index : {0, -1, 13, INT_MIN, INT_MAX}) {
        EXPECT_THROW(table[index], std::out_of_range) << index;
        EXPECT_THROW(constTable[index], std::out_of_range) << index;
        EXPECT_THROW(table.at(index), std::out_of_range) << index;
        EXPECT_FALSE(table.contains(index));
    }
    EXPECT_NO_THROW(table[12]);
}

TEST(OneBased, StartsValueInitialisedOrFilled)
{
    const OneBased<int, 60> perBout{};
    for (int bout = 1; bout <= 60; ++bout) {
        EXPECT_EQ(perBout[bout], 0);
    }
    const auto names = OneBased<std::string, 3>::filled("x.png");
    EXPECT_EQ(names, (OneBased<std::string, 3>{"x.png", "x.png", "x.png"}));
    EXPECT_NE(names, (OneBased<std::string, 3>{"x.png", "x.png", "y.png"}));
}

TEST(OneBased, WorksInConstantExpressions)
{
    constexpr OneBased<int, 3> table{4, 5, 6};
    static_assert(table[1] == 4 && table[3] == 6);
    static_assert(!OneBased<int, 3>::contains(4));
}

}  // namespace
}  // namespace boxing
