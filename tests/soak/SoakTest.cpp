// Thousands of random steps over every screen, with the game's invariants checked after
// each one (see SoakReferee.h). Each run is seeded: a failure names its seed, its step and
// the steps that led there, and plays the same way again.
//
//   SOAK_STEPS=N     steps per run (default 40000)
//   SOAK_SECONDS=S   wall-clock budget per run (default 20); a run that reaches it stops early
//   SOAK_TRACE=1     print every step to the error stream

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>

#include "support/ScratchFolder.h"
#include "soak/SoakMonkey.h"
#include "soak/SoakReferee.h"
#include "soak/SoakSession.h"

namespace boxing::soak {
namespace {

namespace fs = std::filesystem;

// The saves a run starts from.
enum class Saves {
    Fresh,         // first launch: nothing saved
    LocalAlmost,   // bouts 1-19 won: the national championship open, the local belt one win away
    NearlyAll,     // all but bouts 20, 40 and 60 won, sound and music off, most notices seen
    Damaged,       // files broken in several ways, which the launch must mend
};

// One seed drives both the game's dice and the random player. The text in what becomes part of the
// gtest name, so it must be unique and made of letters and digits.
struct SoakRun {
    const char* what;
    unsigned seed;
    Saves saves;
    Device device;
};

// Names a run in test listings and failure reports.
void PrintTo(const SoakRun& run, std::ostream* out) { *out << run.what << " (seed " << run.seed << ")"; }

// Unset, empty, non-numeric, zero and negative values all give the fallback, so SOAK_STEPS=0 still
// means 40000 steps. Text after a leading number is ignored: "20s" reads as 20.
long envNumber(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    const long parsed = std::strtol(value, nullptr, 10);
    return parsed > 0 ? parsed : fallback;
}

// The temporary stream closes at the end of the statement, so the text is written out before the
// game is launched on the folder.
void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Bouts count from 1 but the array from 0: the entry for bout 1 lands at index 0 and that for bout
// 60 at index 59.
nlohmann::json table(const std::function<int(int)>& entry)
{
    auto saved = nlohmann::json::array();
    for (int bout = 1; bout <= 60; ++bout) saved.push_back(entry(bout));
    return saved;
}

// Must run before the session is built, since the launch reads these files. Files not written here
// are simply absent.
void prepareSaves(const fs::path& documents, Saves saves)
{
    switch (saves) {
    case Saves::Fresh:
        return;
    case Saves::LocalAlmost: {
        writeFile(documents / "myLevelTable.json", table([](int b) { return b <= 19 ? 1 : 0; }).dump());
        // Every bout that was won has 1 to 3 wins: bout 1 gets 2, bout 3 gets 1. The losses below
        // run from 0 to 3.
        writeFile(documents / "winTable.json", table([](int b) { return b <= 19 ? 1 + b % 3 : 0; }).dump());
        writeFile(documents / "lossTable.json", table([](int b) { return b <= 19 ? b % 4 : 0; }).dump());
        writeFile(documents / "globalMatchMovesTable.json", table([](int b) { return b <= 19 ? 30 + b : 0; }).dump());
        return;
    }
    case Saves::NearlyAll: {
        // The three open bouts match the three belts set to false below.
        const auto won = [](int b) { return b == 20 || b == 40 || b == 60 ? 0 : 1; };
        writeFile(documents / "myLevelTable.json", table(won).dump());
        writeFile(documents / "winTable.json", table(won).dump());
        writeFile(documents / "healthDamageDealtTable.json", table([&](int b) { return 25 * won(b); }).dump());
        nlohmann::json settings = nlohmann::json::object();
        for (const char* name : {"localBeltWon", "nationalBeltWon", "worldBeltWon"}) settings[name] = false;
        settings["soundOn"] = false;
        settings["musicOn"] = false;
        // Names move6Unlocked, move11Unlocked and so on to move56Unlocked, eleven in all; those up
        // to 46 are true, 51 and 56 false. With three belts and two sound switches this makes the
        // sixteen keys the settings file must have.
        for (int move = 6; move <= 56; move += 5) settings["move" + std::to_string(move) + "Unlocked"] = move < 50;
        writeFile(documents / "myTable.json", settings.dump());
        return;
    }
    case Saves::Damaged: {
        writeFile(documents / "winTable.json", "{not json at all");
        writeFile(documents / "lossTable.json", "[1, 2, 3]");
        // Valid JSON with one bad entry: bout 2 holds 7 where a completion mark belongs. The round
        // table below likewise has a negative count for bout 3 only.
        writeFile(documents / "myLevelTable.json", table([](int b) { return b == 1 ? 1 : b == 2 ? 7 : 0; }).dump());
        writeFile(documents / "roundTable.json", table([](int b) { return b == 3 ? -4 : 0; }).dump());
        writeFile(documents / "totalRoundsTable.json", "");
        // One switch has a string instead of a boolean, one is good, and the other fourteen are
        // absent.
        writeFile(documents / "myTable.json", R"({"soundOn": "yes", "musicOn": true})");
        return;
    }
    }
}

class Soak : public ::testing::TestWithParam<SoakRun> {};

TEST_P(Soak, EveryStepKeepsTheGameSound)
{
    const SoakRun& run = GetParam();
    const long steps = envNumber("SOAK_STEPS", 40000);
    const auto budget = std::chrono::seconds(envNumber("SOAK_SECONDS", 20));
    const bool trace = envNumber("SOAK_TRACE", 0) > 0;

    boxing::testkit::ScratchFolder documents{"soak", boxing::testkit::ScratchFolder::Medium::Memory};
    ASSERT_FALSE(documents.path().empty());
    prepareSaves(documents.path(), run.saves);

    SoakSession session(documents.path(), SOAK_ASSET_DIR, run.device, run.seed);
    SoakReferee referee(session);
    SoakMonkey monkey(run.seed);
    std::deque<std::string> recent;
    // If the state right after launch already breaks a rule, the loop never starts and the report
    // shows step 0.
    std::vector<std::string> broken = referee.check(session);

    const auto started = std::chrono::steady_clock::now();
    long step = 0;
    for (; step < steps && broken.empty(); ++step) {
        // Looked at between steps, so a run may pass its budget by the length of one step.
        // Stopping here is not a failure.
        if (std::chrono::steady_clock::now() - started > budget) {
            std::cout << "soak " << run.what << ": time budget reached after " << step << " steps\n";
            break;
        }
        std::string action = monkey.step(session);
        // The finger must be forgotten along with the old app, and the relaunch is judged against
        // what was saved before the random player goes on.
        if (session.driver().platform().quitRequested()) {
            session.relaunch();
            monkey.forgetTouches();
            action += " -> the app quit; launched again";
            broken = referee.checkRelaunch(session);
        }
        if (trace) std::cerr << "soak " << run.what << " step " << step + 1 << " on '"
                             << session.engine().scenes().currentName() << "': " << action << "\n";
        // The screen named is the one in view after the action, and after a relaunch if there was
        // one, not the one the action began on.
        recent.push_back("step " + std::to_string(step + 1) + " on '" + session.engine().scenes().currentName() +
                         "': " + action);
        if (recent.size() > 30) recent.pop_front();
        // Skipped when the relaunch check found something, which would otherwise be overwritten.
        // The prefix test ties this line to the player's wording: only an action starting with
        // "wait " counts as time passing alone.
        if (broken.empty()) broken = referee.check(session, action.rfind("wait ", 0) == 0);
    }

    std::ostringstream story;
    story << "seed " << run.seed << ", step " << step << "; last steps:\n";
    for (const auto& line : recent) story << "  " << line << "\n";
    // ADD_FAILURE does not end the test, so every broken rule is reported with the story and the
    // tally is still printed.
    for (const auto& line : broken) ADD_FAILURE() << line << "\n" << story.str();

    const SoakTally& tally = referee.tally();
    std::cout << "soak " << run.what << ": " << tally.steps << " checks, " << tally.launches << " launches, "
              << tally.sceneChanges << " screen changes, " << tally.matchesEntered << " matches, " << tally.wins
              << " won, " << tally.losses << " lost, " << tally.pausedStepsChecked << " paused steps, "
              << tally.stepsAfterResults << " steps after results; screens:";
    for (const auto& [name, count] : tally.screensVisited) std::cout << " " << name << "=" << count;
    std::cout << "\n";

    // The random player must actually get around, or the soak proves little.
    if (broken.empty() && step >= steps) {
        // Asked only of runs that did all their steps; one cut short by the time budget may not
        // have reached a match yet.
        EXPECT_GT(tally.matchesEntered, 0) << "no match was ever entered";
        EXPECT_GT(tally.screensVisited.count("levelselect"), 0U);
    }
}

constexpr Device portrait{320, 480, 1};
constexpr Device wideHighDpi{960, 640, 2};
constexpr Device tall{640, 1280, 2};

INSTANTIATE_TEST_SUITE_P(Runs, Soak,
                         ::testing::Values(SoakRun{"fresh", 11, Saves::Fresh, portrait},
                                           SoakRun{"freshWide", 23, Saves::Fresh, wideHighDpi},
                                           SoakRun{"localAlmost", 37, Saves::LocalAlmost, tall},
                                           SoakRun{"nearlyAll", 41, Saves::NearlyAll, portrait},
                                           SoakRun{"damaged", 53, Saves::Damaged, wideHighDpi}),
                         [](const ::testing::TestParamInfo<SoakRun>& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace boxing::soak
