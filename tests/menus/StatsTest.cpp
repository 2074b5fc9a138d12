// The statistics screen's ten lines.

#include <ostream>

#include "MenuHarness.h"

namespace boxing::testing {
namespace {

// Runs the statistics screen against a table of prepared game states and compares the text of
// chosen lines. Each case changes the state first; the test then passes through the main menu to
// the statistics and reads the lines by number. A case checks just the lines it lists, so the
// others may hold anything. The last test shares the fixture but takes no case, and covers leaving
// the screen.
struct StatsCase {
    const char* what;
    std::function<void(GameState&)> prepare;
    std::vector<std::pair<int, std::string>> lines;  // line number, expected text
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages; without it, it would fall back to dumping the bytes of the struct.
void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.what; }

class StatsLines : public MenuHarness, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(StatsLines, ShowTheTotalsInTheirShortestForm) {
    // Has to come before both visits, since the main menu works out the belts from the completed
    // bouts it finds.
    GetParam().prepare(state());
    visit("gui");  // the main menu always comes first and sets the belts in memory
    visit("stats");
    for (const auto& [line, expected] : GetParam().lines) {
        EXPECT_EQ(text("statsLine" + std::to_string(line)), expected) << "line " << line;
    }
}

// Marks bouts 1 to count and leaves entry 0 alone. The completion figure is rounded to a whole
// percent: 1 of 60 is 1.67 and shows as 2%, 40 of 60 is 66.67 and shows as 67%. Forty bouts also
// fill two championships of twenty, hence two belts.
void completeFirst(GameState& s, int count) {
    for (int b = 1; b <= count; ++b) s.globalLevelsCompleted[b] = 1;
}

INSTANTIATE_TEST_SUITE_P(
    TableStates, StatsLines,
    ::testing::Values(
        StatsCase{"nothing played",
                  [](GameState&) {},
                  {{1, "Total Fights: 0"},
                   {2, "Total Wins: 0"},
                   {3, "Total Losses: 0"},
                   {4, "Percentage Won: 0%"},
                   {5, "Total Completed Levels: 0/60"},
                   {6, "Percentage Completion: 0%"},
                   {7, "Belts Won: 0/3"},
                   {8, "Moves Unlocked: 0/10"},
                   {9, "Total Damage Dealt: 0"},
                   {10, "Total Damage Received: 0"}}},
        StatsCase{"two wins one loss",
                  [](GameState& s) {
                      // Two wins in three fights are 66.666... percent, which pins the rounding to
                      // two decimals.
                      s.globalMatchWins[1] = 1;
                      s.globalMatchWins[2] = 1;
                      s.globalMatchLosses[3] = 1;
                  },
                  {{1, "Total Fights: 3"}, {4, "Percentage Won: 66.67%"}}},
        StatsCase{"one win seven losses",
                  [](GameState& s) {
                      // One win in eight fights is exactly 12.5 percent, so no trailing zero may
                      // be added.
                      s.globalMatchWins[1] = 1;
                      s.globalMatchLosses[1] = 7;
                  },
                  {{4, "Percentage Won: 12.5%"}}},
        StatsCase{"one win", [](GameState& s) { s.globalMatchWins[5] = 1; }, {{4, "Percentage Won: 100%"}}},
        StatsCase{"one loss", [](GameState& s) { s.globalMatchLosses[9] = 1; },
                  {{1, "Total Fights: 1"}, {4, "Percentage Won: 0%"}}},
        // Figures past the largest whole number of a table entry still add up.
        StatsCase{"huge tables",
                  [](GameState& s) {
                      // Each entry fits a 32-bit int, whose limit is 2,147,483,647, but the sum of
                      // two does not. The totals must therefore be added in a wider type to reach
                      // 4000000000.
                      s.globalMatchWins[1] = 2'000'000'000;
                      s.globalMatchLosses[2] = 2'000'000'000;
                      s.globalHealthDamgeReceived[3] = 2'000'000'000;
                      s.globalStaminaDamgeReceived[3] = 2'000'000'000;
                  },
                  {{1, "Total Fights: 4000000000"},
                   {4, "Percentage Won: 50%"},
                   {10, "Total Damage Received: 4000000000"}}},
        StatsCase{"one completed", [](GameState& s) { completeFirst(s, 1); }, {{6, "Percentage Completion: 2%"}}},
        StatsCase{"forty completed", [](GameState& s) { completeFirst(s, 40); },
                  {{6, "Percentage Completion: 67%"}, {7, "Belts Won: 2/3"}}},
        StatsCase{"all completed", [](GameState& s) { completeFirst(s, 60); },
                  {{5, "Total Completed Levels: 60/60"}, {6, "Percentage Completion: 100%"}, {7, "Belts Won: 3/3"}}},
        StatsCase{"every unlock flag",
                  [](GameState& s) {
                      // A reference, so that the pointers below set the flags in the state itself
                      // and not in a copy. Eleven flags are set but ten moves are expected: the
                      // one for move 36 does not count, as the next case shows by setting it alone
                      // and expecting 0.
                      GlobalVars& v = s.globalVars;
                      for (bool* flag : {&v.move6Unlocked, &v.move11Unlocked, &v.move16Unlocked, &v.move21Unlocked,
                                         &v.move26Unlocked, &v.move31Unlocked, &v.move36Unlocked, &v.move41Unlocked,
                                         &v.move46Unlocked, &v.move51Unlocked, &v.move56Unlocked})
                          *flag = true;
                  },
                  {{8, "Moves Unlocked: 10/10"}}},
        StatsCase{"only move 36", [](GameState& s) { s.globalVars.move36Unlocked = true; },
                  {{8, "Moves Unlocked: 0/10"}}},
        StatsCase{"damage",
                  [](GameState& s) {
                      // Different numbers show which tables enter each total. Damage dealt is the
                      // health figure alone, 7 and not 12, while damage received adds both, 4 + 3
                      // = 7.
                      s.globalHealthDamgeDealt[3] = 7;
                      s.globalStaminaDamgeDealt[3] = 5;
                      s.globalHealthDamgeReceived[3] = 4;
                      s.globalStaminaDamgeReceived[3] = 3;
                  },
                  {{9, "Total Damage Dealt: 7"}, {10, "Total Damage Received: 7"}}}),
    NamedByWhat());

// Not a parameterised test, so GetParam() must not be called here.
TEST_F(StatsLines, BackButtonReturnsToTheMainMenuAndNothingIsSaved) {
    visit("stats");
    // Discards whatever was written up to this point, so that the final check covers only the way
    // back to the menu.
    driver().clearWrites();
    ASSERT_TRUE(driver().tap("backButton"));
    engine().settle();
    EXPECT_EQ(scene(), "gui");
    EXPECT_TRUE(driver().writes().empty());
}

}  // namespace
}  // namespace boxing::testing
