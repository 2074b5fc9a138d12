// What an idle screen costs: the game in a real window (run under a virtual X display,
// SDL's dummy audio) on the main menu, or on the bout selection, with nobody touching it.
// The real frame loop runs; once what the screen reads ahead is ready (a settling time),
// the CPU time of the whole process (every thread: the game's, the driver's, the
// decoder's, the mixer's) is taken with getrusage over a few seconds of wall time, as a
// share of one core.
//
//   BOXING_BENCH_IDLE_MS=3000 bench_window_idle    (the measured stretch; default 3000 ms)

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/ImageNames.h"
#include "support/BenchGame.h"
#include "support/Documents.h"
#include "support/window/WindowGame.h"

namespace boxing::bench {
namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

engine::Ms measuredMs()
{
    if (const char* text = std::getenv("BOXING_BENCH_IDLE_MS")) {
        const long ms = std::atol(text);
        if (ms > 0) return ms;
    }
    return 3000;
}

// Long enough for the main menu's and the next screens' images to be read and made.
constexpr engine::Ms settleMs = 2000;

// The game on `scene` in a 640 x 960 window, left alone: the share of one core it takes.
void idleOn(benchmark::State& state, const std::string& scene)
{
    try {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ScratchFolder documents = documentsFolder("idle");
        testkit::WindowGame game(testkit::WindowGame::mainWindow(documents.path()));
        engine::sdl::SdlPlatform& platform = game.platform();
        engine::Engine& engine = game.engine();
        GameRig& rig = game.rig();
        if (scene == "levelselect") {
            rig.state().champSelection = "local";
            rig.visit("levelselect");
        }
        engine::sdl::FrameLoop& loop = game.window().loop();
        const engine::Ms measured = measuredMs();
        double cpuAtStart = 0;
        Clock::time_point wallAtStart;
        long framesAtStart = 0;
        double share = 0;
        long frames = 0;
        double wallMs = 0;
        for (auto _ : state) {
            engine.appTimers().after(settleMs, [&] {
                cpuAtStart = cpuSeconds();
                wallAtStart = Clock::now();
                framesAtStart = loop.framesDrawn();
            });
            engine.appTimers().after(settleMs + measured, [&] {
                wallMs = std::chrono::duration<double, std::milli>(Clock::now() - wallAtStart).count();
                share = (cpuSeconds() - cpuAtStart) / (wallMs / 1000.0);
                frames = loop.framesDrawn() - framesAtStart;
                platform.requestQuit();
            });
            loop.run();
        }
        if (rig.scene() != scene) {
            state.SkipWithError(("the game left " + scene + " for " + rig.scene()).c_str());
            return;
        }
        state.counters["cpu_pct_of_one_core"] = share * 100;
        state.counters["frames_drawn"] = static_cast<double>(frames);
        state.counters["measured_ms"] = wallMs;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void WindowIdleMainMenu(benchmark::State& state) { idleOn(state, "gui"); }
void WindowIdleBoutSelection(benchmark::State& state) { idleOn(state, "levelselect"); }
BENCHMARK(WindowIdleMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowIdleBoutSelection)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxing::bench
