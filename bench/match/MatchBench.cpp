// The match screen on the headless backend: entering it for every bout, one frame with
// every effect on screen, and whole bouts played at full speed.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "match/Match.h"
#include "support/EffectsOnScreen.h"
#include "game/Championship.h"
#include "support/BenchGame.h"
#include "support/Percentiles.h"

namespace boxing::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int boutCount = 60;

// The processor time of the calling thread so far, in seconds: in user space (the game's
// own work) and in the kernel on its behalf (on the headless backend: the saves' files).
struct ThreadTimes {
    double user = 0;
    double system = 0;
};

ThreadTimes threadTimes()
{
    rusage usage{};
    if (::getrusage(RUSAGE_THREAD, &usage) != 0) return {};
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return ThreadTimes{seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Adds the game thread's user and kernel time per bout to a whole-bout benchmark.
void reportThreadTimes(benchmark::State& state, const ThreadTimes& start, double bouts)
{
    const ThreadTimes end = threadTimes();
    // The kernel counts thread time in ticks: a short run (a few bouts on a slow disk)
    // would show noise, so the split is only given over a tenth of a second or more.
    const double spent = (end.user - start.user) + (end.system - start.system);
    if (bouts <= 0 || spent < 0.1) return;
    state.counters["user_ms_per_bout"] = (end.user - start.user) * 1e3 / bouts;
    state.counters["kernel_ms_per_bout"] = (end.system - start.system) * 1e3 / bouts;
}

// Entering the match screen for each of the 60 bouts in turn, up to its first frame: the
// scene change, the set-up (the bout's definition, the sheets, the layout, the timers) and
// drawing that frame, which is when the player sees the screen. Each entry comes from the
// relay screen so that leaving the previous screen costs nothing, and each is timed on
// its own, on the wall clock. One iteration enters all 60. The first entry into a group
// from bout 6 on shows its new-move notice and saves two files; "worst_repeat_ms" leaves
// those first visits out. "setup_median_ms" is the entry without its first frame. The
// worst case is wall-clock time and takes in whatever else the machine did meanwhile;
// "p99_ms" is steadier on a busy machine.
void EnterMatchEveryBout(benchmark::State& state)
{
    BenchGame game;
    GameRig& rig = game.rig();
    std::vector<std::vector<double>> perBout(boutCount + 1);
    std::vector<double> all;
    std::vector<double> setUps;
    std::vector<double> repeats;  // visits after the first: no first-visit notice, no saves
    bool firstPass = true;
    for (auto _ : state) {
        double total = 0;
        for (int bout = 1; bout <= boutCount; ++bout) {
            rig.visit("dummy");
            rig.state().levelSelect = bout;
            rig.state().champSelection = std::string(Championship::ofBout(bout).stored());
            const auto start = Clock::now();
            rig.visit("game");
            const double setUp = secondsSince(start);
            rig.engine().render();
            const double took = secondsSince(start);
            game.forgetRecordings();
            if (rig.match() == nullptr) {
                state.SkipWithError(("no match for bout " + std::to_string(bout)).c_str());
                return;
            }
            total += took;
            perBout[static_cast<std::size_t>(bout)].push_back(took * 1e3);
            all.push_back(took * 1e3);
            setUps.push_back(setUp * 1e3);
            if (!firstPass) repeats.push_back(took * 1e3);
        }
        firstPass = false;
        state.SetIterationTime(total);
    }
    int slowestBout = 1;
    double slowestMedian = 0;
    for (int bout = 1; bout <= boutCount; ++bout) {
        const double median = medianOf(perBout[static_cast<std::size_t>(bout)]);
        if (median > slowestMedian) {
            slowestMedian = median;
            slowestBout = bout;
        }
    }
    state.counters["median_ms"] = medianOf(all);
    state.counters["p99_ms"] = percentileOf(all, 0.99);
    state.counters["worst_ms"] = worstOf(all);
    state.counters["worst_repeat_ms"] = worstOf(repeats);
    state.counters["setup_median_ms"] = medianOf(setUps);
    state.counters["slowest_bout"] = slowestBout;
    state.counters["slowest_bout_median_ms"] = slowestMedian;
    state.counters["entries"] = static_cast<double>(all.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * boutCount);
}
BENCHMARK(EnterMatchEveryBout)->UseManualTime()->Unit(benchmark::kMillisecond);

// One frame of the match: the clock moved by one 60 Hz frame and the display list drawn
// (into the headless recorder: the engine's own work, for the 16.7 ms budget of a frame).
void runFrames(benchmark::State& state, GameRig& rig, engine::headless::HeadlessPlatform& platform, bool effects)
{
    long frame = 0;
    double drawCalls = 0;
    for (auto _ : state) {
        // A 60 Hz clock moves 16 or 17 whole milliseconds a frame.
        rig.engine().advance(frame % 3 == 0 ? 16 : 17);
        rig.engine().render();
        ++frame;
        if (frame % 60 == 0) {
            state.PauseTiming();
            if (effects) refreshTransientEffects(rig);
            platform.clearAudioCalls();
            platform.clearLoadedFiles();
            state.ResumeTiming();
        }
        drawCalls += static_cast<double>(platform.lastFrame().size());
    }
    state.counters["draws_per_frame"] = frame > 0 ? drawCalls / static_cast<double>(frame) : 0;
}

void MatchFrameEveryEffect(benchmark::State& state)
{
    BenchGame game;
    if (!showEveryEffect(game.rig(), static_cast<int>(state.range(0)))) {
        state.SkipWithError("the match did not come up");
        return;
    }
    runFrames(state, game.rig(), game.platform(), true);
}
BENCHMARK(MatchFrameEveryEffect)->Arg(41)->Unit(benchmark::kMicrosecond);

// The same screen at rest (the player's turn, no list open), for comparison.
void MatchFrameAtRest(benchmark::State& state)
{
    BenchGame game;
    GameRig& rig = game.rig();
    if (!rig.enterBout(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the match did not come up");
        return;
    }
    rig.engine().advance(3000);
    runFrames(state, rig, game.platform(), false);
}
BENCHMARK(MatchFrameAtRest)->Arg(41)->Unit(benchmark::kMicrosecond);

// A whole bout at full speed: entry, every move through the controls (first affordable
// attack to the head), the opponent's turns in 100 ms steps of the clock, the result and
// back to the main menu, with every statistics save on the way. Besides the rate, the
// game thread's processor time per bout, split into user and kernel time (the kernel's
// share is the saves' file work).
void recordBout(benchmark::State& state, const GameRig::BoutRun& run, double& gameSeconds, double& moves)
{
    if (run.outcome != GameRig::Outcome::Won && run.outcome != GameRig::Outcome::Lost) {
        state.SkipWithError((std::string("the bout ended ") + outcomeName(run.outcome)).c_str());
    }
    gameSeconds += static_cast<double>(run.gameTime) / 1000.0;
    moves += run.moves;
}

void WholeBout(benchmark::State& state)
{
    BenchGame game;
    GameRig& rig = game.rig();
    const int bout = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    double moves = 0;
    const ThreadTimes start = threadTimes();
    for (auto _ : state) {
        if (!rig.enterBout(bout)) {
            state.SkipWithError("the match did not come up");
            return;
        }
        recordBout(state, rig.playToResult(100), gameSeconds, moves);
        rig.confirmResult();
        game.forgetRecordings();
    }
    const auto bouts = static_cast<double>(state.iterations());
    reportThreadTimes(state, start, bouts);
    state.SetItemsProcessed(state.iterations());
    state.counters["bouts_per_s"] = benchmark::Counter(bouts, benchmark::Counter::kIsRate);
    state.counters["game_s_per_bout"] = gameSeconds / bouts;
    state.counters["moves_per_bout"] = moves / bouts;
    state.counters["speedup_x"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.SetLabel(fileSystemOf(game.documents()));
}
BENCHMARK(WholeBout)->Arg(1)->Arg(21)->Arg(41)->UseRealTime()->Unit(benchmark::kMillisecond);

// All sixty bouts in turn, 1 to 60, in one iteration.
void WholeBoutAllSixty(benchmark::State& state)
{
    BenchGame game;
    GameRig& rig = game.rig();
    double gameSeconds = 0;
    double moves = 0;
    double won = 0;
    const ThreadTimes start = threadTimes();
    for (auto _ : state) {
        for (int bout = 1; bout <= boutCount; ++bout) {
            if (!rig.enterBout(bout)) {
                state.SkipWithError(("no match for bout " + std::to_string(bout)).c_str());
                return;
            }
            const GameRig::BoutRun run = rig.playToResult(100);
            recordBout(state, run, gameSeconds, moves);
            won += run.outcome == GameRig::Outcome::Won ? 1 : 0;
            rig.confirmResult();
            game.forgetRecordings();
        }
    }
    const auto bouts = static_cast<double>(state.iterations()) * boutCount;
    reportThreadTimes(state, start, bouts);
    state.SetItemsProcessed(state.iterations() * boutCount);
    state.counters["bouts_per_s"] = benchmark::Counter(bouts, benchmark::Counter::kIsRate);
    state.counters["game_s_per_bout"] = gameSeconds / bouts;
    state.counters["moves_per_bout"] = moves / bouts;
    state.counters["won_pct"] = 100 * won / bouts;
    state.SetLabel(fileSystemOf(game.documents()));
}
BENCHMARK(WholeBoutAllSixty)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxing::bench
