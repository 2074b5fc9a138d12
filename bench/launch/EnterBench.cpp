// Entering every screen in a real window (run under a virtual X display, SDL's dummy
// audio): the main menu, the bout selection of each championship, the poster, the tutorial,
// the statistics, and the match of each bout. An entry is timed from the player's tap (or
// the poster's hand-over) to the end of presenting the new screen's first frame, with
// vsync off so that the time is the work, not the wait for the display.
//
// The match is left as a player leaves it, by its pause menu (pause, exit, yes).
// Between entries the player looks at each screen as a player does: frames at 60 a second
// of real time, until what the screen reads ahead for the next one is ready or a quick
// player would have tapped (the poster always stands for its 3 s; the time it is not
// needed is skipped on the game's clock).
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
#include "support/GameRig.h"
#include "support/Percentiles.h"
#include "support/ScratchFolder.h"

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

// The game in a window, as main() opens it.
class WindowGame {
public:
    explicit WindowGame(const std::filesystem::path& documents)
        : platform_(options(documents)), engine_(platform_, std::make_unique<engine::SeededRandom>(1)), rig_(engine_)
    {
        platform_.refreshWindowSize();
        engine_.refreshViewport();
        frame(0);
    }

    GameRig& rig() { return rig_; }
    engine::Engine& engine() { return engine_; }

    void frame(engine::Ms step)
    {
        engine_.advance(step);
        engine_.render();
        platform_.present();
    }

    // Real frames at 60 a second until the images named for the next screen are ready,
    // at most `longest` ms.
    void lookAtScreen(double longest)
    {
        const auto start = Clock::now();
        do {
            const auto frameStart = Clock::now();
            frame(16);
            const double spent = msSince(frameStart);
            if (spent < 16.7) std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>((16.7 - spent) * 1e3)));
        } while (!platform_.textures().prefetchSettled() && msSince(start) < longest);
    }

    // Times one entry: `go` asks for the screen; then its first frame is drawn and presented.
    template <class Go>
    double enter(Go go)
    {
        const auto start = Clock::now();
        go();
        engine_.settle();
        engine_.render();
        platform_.present();
        return msSince(start);
    }

private:
    static engine::sdl::SdlOptions options(const std::filesystem::path& documents)
    {
        engine::sdl::SdlOptions o;
        o.sizeGiven = true;  // 640 x 960: the "@2x" images
        if (const char* assets = std::getenv("BOXING_ASSETS")) {
            o.assetDir = assets;
        } else {
            o.assetDir = BOXING_ASSET_DIR;
        }
        o.documentsDir = documents;
        o.firstImages = mainMenuImages();
        return o;
    }

    engine::sdl::SdlPlatform platform_;
    engine::Engine engine_;
    GameRig rig_;
};

// A player looks at a menu this long at least before tapping.
constexpr double quickestTapMs = 600;

void WindowEnterEveryScreen(benchmark::State& state)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    std::map<std::string, std::vector<double>> entries;
    try {
        ScratchFolder documents("enter");
        WindowGame game(documents.path());
        GameRig& rig = game.rig();
        GameState& s = rig.state();
        // Every bout open, so that every screen shows all it can.
        for (int bout = 1; bout <= 60; ++bout) s.globalLevelsCompleted[bout] = 1;

        const auto visit = [&](const std::string& scene) {
            return game.enter([&] { rig.engine().scenes().gotoScene(scene, s.options); });
        };
        for (auto _ : state) {
            game.lookAtScreen(quickestTapMs);
            for (int round = 0; round < 3; ++round) {
                entries["stats"].push_back(visit("stats"));
                game.lookAtScreen(quickestTapMs);
                entries["main menu"].push_back(visit("gui"));
                game.lookAtScreen(quickestTapMs);
            }
            for (int round = 0; round < 3; ++round) {
                s.champSelection = "local";
                entries["bout selection local"].push_back(visit("levelselect"));
                game.lookAtScreen(quickestTapMs);
                s.levelSelect = 1;
                entries["tutorial"].push_back(visit("tutorial"));
                game.lookAtScreen(quickestTapMs);
                entries["main menu"].push_back(visit("gui"));
                game.lookAtScreen(quickestTapMs);
            }
            for (int bout : boutsToEnter()) {
                s.champSelection = championshipOf(bout);
                entries["bout selection " + s.champSelection].push_back(visit("levelselect"));
                game.lookAtScreen(quickestTapMs);
                s.levelSelect = bout;
                entries["poster"].push_back(visit("poster"));
                const engine::Ms posterAt = rig.engine().now();
                game.lookAtScreen(PosterScreen::matchDelay);
                // The rest of the poster's time passes on the game's clock; its hand-over
                // to the match is the entry.
                rig.engine().advance(std::max<engine::Ms>(0, posterAt + PosterScreen::matchDelay - 1 - rig.engine().now()));
                const double took = game.enter([&] { rig.engine().advance(1); });
                if (rig.scene() != "game") {
                    state.SkipWithError(("the poster of bout " + std::to_string(bout) + " did not lead to the match").c_str());
                    return;
                }
                entries["match bout " + std::to_string(bout)].push_back(took);
                entries["match (every bout)"].push_back(took);
                if (rig.shown("newMoveOK")) rig.tap("newMoveOK");
                game.lookAtScreen(quickestTapMs);
                // Back to the main menu as a player leaves a bout: pause, exit, yes.
                rig.tap("pauseButton");
                game.lookAtScreen(quickestTapMs / 2);
                rig.tap("pauseExitButton");
                game.lookAtScreen(quickestTapMs);
                entries["main menu"].push_back(game.enter([&] { rig.tap("quitYesButton"); }));
                if (rig.scene() != "gui") {
                    state.SkipWithError(("the pause menu of bout " + std::to_string(bout) + " did not quit").c_str());
                    return;
                }
                game.lookAtScreen(quickestTapMs);
            }
        }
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
