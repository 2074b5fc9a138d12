// The championships: which bouts each holds, the names `champSelection` holds for them,
// their images, and the belt rule at the edges of each run of twenty bouts.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/Championship.h"
#include "game/ImageNames.h"
#include "game/Progression.h"

namespace boxing::testing {
namespace {

// Both ends of a range are included, and a bout's number is its index, so {{20, 39}, {41, 41}}
// marks 21 entries. The braces start the table at zero, so an empty list gives a table with
// nothing completed. Ranges have to stay within bouts 1 to 60, since the index is not checked
// here.
BoutTable completedBouts(const std::vector<std::pair<int, int>>& ranges) {
    BoutTable completed{};
    for (const auto& [first, last] : ranges) {
        for (int bout = first; bout <= last; ++bout) completed[bout] = 1;
    }
    return completed;
}

// The bouts chosen lie at both ends of each run, where an off-by-one in the division would show:
// 20 is still local and 21 already national, 40 is national and 41 world.
TEST(Championship, EachBoutBelongsToTheChampionshipOfItsRunOfTwenty) {
    struct Case {
        int bout;
        const char* championship;
    };
    const Case cases[] = {{1, "local"},     {2, "local"},     {19, "local"}, {20, "local"},
                          {21, "national"}, {22, "national"}, {40, "national"},
                          {41, "world"},    {59, "world"},    {60, "world"}};
    for (const Case& c : cases) {
        const Championship championship = Championship::ofBout(c.bout);
        EXPECT_EQ(championship.stored(), c.championship) << "bout " << c.bout;
        EXPECT_GE(c.bout, championship.firstBout()) << "bout " << c.bout;
        EXPECT_LE(c.bout, championship.lastBout()) << "bout " << c.bout;
    }
}

TEST(Championship, HoldsTwentyBoutsAndItsOwnBeltFlagAndImages) {
    struct Case {
        Championship championship;
        const char* stored;
        int first, last;
        // A pointer to member names which switch of GlobalVars belongs to the championship without
        // needing a record, so two of them can be compared directly.
        bool GlobalVars::*beltFlag;
        const char *ring, *belt, *button;
    };
    const Case cases[] = {
        {Championship::local, "local", 1, 20, &GlobalVars::localBeltWon, "localring.png", "localbelt.png",
         "localchamp.png"},
        {Championship::national, "national", 21, 40, &GlobalVars::nationalBeltWon, "nationalring.png",
         "nationalbelt.png", "nationalchamp.png"},
        {Championship::world, "world", 41, 60, &GlobalVars::worldBeltWon, "worldring.png", "worldbelt.png",
         "worldchamp.png"},
    };
    // This has to stop the test on a mismatch: the loop below indexes all() by the length of
    // `cases`, and a shorter list would be read past its end.
    ASSERT_EQ(Championship::all().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(Championship::all()[i], c.championship) << c.stored << " in the main menu's order";
        EXPECT_EQ(c.championship.stored(), c.stored);
        EXPECT_EQ(c.championship.firstBout(), c.first) << c.stored;
        EXPECT_EQ(c.championship.lastBout(), c.last) << c.stored;
        EXPECT_EQ(c.championship.beltFlag(), c.beltFlag) << c.stored;
        EXPECT_EQ(ringImage(c.championship), c.ring);
        EXPECT_EQ(beltImage(c.championship), c.belt);
        EXPECT_EQ(championshipImage(c.championship), c.button);
        // As `champSelection` holds it.
        EXPECT_EQ(ringImage(std::string(c.stored)), c.ring);
        EXPECT_EQ(beltImage(std::string(c.stored)), c.belt);
    }
}

// The two readers differ only in how they answer unknown text: fromStored gives an empty optional,
// chosen gives the local championship. The match is exact, so another case, a space at either end
// or one extra letter is enough to make a name unknown.
TEST(Championship, ReadsBackOnlyTheThreeStoredNames) {
    for (const Championship championship : Championship::all()) {
        // Comparing the optional with a plain championship also fails when the optional is empty,
        // so this one check covers both that a name was found and that it is the right one.
        EXPECT_EQ(Championship::fromStored(championship.stored()), championship) << championship.stored();
        EXPECT_EQ(Championship::chosen(championship.stored()), championship) << championship.stored();
    }
    // Any other text names no championship; the screens read it as the local one.
    for (const char* text : {"", "Local", "NATIONAL", " world", "world ", "locals", "international"}) {
        EXPECT_EQ(Championship::fromStored(text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(Championship::chosen(text), Championship::local) << '"' << text << '"';
        EXPECT_EQ(ringImage(std::string(text)), "localring.png") << '"' << text << '"';
    }
}

// A belt depends on which bouts are completed and not on how many. Bouts 2-21 make twenty marks,
// yet local lacks bout 1 and national has only bout 21, so neither is won. Likewise 20-39 with 41
// leaves national without bout 40.
TEST(Championship, ABeltIsWonWithAllTwentyOfItsBoutsAndNoneOfAnotherChampionships) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> completed;
        bool local, national, world;
    };
    const Case cases[] = {
        {"nothing completed", {}, false, false, false},
        {"bouts 1-19", {{1, 19}}, false, false, false},
        {"bouts 2-20", {{2, 20}}, false, false, false},
        {"bouts 1-20", {{1, 20}}, true, false, false},
        {"bouts 2-21: twenty bouts across two championships", {{2, 21}}, false, false, false},
        {"bouts 21-40", {{21, 40}}, false, true, false},
        {"bouts 20-39 and 41: one short of national", {{20, 39}, {41, 41}}, false, false, false},
        {"bouts 41-59", {{41, 59}}, false, false, false},
        {"bouts 42-60", {{42, 60}}, false, false, false},
        {"bouts 41-60", {{41, 60}}, false, false, true},
        {"bouts 1-60", {{1, 60}}, true, true, true},
    };
    for (const Case& c : cases) {
        const BoutTable completed = completedBouts(c.completed);
        EXPECT_EQ(Championship::local.beltWon(completed), c.local) << c.name;
        EXPECT_EQ(Championship::national.beltWon(completed), c.national) << c.name;
        EXPECT_EQ(Championship::world.beltWon(completed), c.world) << c.name;

        // The menus' rule sets exactly those flags, and never takes one back.
        GameState state;
        state.globalLevelsCompleted = completed;
        applyBeltRule(state);
        EXPECT_EQ(state.globalVars.localBeltWon, c.local) << c.name;
        EXPECT_EQ(state.globalVars.nationalBeltWon, c.national) << c.name;
        EXPECT_EQ(state.globalVars.worldBeltWon, c.world) << c.name;

        // The second state starts with all three belts won. With nothing completed, a rule that
        // simply copied the result of beltWon into the flags would clear them and fail here, so
        // the rule may only turn a flag on.
        GameState alreadyWon;
        alreadyWon.globalVars.localBeltWon = alreadyWon.globalVars.nationalBeltWon =
            alreadyWon.globalVars.worldBeltWon = true;
        alreadyWon.globalLevelsCompleted = completed;
        applyBeltRule(alreadyWon);
        EXPECT_TRUE(alreadyWon.globalVars.localBeltWon && alreadyWon.globalVars.nationalBeltWon &&
                    alreadyWon.globalVars.worldBeltWon)
            << c.name;
    }
}

}  // namespace
}  // namespace boxing::testing
