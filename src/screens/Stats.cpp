#include "screens/Stats.h"

#include <cmath>
#include <numeric>

#include "engine/Log.h"
#include "game/GameState.h"
#include "progress/Statistics.h"

namespace boxing {

namespace {

int sum(const BoutTable& table) { return std::accumulate(table.begin(), table.end(), 0); }

// Rounded half up to two decimals.
double twoDecimals(double value) { return std::floor(value * 100 + 0.5) / 100; }

}  // namespace

std::vector<std::string> statisticsLines(GameState& state) {
    state.totalOfAllHealthDmgDealt = sum(state.globalHealthDamgeDealt);
    state.totalOfAllHealthDmgReceived = sum(state.globalHealthDamgeReceived);
    state.totalOfAllStaminaDmgReceived = sum(state.globalStaminaDamgeReceived);

    const int wins = state.globalTotalWins;
    const int losses = state.globalTotalLosses;
    const int fights = wins + losses;
    const double percentageWon = fights == 0 ? 0.0 : twoDecimals(100.0 * wins / fights);
    using engine::shortNumber;
    return {
        "Total Fights: " + shortNumber(fights),
        "Total Wins: " + shortNumber(wins),
        "Total Losses: " + shortNumber(losses),
        "Percentage Won: " + shortNumber(percentageWon) + "%",
        "Total Completed Levels: " + shortNumber(state.globalTotalCompletedLevels) + "/60",
        "Percentage Completion: " + shortNumber(state.globalPercentageGameComplete) + "%",
        "Belts Won: " + shortNumber(state.globalBeltsWon) + "/3",
        "Moves Unlocked: " + shortNumber(state.globalMovesUnlocked) + "/10",
        "Total Damage Dealt: " + shortNumber(state.totalOfAllHealthDmgDealt),
        "Total Damage Received: " + shortNumber(state.totalOfAllHealthDmgReceived + state.totalOfAllStaminaDmgReceived),
    };
}

void StatsScreen::create(const engine::SceneEvent&) {
    // The progress totals follow the same rules, and write the same console lines, as at
    // start-up.
    context().stats.showLotsOfStats();
    const std::vector<std::string> lines = statisticsLines(context().state);

    image("backgroundPaper", "paper.jpg", cx(), cy());
    image("statsTitle", "statsbutton.png", cx(), top() + 37);
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        auto text = display().newText(view(), lines[k - 1], cx(), top() + 100 + 32.0 * static_cast<double>(k), 16,
                                      inkColor);
        text->name = "statsLine" + std::to_string(k);
    }
    button("backButton", engine::Look::fromFile("backbutton.png"), engine::Look::fromFile("backbuttonbig.png"),
           left() + 27, top() + 27, [this] { goTo("gui"); });
}

}  // namespace boxing
