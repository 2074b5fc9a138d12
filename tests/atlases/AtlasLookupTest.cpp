// Finding descriptors by name.

#include "atlases/Atlases.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Checks lookup by name: findAtlas gives a pointer, or null for an unknown name, while atlas gives
// a reference or throws std::invalid_argument. Both must reach one and the same descriptor object
// on each call, so descriptors can be compared by address.
TEST(AtlasLookup, EveryNameGivesTheSameDescriptorEachTime) {
    // Thirty opponents, two spare animation sheets, three effect sheets, the numerals and the
    // interface sheet make 37.
    ASSERT_EQ(atlases::atlasNames().size(), 37u);
    for (std::string_view name : atlases::atlasNames()) {
        const atlases::SheetInfo* first = atlases::findAtlas(name);
        ASSERT_NE(first, nullptr) << name;
        EXPECT_EQ(atlases::findAtlas(std::string(name)), first) << name;
        EXPECT_EQ(&atlases::atlas(name), first) << name;
    }
    EXPECT_NE(atlases::findAtlas("fighter01"), atlases::findAtlas("fighter11"));
}

TEST(AtlasLookup, UnknownNamesFindNothing) {
    // Names must match exactly, in case, padding and the interface sheet's "sprites." prefix.
    for (const char* name : {"", "fighter00", "fighter31", "fighter1", "fighter001", "Fighter01", "fighter0a",
                             "uispritesheet", "sprites/uispritesheet", "fighter01.png", "damagestar", "number"}) {
        EXPECT_EQ(atlases::findAtlas(name), nullptr) << name;
        EXPECT_THROW(atlases::atlas(name), std::invalid_argument) << name;
    }
}

TEST(AtlasLookup, OpponentPosesHaveTheirSequenceNumbers) {
    const auto& info = atlases::atlas("fighter11");
    // Digits sort before letters, so punch10 (15) comes ahead of punched01 (16).
    const std::pair<const char*, int> expected[] = {{"ko01", 1},      {"ko05", 5},       {"punch01", 6},
                                                    {"punch10", 15},  {"punched01", 16}, {"punched04", 19},
                                                    {"stance01", 20}, {"stance04", 23}};
    for (const auto& [name, number] : expected) {
        EXPECT_EQ(info.getFrameIndex(name), number) << name;
    }
    for (const char* miss : {"KO01", "Stance01", "ko1", "punch1", "stance4", "punch11", "ko00", "stance"}) {
        EXPECT_EQ(info.getFrameIndex(miss), std::nullopt) << miss;
    }
}

}  // namespace
