/*
 * Turns the progress totals into ten lines of text and shows them under a title, with a button
 * back to the main menu. On entry, create refreshes the totals, stores the finished lines in
 * lines_ and lays them out. A change of shape runs layOut again on the stored lines, so nothing is
 * recomputed.
 */
#include "screens/Stats.h"

#include "engine/Log.h"
#include "game/GameState.h"
#include "progress/ProgressTotals.h"
#include "progress/Statistics.h"
#include "screens/ScreenImages.h"

namespace boxing {

std::vector<std::string> statisticsLines(GameState& state) {
    // Sums are taken in 64 bits, so large saved tables cannot overflow a line's figure.
    state.totalOfAllHealthDmgDealt = cappedToInt(sumOf(state.globalHealthDamgeDealt));
    state.totalOfAllHealthDmgReceived = cappedToInt(sumOf(state.globalHealthDamgeReceived));
    state.totalOfAllStaminaDmgReceived = cappedToInt(sumOf(state.globalStaminaDamgeReceived));

    const long long wins = state.globalTotalWins;
    const long long losses = state.globalTotalLosses;
    // Two wins and one loss make 3 fights and 66.67 percent. With no fights the division would be
    // 0 by 0 and give NaN, hence the test below.
    const long long fights = wins + losses;
    // Rounded half up to two decimals; 0 before the first fight.
    const double percentageWon =
        fights == 0 ? 0.0 : roundToTwoDecimals(100.0 * static_cast<double>(wins) / static_cast<double>(fights));
    // The cast makes this a 64-bit addition: 2,000,000,000 and 1,000,000,000 each fit an int, but
    // their sum does not.
    const long long damageReceived =
        static_cast<long long>(state.totalOfAllHealthDmgReceived) + state.totalOfAllStaminaDmgReceived;
    const auto number = [](long long value) { return engine::shortNumber(static_cast<double>(value)); };
    using engine::shortNumber;
    // The order here is the order on screen, and a line's position also sets its object name in
    // layOut.
    return {
        "Total Fights: " + number(fights),
        "Total Wins: " + number(wins),
        "Total Losses: " + number(losses),
        "Percentage Won: " + shortNumber(percentageWon) + "%",
        "Total Completed Levels: " + shortNumber(state.globalTotalCompletedLevels) + "/60",
        "Percentage Completion: " + shortNumber(state.globalPercentageGameComplete) + "%",
        "Belts Won: " + shortNumber(state.globalBeltsWon) + "/3",
        "Moves Unlocked: " + shortNumber(state.globalMovesUnlocked) + "/10",
        "Total Damage Dealt: " + shortNumber(state.totalOfAllHealthDmgDealt),
        "Total Damage Received: " + number(damageReceived),
    };
}

void StatsScreen::create(const engine::SceneEvent&) {
    // The progress totals follow the same rules, and write the same console lines, as at
    // start-up.
    context().stats.showLotsOfStats();
    // This must come before layOut, which draws one text for each stored line.
    lines_ = statisticsLines(context().state);
    layOut();
    engine().platform().prefetchImages(mainMenuImages());
}

void StatsScreen::layOut() {
    const std::vector<std::string>& lines = lines_;
    image("backgroundPaper", "paper.jpg", cx(), cy());
    image("statsTitle", "statsbutton.png", cx(), top() + 37);
    // k counts from 1 for the names and the spacing: statsLine1 is at top() + 132 and statsLine10
    // at top() + 420.
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        auto text = display().newText(view(), lines[k - 1], cx(), top() + 100 + 32.0 * static_cast<double>(k), 16,
                                      inkColor);
        text->name = "statsLine" + std::to_string(k);
    }
    button("backButton", engine::Look::fromFile("backbutton.png"), engine::Look::fromFile("backbuttonbig.png"),
           left() + 27, top() + 27, [this] { goTo("gui"); });
}

}  // namespace boxing
