// The game in a real window (run under a virtual X display, with SDL_AUDIODRIVER=dummy):
// launch to the first presented frame of the main menu against a bare SDL window that
// presents one frame, in this process and as whole programs; and one frame of the match
// with every effect on screen, drawn and presented.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/SdlPlatform.h"
#include "app/App.h"
#include "launch/BareWindow.h"
#include "game/ImageNames.h"
#include "support/EffectsOnScreen.h"
#include "support/BenchGame.h"
#include "support/Percentiles.h"
#include "support/Documents.h"
#include "support/window/WindowGame.h"

extern char** environ;

namespace boxing::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string assets() { return assetFolder().string(); }

// The game binary timed as a whole program: this build's, or BOXING_BENCH_GAME_BINARY (with
// BOXING_ASSETS for its assets) to pair another build's game with the same bare program.
std::string gameBinary()
{
    if (const char* other = std::getenv("BOXING_BENCH_GAME_BINARY")) return other;
    return BOXING_GAME_BINARY;
}

// The game's window: 320 x 480 points at scale 2, as the game opens it by default.
engine::sdl::SdlOptions windowOptions(const std::filesystem::path& documents)
{
    return testkit::WindowGame::mainWindow(documents, assets());
}

// A window that cannot be opened (no display) fails the benchmark, not the program.
template <class Body>
void guarded(benchmark::State& state, Body body)
{
    try {
        body();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void reportSpread(benchmark::State& state, const std::vector<double>& millis)
{
    state.counters["median_ms"] = medianOf(millis);
    state.counters["worst_ms"] = worstOf(millis);
}

// No sound device is needed to measure: the mixer opens SDL's dummy audio unless told otherwise.
void useDummyAudioUnlessSet() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }

// How long each stretch of a launch took, in seconds.
struct LaunchPhases {
    double window = 0;      // SDL, the window, the renderer, fonts and the mixer
    double startUp = 0;     // the engine and the app's start-up: saved files, music, main menu
    double firstFrame = 0;  // the first frame: the main menu's images loaded, drawn, handed to the display
    double total() const { return window + startUp + firstFrame; }
};

// The app as main() runs it, up to the end of its first frame. Tearing down is not timed.
// False when the main menu did not come up.
bool launchToFirstFrame(const engine::sdl::SdlOptions& options, LaunchPhases& phases)
{
    auto start = Clock::now();
    engine::sdl::SdlPlatform platform(options);
    phases.window = secondsSince(start);
    start = Clock::now();
    engine::Engine engine(platform);
    App app(engine);
    app.startUp();
    engine.settle();
    platform.refreshWindowSize();
    engine.refreshViewport();
    phases.startUp = secondsSince(start);
    start = Clock::now();
    engine::sdl::FrameLoop loop(engine, platform);
    loop.step();
    // To the present itself, as the game's own mark; not the texture work that follows it.
    phases.firstFrame = std::chrono::duration<double>(platform.lastPresentTime() - start).count();
    return engine.scenes().currentName() == "gui";
}

// A returning player: the first launch, not timed, creates the saved files.
void LaunchToFirstMenuFrame(benchmark::State& state)
{
    guarded(state, [&] {
        useDummyAudioUnlessSet();
        ScratchFolder documents = documentsFolder("launch");
        const auto options = windowOptions(documents.path());
        LaunchPhases phases;
        bool launched = false;
        // The warm-up launch also waits out a display server that is slow to take clients.
        for (int attempt = 1; !launched; ++attempt) {
            try {
                launched = launchToFirstFrame(options, phases);
                if (!launched) break;
            } catch (const std::exception&) {
                if (attempt == 3) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        }
        if (!launched) {
            state.SkipWithError("the main menu did not come up");
            return;
        }
        std::vector<double> millis;
        std::vector<double> window;
        std::vector<double> startUp;
        std::vector<double> firstFrame;
        for (auto _ : state) {
            if (!launchToFirstFrame(options, phases)) {
                state.SkipWithError("the main menu did not come up");
                return;
            }
            state.SetIterationTime(phases.total());
            millis.push_back(phases.total() * 1e3);
            window.push_back(phases.window * 1e3);
            startUp.push_back(phases.startUp * 1e3);
            firstFrame.push_back(phases.firstFrame * 1e3);
        }
        reportSpread(state, millis);
        state.counters["window_ms"] = medianOf(window);
        state.counters["startup_ms"] = medianOf(startUp);
        state.counters["first_frame_ms"] = medianOf(firstFrame);
    });
}
BENCHMARK(LaunchToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: SDL video, the same window and renderer, one frame with a texture presented.
void BareWindowFirstFrame(benchmark::State& state)
{
    std::vector<double> millis;
    for (auto _ : state) {
        const auto start = Clock::now();
        BareWindow window(640, 960);
        if (!window.ok()) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        window.presentOneFrame();
        const double took = secondsSince(start);
        state.SetIterationTime(took);
        millis.push_back(took * 1e3);
    }
    reportSpread(state, millis);
}
BENCHMARK(BareWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs a program to its end; its own output goes where this process's standard output goes.
bool runToEnd(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeProgram(benchmark::State& state, const std::vector<std::string>& args)
{
    useDummyAudioUnlessSet();
    std::vector<double> millis;
    if (!runToEnd(args)) {  // warm-up: the first run also creates the saved files
        state.SkipWithError(("could not run " + args.front()).c_str());
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!runToEnd(args)) {
            state.SkipWithError(("could not run " + args.front()).c_str());
            return;
        }
        const double took = secondsSince(start);
        state.SetIterationTime(took);
        millis.push_back(took * 1e3);
    }
    reportSpread(state, millis);
}

// The game binary from exec to its exit after the first frame (--frames 1): process start,
// dynamic linking, launch, one frame, and its shutdown.
void ProcessGameOneFrame(benchmark::State& state)
{
    ScratchFolder documents = documentsFolder("process");
    timeProgram(state, {gameBinary(), "--width", "640", "--height", "960", "--scale", "2", "--frames", "1",
                        "--assets", assets(), "--documents", documents.path().string()});
}
BENCHMARK(ProcessGameOneFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The bare SDL program the same way.
void ProcessBareWindowOneFrame(benchmark::State& state)
{
    timeProgram(state, {BOXING_BARE_WINDOW_BINARY});
}
BENCHMARK(ProcessBareWindowOneFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A whole program run to its end, its standard output read through a pipe: how long from
// the spawn to the first frame it says it presented, and to its exit, in ms.
struct ProgramRun {
    bool ok = false;
    double toFirstFrame = 0;
    double toExit = 0;
};

double monotonicMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

// A program run with its standard output and error on a pipe: all it printed, when it was
// spawned and when it was gone (monotonic ms), and whether it ended with status 0.
struct SpawnedRun {
    bool ok = false;
    std::string output;
    double spawned = 0;
    double gone = 0;
};

// Runs `args` to its exit; `onOutput` sees the output so far each time it grows.
SpawnedRun runReadingOutput(const std::vector<std::string>& args,
                            const std::function<void(const std::string& output, pid_t child)>& onOutput = {})
{
    SpawnedRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game shows its log lines on standard error (all of them with --verbose).
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    run.spawned = monotonicMs();
    pid_t child = 0;
    const bool started = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buffer[4096];
    for (ssize_t got; started && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(got));
        if (onOutput) onOutput(run.output, child);
    }
    ::close(out[0]);
    if (!started) return run;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return run;
    run.gone = monotonicMs();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The moment (monotonic ms) that a line beginning with `mark` names in the output.
std::optional<double> markedMoment(const std::string& output, const std::string& mark)
{
    const auto at = output.find(mark);
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(output.c_str() + at + mark.size(), nullptr);
}

ProgramRun runToFirstFrame(const std::vector<std::string>& args)
{
    ProgramRun run;
    const SpawnedRun spawned = runReadingOutput(args);
    const auto firstFrame = markedMoment(spawned.output, "video: first frame presented at ");
    if (!spawned.ok || !firstFrame) return run;
    run.toExit = spawned.gone - spawned.spawned;
    run.toFirstFrame = *firstFrame - spawned.spawned;
    run.ok = true;
    return run;
}

// The launch goal, measured as whole programs side by side: each round runs the bare SDL
// program and then the game binary (--frames 1), both in a 640 x 960 window, each from its
// spawn to the first frame it presented, so that both meet the same load. Reports the
// median of each, the median of the paired ratios, and (for scale) both from spawn to exit.
void LaunchPairedWithBareProgram(benchmark::State& state)
{
    useDummyAudioUnlessSet();
    ScratchFolder documents = documentsFolder("paired");
    const std::vector<std::string> game{gameBinary(), "--width", "640", "--height", "960", "--scale", "2",
                                        "--frames", "1", "--assets", assets(), "--documents",
                                        documents.path().string(), "--verbose"};
    const std::vector<std::string> bare{BOXING_BARE_WINDOW_BINARY};
    // Warm-up: the first run also creates the saved files.
    if (!runToFirstFrame(bare).ok || !runToFirstFrame(game).ok) {
        state.SkipWithError("could not run the game or the bare program to a first frame");
        return;
    }
    std::vector<double> gameMs;
    std::vector<double> bareMs;
    std::vector<double> ratios;
    std::vector<double> gameExitMs;
    std::vector<double> bareExitMs;
    for (auto _ : state) {
        const ProgramRun bareRun = runToFirstFrame(bare);
        const ProgramRun gameRun = runToFirstFrame(game);
        if (!bareRun.ok || !gameRun.ok) {
            state.SkipWithError("a launch failed");
            return;
        }
        state.SetIterationTime(gameRun.toFirstFrame / 1e3);
        gameMs.push_back(gameRun.toFirstFrame);
        bareMs.push_back(bareRun.toFirstFrame);
        ratios.push_back(gameRun.toFirstFrame / bareRun.toFirstFrame);
        gameExitMs.push_back(gameRun.toExit);
        bareExitMs.push_back(bareRun.toExit);
    }
    state.counters["game_median_ms"] = medianOf(gameMs);
    state.counters["game_worst_ms"] = worstOf(gameMs);
    state.counters["bare_median_ms"] = medianOf(bareMs);
    state.counters["ratio_median"] = medianOf(ratios);
    state.counters["game_exit_median_ms"] = medianOf(gameExitMs);
    state.counters["bare_exit_median_ms"] = medianOf(bareExitMs);
}
BENCHMARK(LaunchPairedWithBareProgram)->UseManualTime()->Unit(benchmark::kMillisecond);

// Quitting: the game is asked to quit once its menu is up (SIGTERM, which SDL turns into the
// same quit request as the dialog's OK, so the same teardown and save flush follow), with its
// saved files on the disk. From the moment the game logs the request (on the monotonic clock
// steady_clock reads too) to the process gone.
std::optional<double> quitToProcessGone(const std::vector<std::string>& args)
{
    bool asked = false;
    const SpawnedRun run = runReadingOutput(args, [&](const std::string& output, pid_t child) {
        if (!asked && output.find("video: first frame presented at ") != std::string::npos) {
            ::kill(child, SIGTERM);
            asked = true;
        }
    });
    const auto quitAsked = markedMoment(run.output, "system: quit asked at ");
    if (!run.ok || !asked || !quitAsked) return std::nullopt;
    return run.gone - *quitAsked;
}

void QuitToProcessGone(benchmark::State& state)
{
    useDummyAudioUnlessSet();
    ScratchFolder documents = documentsFolder("quit");
    const std::vector<std::string> game{gameBinary(), "--width", "640", "--height", "960", "--scale", "2",
                                        "--assets", assets(), "--documents", documents.path().string(), "--verbose"};
    // Warm-up: the first run also creates the saved files.
    if (!quitToProcessGone(game)) {
        state.SkipWithError("could not run the game to its menu and quit it");
        return;
    }
    std::vector<double> millis;
    for (auto _ : state) {
        const auto took = quitToProcessGone(game);
        if (!took) {
            state.SkipWithError("a quit failed");
            return;
        }
        state.SetIterationTime(*took / 1e3);
        millis.push_back(*took);
    }
    reportSpread(state, millis);
}
BENCHMARK(QuitToProcessGone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the busiest match screen in the window: the clock, drawing every object
// and presenting. Drawn by whatever renderer SDL finds here (a virtual display draws in
// software), so it speaks for this machine, not for a phone's GPU. Argument 1: with vsync,
// as the game runs (a frame then lasts until the display takes it); 0: without, so the
// time is the drawing itself.
void WindowMatchFrameEveryEffect(benchmark::State& state)
{
    guarded(state, [&] {
        useDummyAudioUnlessSet();
        const bool vsync = state.range(0) != 0;
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
        ScratchFolder documents = documentsFolder("frame");
        {
            testkit::WindowGame game(windowOptions(documents.path()));
            engine::sdl::SdlPlatform& platform = game.platform();
            engine::Engine& engine = game.engine();
            GameRig& rig = game.rig();
            if (!showEveryEffect(rig, 41)) {
                state.SkipWithError("the match did not come up");
            } else {
                long frame = 0;
                for (auto _ : state) {
                    engine.advance(frame % 3 == 0 ? 16 : 17);
                    engine.render();
                    platform.present();
                    platform.workBetweenFrames(true);
                    ++frame;
                    if (frame % 60 == 0) {
                        state.PauseTiming();
                        refreshTransientEffects(rig);
                        state.ResumeTiming();
                    }
                }
                SDL_RendererInfo info{};
                if (SDL_GetRendererInfo(SDL_GetRenderer(platform.window()), &info) == 0) {
                    state.SetLabel(std::string(info.name) + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
                }
            }
        }
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, nullptr);
    });
}
BENCHMARK(WindowMatchFrameEveryEffect)->ArgName("vsync")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace boxing::bench
