#include "match/roster/RosterImages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace boxing {
namespace {

TEST(RosterImages, SortedUniqueAndHoldsTheOddNames)
{
    const std::vector<std::string> names = rosterImageNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* name : {"dummyplayerspecialicon.png", "dummyenemyicon.png", "02e4ic.png", "02e4la.png", "12a.png",
                             "60e.png", "fighter01.png", "fighter30.png", "counter.png", "atkIcon1c.png"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
}

}  // namespace
}  // namespace boxing
