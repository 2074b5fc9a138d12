// The statistics operations: their arithmetic, what they save and in which order, and
// the lines they log.

#include <ostream>
#include <random>
#include <string>

#include "ProgressTestSupport.h"
#include "progress/ProgressTotals.h"

namespace boxing::testing {
namespace {

using nlohmann::json;

// Each test starts as if bout 7 had just been chosen after a launch. `forget` comes last in SetUp
// so that writes and lines from loading do not show up in the exact comparisons the tests make.
class StatisticsTest : public ProgressFixture {
protected:
    void SetUp() override
    {
        launch();
        state.levelSelect = 7;
        forget();
    }
    // Reads the log as it stands. Unlike linesWith, it does not wait for the save writer first.
    const std::vector<std::string>& lines() { return log().lines(); }
};

// Tests compare this list with the recorded writes element by element, so the order counts as well
// as the names.
const std::vector<std::string> fourDamageFilesInSaveOrder{
    "staminaDamageReceivedTable.json",
    "staminaDamageDealtTable.json",
    "healthDamageReceivedTable.json",
    "healthDamageDealtTable.json",
};

TEST_F(StatisticsTest, AHitCostingHealthAndStaminaReachesBothTablesWithOneCall)
{
    // The match counters are running totals for the fight. Each has a Holder with the amount
    // already counted, and a call adds only the difference: here 4 - 0 and 3 - 0.
    state.globalMatchHealthDamgeReceived += 4;
    state.globalMatchStaminaDamgeReceived += 3;
    stats.globalDamageStatsCalculator();

    EXPECT_EQ(state.globalHealthDamgeReceived[7], 4);
    EXPECT_EQ(state.globalStaminaDamgeReceived[7], 3);
    EXPECT_EQ(state.globalHealthDamgeDealt[7], 0);
    // All four files are saved, even the two for damage dealt, where nothing changed.
    EXPECT_EQ(driver.writes(), fourDamageFilesInSaveOrder);
    EXPECT_EQ(driver.readSaved("healthDamageReceivedTable.json"), tableWith({{7, 4}}));
    EXPECT_EQ(driver.readSaved("staminaDamageReceivedTable.json"), tableWith({{7, 3}}));
    // The Holders have caught up with the counters; without this the next call would count the
    // same hit again.
    EXPECT_EQ(state.globalMatchHealthDamgeReceivedHolder, 4);
    EXPECT_EQ(state.globalMatchStaminaDamgeReceivedHolder, 3);
    EXPECT_EQ(state.totalOfAllHealthDmgReceived, 4);
    EXPECT_EQ(state.totalOfAllStaminaDmgReceived, 3);

    // Four counters, four new amounts, four bout entries, four sums: one line each.
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Match health damage dealt: 0",
                           "Match stamina damage dealt: 0",
                           "Match health damage received: 4",
                           "Match stamina damage received: 3",
                           "New health damage dealt: 0",
                           "New stamina damage dealt: 0",
                           "New health damage received: 4",
                           "New stamina damage received: 3",
                           "Health damage dealt in bout 7: 0",
                           "Stamina damage dealt in bout 7: 0",
                           "Health damage received in bout 7: 4",
                           "Stamina damage received in bout 7: 3",
                           "Health damage dealt in all bouts: 0",
                           "Stamina damage dealt in all bouts: 0",
                           "Health damage received in all bouts: 4",
                           "Stamina damage received in all bouts: 3",
                       }));
}

TEST_F(StatisticsTest, ASecondCallWithNoHitBetweenAddsNothingAndStillSavesTheFourFiles)
{
    state.globalMatchHealthDamgeDealt += 5;
    stats.globalDamageStatsCalculator();
    // Drops the first call's writes and lines, so what follows is judged on the second call alone.
    // Counter and Holder are both 5 by now, so the new amount is 5 - 5 = 0.
    forget();
    stats.globalDamageStatsCalculator();

    EXPECT_EQ(state.globalHealthDamgeDealt[7], 5);
    EXPECT_EQ(driver.writes(), fourDamageFilesInSaveOrder);
    EXPECT_NE(std::find(lines().begin(), lines().end(), "New health damage dealt: 0"), lines().end());
}

TEST_F(StatisticsTest, SumsCoverEveryBout)
{
    // Bouts 1 and 60 are the ends of the table, where a loop that is off by one would miss an
    // entry. With the 2 points that go to bout 7, the sum is 10 + 20 + 2 = 32.
    state.globalStaminaDamgeDealt[1] = 10;
    state.globalStaminaDamgeDealt[60] = 20;
    state.globalMatchStaminaDamgeDealt = 2;
    stats.globalDamageStatsCalculator();
    EXPECT_EQ(state.totalOfAllStaminaDmgDealt, 32);
}

// However hits and calls fall, in one match or several, each point reaches the table once.
TEST_F(StatisticsTest, EveryPointOfDamageReachesTheBoutsTableExactlyOnce)
{
    // The seed is fixed, so each run plays the same sequence and a failure can be repeated.
    std::mt19937 random(1234);
    int dealtHealth = 0;
    int dealtStamina = 0;
    int receivedHealth = 0;
    int receivedStamina = 0;
    for (int match = 0; match < 3; ++match) {
        // A new match zeroes the counters and their Holders together. The bout tables are left
        // alone, since they add up over all matches.
        state.globalMatchHealthDamgeDealt = state.globalMatchStaminaDamgeDealt = 0;
        state.globalMatchHealthDamgeReceived = state.globalMatchStaminaDamgeReceived = 0;
        state.globalMatchHealthDamgeDealtHolder = state.globalMatchStaminaDamgeDealtHolder = 0;
        state.globalMatchHealthDamgeReceivedHolder = state.globalMatchStaminaDamgeReceivedHolder = 0;
        for (int step = 0; step < 15; ++step) {
            // Gives 0 to 7, so a hit that costs nothing occurs in the mix too.
            const int amount = static_cast<int>(random() % 8);
            switch (random() % 5) {
            case 0: state.globalMatchHealthDamgeDealt += amount; dealtHealth += amount; break;
            case 1: state.globalMatchStaminaDamgeDealt += amount; dealtStamina += amount; break;
            case 2: state.globalMatchHealthDamgeReceived += amount; receivedHealth += amount; break;
            case 3: state.globalMatchStaminaDamgeReceived += amount; receivedStamina += amount; break;
            default: break;  // no hit
            }
            // Calls follow about half of the steps, so several hits can gather before one call,
            // and a call can come with nothing new.
            if (random() % 2 == 0) stats.globalDamageStatsCalculator();
        }
        // Counts whatever came after the last call in the loop. Without it, those points would be
        // lost when the next match zeroes the counters.
        stats.globalDamageStatsCalculator();
    }
    EXPECT_EQ(state.globalHealthDamgeDealt[7], dealtHealth);
    EXPECT_EQ(state.globalStaminaDamgeDealt[7], dealtStamina);
    EXPECT_EQ(state.globalHealthDamgeReceived[7], receivedHealth);
    EXPECT_EQ(state.globalStaminaDamgeReceived[7], receivedStamina);
    // Every call saves the tables, so after the last one the file must equal the table in memory.
    EXPECT_EQ(driver.readSaved("healthDamageDealtTable.json"), encodeTable(state.globalHealthDamgeDealt));
}

TEST_F(StatisticsTest, ACounterStartedAfreshWithoutItsHolderStillCountsItsNewDamage)
{
    state.globalMatchHealthDamgeDealt = 9;
    stats.globalDamageStatsCalculator();
    state.globalMatchHealthDamgeDealt = 0;  // a new match forgot to reset the Holder
    state.globalMatchHealthDamgeDealt += 2;
    // The counter is now 2 and the Holder still 9. A plain difference would be 2 - 9 = -7 and take
    // damage away from the bout; instead the whole 2 counts as new, giving 9 + 2 = 11, and the
    // Holder follows down to 2.
    stats.globalDamageStatsCalculator();
    EXPECT_EQ(state.globalHealthDamgeDealt[7], 11);
    EXPECT_EQ(state.globalMatchHealthDamgeDealtHolder, 2);
}

// Despite its name, globalMatchMoves is a table by bout that keeps growing over matches;
// globalMatchMoveCounter holds the count for the current match.
TEST_F(StatisticsTest, AMoveIsCountedInTheMatchAndTheBoutAndSaved)
{
    // Moves from another bout set the three logged numbers apart: after one move the match and
    // bout 7 stand at 1, but all bouts together at 10 + 1 = 11.
    state.globalMatchMoves[2] = 10;
    stats.globalTotalMoveCalculator();
    stats.globalTotalMoveCalculator();

    EXPECT_EQ(state.globalMatchMoveCounter, 2);
    EXPECT_EQ(state.globalMatchMoves[7], 2);
    EXPECT_EQ(driver.writes(), (std::vector<std::string>(2, "globalMatchMovesTable.json")));
    EXPECT_EQ(driver.readSaved("globalMatchMovesTable.json"), tableWith({{2, 10}, {7, 2}}));
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Moves this match: 1",
                           "Moves in bout 7: 1",
                           "Moves in all bouts: 11",
                           "Moves this match: 2",
                           "Moves in bout 7: 2",
                           "Moves in all bouts: 12",
                       }));
}

TEST_F(StatisticsTest, TheFirstFightInABoutWonLogsAHundredPercentAndItsRounds)
{
    // The counter's value is added to the bout's rounds as it stands: 0 + 3 = 3, and 3 rounds over
    // 1 fight average 3.
    state.roundCounter = 3;
    stats.globalWonMatchStats();

    EXPECT_EQ(state.globalMatchWins[7], 1);
    EXPECT_EQ(state.globalRoundsPlayed[7], 3);
    EXPECT_EQ(driver.writes(), (std::vector<std::string>{"winTable.json", "totalRoundsTable.json"}));
    EXPECT_EQ(driver.readSaved("winTable.json"), tableWith({{7, 1}}));
    EXPECT_EQ(driver.readSaved("totalRoundsTable.json"), tableWith({{7, 3}}));
    // Eight lines about the bout come first, then the seven overall totals that showLotsOfStats
    // logs. The win is already included in those totals, yet "Bouts completed" stays at 0, because
    // a win does not mark the bout as completed here.
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Bout 7 fights: 1",
                           "Bout 7 wins: 1",
                           "Bout 7 losses: 0",
                           "Bout 7 win percentage: 100",
                           "Bout 7 rounds this fight: 3",
                           "Bout 7 rounds in all fights: 3",
                           "Bout 7 average rounds per fight: 3",
                           "Rounds in all bouts: 3",
                           "Bouts completed: 0/60",
                           "Game complete: 0%",
                           "Belts won: 0/3",
                           "Moves unlocked: 0/10",
                           "Fights: 1",
                           "Wins: 1",
                           "Losses: 0",
                       }));
    EXPECT_EQ(state.globalTotalWins, 1);
}

TEST_F(StatisticsTest, ALossIsCountedInTheLossTable)
{
    state.roundCounter = 10;  // lost on points after round 9
    stats.globalLostMatchStats();
    EXPECT_EQ(state.globalMatchLosses[7], 1);
    EXPECT_EQ(state.globalMatchWins[7], 0);
    // The counter already stands at 10 after nine rounds, and that 10 is what goes into the table.
    EXPECT_EQ(state.globalRoundsPlayed[7], 10);
    EXPECT_EQ(driver.writes(), (std::vector<std::string>{"lossTable.json", "totalRoundsTable.json"}));
    EXPECT_EQ(state.globalTotalLosses, 1);
}

// The average expected is (roundsBefore + roundCounter) / (wins + losses). The results are texts
// because the log drops trailing zeros: "50" and "12.5", not "50.00" and "12.50".
struct RecordCase {
    int wins;
    int losses;
    int roundsBefore;
    int roundCounter;
    const char* percentage;
    const char* average;
};
// Named by the record, as in "1Won2Lost".
std::string recordName(const RecordCase& c)
{
    // GoogleTest needs a unique name for each case in a suite. Only wins and losses go into this
    // one, so two cases with the same record would clash even if their rounds differ.
    return std::to_string(c.wins) + "Won" + std::to_string(c.losses) + "Lost";
}
void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.wins << " won, " << c.losses << " lost, " << c.roundsBefore << "+" << c.roundCounter << " rounds";
}

// StatisticsTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class WinLossRounding : public StatisticsTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(WinLossRounding, PercentageAndAverageAreRoundedToTwoDecimals)
{
    const RecordCase& c = GetParam();
    // The record is written straight into the tables instead of fighting the bouts, so the
    // operation meets exactly these numbers.
    state.globalMatchWins[7] = c.wins;
    state.globalMatchLosses[7] = c.losses;
    state.globalRoundsPlayed[7] = c.roundsBefore;
    state.roundCounter = c.roundCounter;
    stats.globalCalculateWinLossStats();
    // `at(0)` throws when no such line was logged, so a missing line fails the test instead of
    // reading past the end.
    EXPECT_EQ(linesWith("win percentage").at(0), std::string("Bout 7 win percentage: ") + c.percentage);
    EXPECT_EQ(linesWith("average rounds").at(0), std::string("Bout 7 average rounds per fight: ") + c.average);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinLossRounding,
                         ::testing::Values(RecordCase{1, 2, 7, 2, "33.33", "3"},      // 100/3, 9/3
                                           RecordCase{2, 1, 0, 2, "66.67", "0.67"},   // 200/3, 2/3
                                           RecordCase{1, 1, 20, 5, "50", "12.5"},     // 25/2
                                           RecordCase{1, 0, 0, 1, "100", "1"},
                                           RecordCase{0, 0, 0, 4, "0", "0"},          // no fights: no division
                                           RecordCase{1, 6, 0, 1, "14.29", "0.14"}),  // 14.2857, 1/7
                         [](const auto& testCase) { return recordName(testCase.param); });

// The percentage is the share of the 60 bouts, as a whole number.
struct TotalsCase {
    int completedBouts;
    int expectedPercentage;
};
void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.completedBouts << " bouts completed"; }

class GameCompletePercentage : public StatisticsTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(GameCompletePercentage, IsRoundedToTheNearestWholeNumber)
{
    // Fills bouts from 1 upward, since slot 0 belongs to no bout.
    for (int bout = 1; bout <= GetParam().completedBouts; ++bout) state.globalLevelsCompleted[bout] = 1;
    stats.showLotsOfStats();
    EXPECT_EQ(state.globalTotalCompletedLevels, GetParam().completedBouts);
    EXPECT_EQ(state.globalPercentageGameComplete, GetParam().expectedPercentage);
    EXPECT_EQ(linesWith("Game complete").at(0), "Game complete: " + std::to_string(GetParam().expectedPercentage) + "%");
}

// The cases round both ways: 1/60 is 1.67% and becomes 2, 2/60 is 3.33% and becomes 3, 10/60 is
// 16.67% and becomes 17, 59/60 is 98.33% and becomes 98.
INSTANTIATE_TEST_SUITE_P(Cases, GameCompletePercentage,
                         ::testing::Values(TotalsCase{0, 0}, TotalsCase{1, 2}, TotalsCase{2, 3}, TotalsCase{10, 17},
                                           TotalsCase{30, 50}, TotalsCase{59, 98}, TotalsCase{60, 100}),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param.completedBouts) + "Completed";
                         });

TEST_F(StatisticsTest, TenOfTheElevenMoveFlagsCountAndBeltsCountOutOfThree)
{
    // Turns on all 16 switches through their member pointers: eleven moves, three belts, sound and
    // music. Sound and music must not add to either total.
    for (const auto& key : settingsKeys) state.globalVars.*key.member = true;
    stats.showLotsOfStats();
    EXPECT_EQ(state.globalMovesUnlocked, 10);
    EXPECT_EQ(state.globalBeltsWon, 3);
    EXPECT_EQ(linesWith("Moves unlocked").at(0), "Moves unlocked: 10/10");
    EXPECT_EQ(linesWith("Belts won").at(0), "Belts won: 3/3");

    state.globalVars = GlobalVars{};
    // move36Unlocked is the one move flag left out of the count, so with it alone the total stays
    // 0.
    state.globalVars.move36Unlocked = true;
    state.globalVars.nationalBeltWon = true;
    stats.showLotsOfStats();
    EXPECT_EQ(state.globalMovesUnlocked, 0);
    EXPECT_EQ(state.globalBeltsWon, 1);
}

TEST_F(StatisticsTest, WithNothingDoneEveryTotalIsZeroAndSevenLinesAreLogged)
{
    stats.showLotsOfStats();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Bouts completed: 0/60", "Game complete: 0%", "Belts won: 0/3",
                                                 "Moves unlocked: 0/10", "Fights: 0", "Wins: 0", "Losses: 0"}));
    EXPECT_EQ(state.globalTotalWins + state.globalTotalLosses + state.globalBeltsWon + state.globalMovesUnlocked +
                  state.globalTotalCompletedLevels,
              0);
    // showLotsOfStats only works out totals and logs them; it saves no file.
    EXPECT_TRUE(driver.writes().empty());
}

TEST_F(StatisticsTest, TotalsSumEveryBout)
{
    // Again the first and last bouts, this time for wins, with losses in the middle: 2 + 3 = 5
    // wins and 4 losses make 9 fights.
    state.globalMatchWins[1] = 2;
    state.globalMatchWins[60] = 3;
    state.globalMatchLosses[30] = 4;
    stats.showLotsOfStats();
    EXPECT_EQ(state.globalTotalWins, 5);
    EXPECT_EQ(state.globalTotalLosses, 4);
    EXPECT_EQ(linesWith("Fights").at(0), "Fights: 9");
}

TEST_F(StatisticsTest, QuittingHalfWayCountsNoResultButKeepsMovesAndDamage)
{
    // Moves and damage are saved by their own operations as the match goes on, so they do not
    // depend on the match reaching a result.
    stats.globalTotalMoveCalculator();
    state.globalMatchHealthDamgeDealt += 3;
    stats.globalDamageStatsCalculator();
    // The match is left here: no result operation runs.
    EXPECT_EQ(state.globalMatchWins[7] + state.globalMatchLosses[7], 0);
    EXPECT_EQ(driver.readSaved("globalMatchMovesTable.json"), tableWith({{7, 1}}));
    EXPECT_EQ(driver.readSaved("healthDamageDealtTable.json"), tableWith({{7, 3}}));
}

// The parameter is a levelSelect that names no bout, on either side of the range 1 to 60.
class WithoutABout : public StatisticsTest, public ::testing::WithParamInterface<int> {};

TEST_P(WithoutABout, OperationsLogOneLineAndChangeNothing)
{
    state.levelSelect = GetParam();
    // Rounds and damage are non-zero so that an operation which went ahead would have something to
    // record and be noticed.
    state.roundCounter = 2;
    state.globalMatchHealthDamgeDealt = 4;
    const GameState before = state;

    stats.globalDamageStatsCalculator();
    stats.globalTotalMoveCalculator();
    stats.globalWonMatchStats();
    stats.globalLostMatchStats();
    stats.globalCalculateWinLossStats();

    EXPECT_TRUE(driver.writes().empty());
    // One line for each of the five calls, so none of them runs another operation that logs a
    // second refusal.
    EXPECT_EQ(lines().size(), 5u);
    for (const auto& line : lines()) EXPECT_NE(line.find("no bout chosen"), std::string::npos) << line;
    // The Holder must stay behind as well: moving it would mark the 4 points as counted although
    // no bout received them.
    EXPECT_EQ(state.globalMatchHealthDamgeDealtHolder, before.globalMatchHealthDamgeDealtHolder);
    EXPECT_EQ(state.globalMatchMoveCounter, before.globalMatchMoveCounter);
    EXPECT_EQ(state.globalMatchWins, before.globalMatchWins);
    EXPECT_EQ(state.globalMatchLosses, before.globalMatchLosses);
    EXPECT_EQ(state.globalRoundsPlayed, before.globalRoundsPlayed);
    EXPECT_EQ(state.globalHealthDamgeDealt, before.globalHealthDamgeDealt);
}

// Test names may hold only letters, digits and underscores, so the minus sign is spelled out: -3
// becomes "boutMinus3".
INSTANTIATE_TEST_SUITE_P(Bouts, WithoutABout, ::testing::Values(0, 61, -3), [](const auto& testCase) {
    const int bout = testCase.param;
    return bout < 0 ? "boutMinus" + std::to_string(-bout) : "bout" + std::to_string(bout);
});

TEST(ProgressTotals, RoundingToTwoDecimals)
{
    // 33.33 has no exact binary form, so the comparison allows the few units in the last place
    // that EXPECT_DOUBLE_EQ accepts.
    EXPECT_DOUBLE_EQ(roundToTwoDecimals(100.0 / 3), 33.33);
    EXPECT_DOUBLE_EQ(roundToTwoDecimals(200.0 / 3), 66.67);
    EXPECT_DOUBLE_EQ(roundToTwoDecimals(12.5), 12.5);
    EXPECT_DOUBLE_EQ(roundToTwoDecimals(0), 0);
}

}  // namespace
}  // namespace boxing::testing
