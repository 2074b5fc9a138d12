// Entering every screen in a real window (run under a virtual X display, SDL's dummy
// audio): the main menu, the bout selection of each championship, the poster, the tutorial,
// the statistics, and the match of each bout. An entry is timed from the player's tap (or
// the poster's hand-over) to the end of presenting the new screen's first frame, with
// vsync off so that the time is the work, not the wait for the display.
//
// Every entry follows a road the game takes: main menu -> statistics -> main menu; main
// menu -> bout selection -> main menu (its back button); bout selection (local) ->
// tutorial -> poster of bout 1 -> match; bout selection -> poster -> match; match -> poster
// (the pause menu's restart, yes) -> match; match -> main menu (pause, exit, yes).
// Between entries the player looks at each screen as a player does: turns of the game's
// frame loop at 60 a second of real time (drawn only when the screen changes, the work
// between frames done after each), until what the screen reads ahead for the next one is
// ready, but at least as long as the quickest player takes to see it and tap, and at most
// as long as a quick player would (the poster always stands for its 3 s; the time it is
// not needed is skipped on the game's clock). The longest of those turns is
// reported too: what a screen left gives back is spread over them.
//
//   BOXING_BENCH_BOUTS=1,21,41 bench_window_enter    (default: every bout, 1 to 60)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/sdl/SdlPlatform.h"
#include "screens/Poster.h"
#include "game/ImageNames.h"
#include "game/Championship.h"
#include "support/BenchGame.h"
#include "support/Percentiles.h"
#include "support/Documents.h"
#include "support/window/WindowGame.h"

namespace boxing::bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<int> boutsToEnter()
{
    std::vector<int> bouts;
    if (const char* list = std::getenv("BOXING_BENCH_BOUTS")) {
        std::stringstream in(list);
        std::string item;
        while (std::getline(in, item, ',')) {
            const int bout = std::atoi(item.c_str());
            if (bout >= 1 && bout <= 60) bouts.push_back(bout);
        }
    }
    if (bouts.empty()) {
        for (int bout = 1; bout <= 60; ++bout) bouts.push_back(bout);
    }
    return bouts;
}

// No player sees a screen and taps on it in less than this.
constexpr double quickestReactionMs = 250;

// The game in a window, as main() opens it, with the timings of its turns.
class TimedWindowGame {
public:
    explicit TimedWindowGame(const std::filesystem::path& documents) : game_(testkit::WindowGame::mainWindow(documents))
    {
        frame(0);
    }

    GameRig& rig() { return game_.rig(); }
    engine::Engine& engine() { return game_.engine(); }

    // One turn of the game's frame loop: the frame drawn and presented if it changed, then
    // the work between frames.
    void frame(engine::Ms step) { game_.frame(step); }

    // Real turns at 60 a second until the images named for the next screen are ready and
    // what the last screen gave back is gone: at least a player's reaction time, at most
    // `longest` ms.
    void lookAtScreen(double longest)
    {
        const auto start = Clock::now();
        const double shortest = std::min(longest, quickestReactionMs);
        do {
            const auto frameStart = Clock::now();
            frame(16);
            const double spent = msSince(frameStart);
            longestTurnMs_ = std::max(longestTurnMs_, spent);
            if (spent < 16.7) std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>((16.7 - spent) * 1e3)));
        } while (msSince(start) < shortest ||
                 ((!game_.platform().textures().prefetchSettled() || game_.platform().hasWorkBetweenFrames()) &&
                  msSince(start) < longest));
    }

    // Times one entry: `go` asks for the screen; then its first frame is drawn and presented.
    // The work between frames comes after, in the turns that follow.
    template <class Go>
    double enter(Go go)
    {
        const auto start = Clock::now();
        go();
        game_.engine().settle();
        game_.engine().render();
        game_.platform().present();
        return msSince(start);
    }

    // The longest turn between entries so far.
    double longestTurnMs() const { return longestTurnMs_; }

private:
    testkit::WindowGame game_;
    double longestTurnMs_ = 0;
};

// A player looks at a menu this long at least before tapping.
constexpr double quickestTapMs = 600;

void WindowEnterEveryScreen(benchmark::State& state)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    std::map<std::string, std::vector<double>> entries;
    try {
        ScratchFolder documents = documentsFolder("enter");
        TimedWindowGame game(documents.path());
        GameRig& rig = game.rig();
        GameState& s = rig.state();
        // Every bout open, so that every screen shows all it can.
        for (int bout = 1; bout <= 60; ++bout) s.globalLevelsCompleted[bout] = 1;

        const auto visit = [&](const std::string& scene) {
            return game.enter([&] { rig.engine().scenes().gotoScene(scene, s.options); });
        };
        // The poster stands for its time; its hand-over to the match is the entry.
        const auto matchFromPoster = [&](int bout) {
            const engine::Ms posterAt = rig.engine().now();
            game.lookAtScreen(PosterScreen::matchDelay);
            // The rest of the poster's time passes on the game's clock.
            rig.engine().advance(std::max<engine::Ms>(0, posterAt + PosterScreen::matchDelay - 1 - rig.engine().now()));
            const double took = game.enter([&] { rig.engine().advance(1); });
            if (rig.scene() != "game") return false;
            entries["match bout " + std::to_string(bout)].push_back(took);
            entries["match (every bout)"].push_back(took);
            if (rig.shown("newMoveOK")) rig.tap("newMoveOK");
            game.lookAtScreen(quickestTapMs);
            return true;
        };
        // Pause, then the pause menu's `button`, then yes: the entry is the yes.
        const auto leaveMatch = [&](const char* button, const char* yes, const std::string& screen) {
            rig.tap("pauseButton");
            game.lookAtScreen(quickestTapMs / 2);
            rig.tap(button);
            game.lookAtScreen(quickestTapMs);
            entries[screen].push_back(game.enter([&] { rig.tap(yes); }));
            game.lookAtScreen(quickestTapMs);
        };
        const auto fail = [&](const std::string& why) { state.SkipWithError(why.c_str()); };
        for (auto _ : state) {
            game.lookAtScreen(quickestTapMs);
            for (int round = 0; round < 3; ++round) {
                entries["stats"].push_back(game.enter([&] { rig.tap("statsButton"); }));
                if (rig.scene() != "stats") return fail("the statistics button did not lead there");
                game.lookAtScreen(quickestTapMs);
                entries["main menu"].push_back(game.enter([&] { rig.tap("backButton"); }));
                if (rig.scene() != "gui") return fail("the statistics' back button did not lead to the main menu");
                game.lookAtScreen(quickestTapMs);
            }
            for (int round = 0; round < 3; ++round) {
                s.champSelection = "local";
                entries["bout selection local"].push_back(visit("levelselect"));
                game.lookAtScreen(quickestTapMs);
                entries["tutorial"].push_back(game.enter([&] { rig.tap("boutButtons1"); }));
                if (rig.scene() != "tutorial") return fail("bout 1 did not lead to the tutorial");
                game.lookAtScreen(quickestTapMs);
                // The player turns the tutorial's pages; the last turn leads to the poster.
                double took = 0;
                for (int page = 0; page < 20 && rig.scene() == "tutorial"; ++page) {
                    took = game.enter([&] { rig.tap("pageButton"); });
                    if (rig.scene() == "tutorial") game.lookAtScreen(quickestTapMs / 4);
                }
                if (rig.scene() != "poster") return fail("the tutorial did not lead to the poster");
                entries["poster"].push_back(took);
                if (!matchFromPoster(1)) return fail("the tutorial's poster did not lead to the match");
                leaveMatch("pauseExitButton", "quitYesButton", "main menu");
                if (rig.scene() != "gui") return fail("the pause menu did not quit");
            }
            for (int bout : boutsToEnter()) {
                s.champSelection = std::string(Championship::ofBout(bout).stored());
                entries["bout selection " + s.champSelection].push_back(visit("levelselect"));
                game.lookAtScreen(quickestTapMs);
                if (bout % 10 == 2) {
                    // Now and then the player goes back to the main menu instead.
                    entries["main menu"].push_back(game.enter([&] { rig.tap("backButton"); }));
                    if (rig.scene() != "gui") return fail("the bout selection's back button did not lead to the main menu");
                    game.lookAtScreen(quickestTapMs);
                    entries["bout selection " + s.champSelection].push_back(visit("levelselect"));
                    game.lookAtScreen(quickestTapMs);
                }
                s.levelSelect = bout;
                entries["poster"].push_back(visit("poster"));
                if (!matchFromPoster(bout)) return fail("the poster of bout " + std::to_string(bout) + " did not lead to the match");
                // A new try: pause, restart, yes; the poster again, then the match.
                leaveMatch("pauseRestartButton", "restartYesButton", "poster");
                if (rig.scene() != "poster") return fail("the pause menu of bout " + std::to_string(bout) + " did not restart");
                if (!matchFromPoster(bout)) return fail("the new try of bout " + std::to_string(bout) + " did not lead to the match");
                // Back to the main menu as a player leaves a bout: pause, exit, yes.
                leaveMatch("pauseExitButton", "quitYesButton", "main menu");
                if (rig.scene() != "gui") return fail("the pause menu of bout " + std::to_string(bout) + " did not quit");
            }
        }
        state.counters["longest_turn_between_entries_ms"] = game.longestTurnMs();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, nullptr);

    double worst = 0;
    std::string worstScreen;
    std::fprintf(stderr, "%-24s %8s %8s %8s %6s\n", "entering", "median", "p99", "worst", "n");
    for (const auto& [screen, millis] : entries) {
        const double median = medianOf(millis);
        const double p99 = percentileOf(millis, 0.99);
        const double most = worstOf(millis);
        if (screen.rfind("match bout", 0) == 0) continue;  // each bout once: in "match (every bout)"
        std::fprintf(stderr, "%-24s %8.2f %8.2f %8.2f %6zu\n", screen.c_str(), median, p99, most, millis.size());
        std::string key = screen;
        std::replace(key.begin(), key.end(), ' ', '_');
        state.counters[key + "_median_ms"] = median;
        state.counters[key + "_p99_ms"] = p99;
        state.counters[key + "_worst_ms"] = most;
    }
    for (const auto& [screen, millis] : entries) {
        const double most = worstOf(millis);
        if (most > worst) {
            worst = most;
            worstScreen = screen;
        }
    }
    state.counters["worst_ms"] = worst;
    state.SetLabel("worst: " + worstScreen);
}
BENCHMARK(WindowEnterEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxing::bench
