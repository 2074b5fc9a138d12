// The statistics saves the match makes as it goes: the four damage tables and the moves
// table after a hit, the tables of a result, the moves table after a move. Each is
// measured on the game thread alone (the handler's tables handed over to the save writer
// as one group), and until the writer has them wholly on the disk (journal, files,
// flushes, journal removed); a hit also until it survives a power cut (the journal
// flushed and the files replaced), on a quiet machine and with every core busy. Between two measured operations the writer is let finish, as between two
// hits of a bout. For scale, one table written plainly with no flush or rename.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/save/Storage.h"
#include "game/GameState.h"
#include "progress/ProgressStore.h"
#include "progress/SavedFormats.h"
#include "progress/Statistics.h"
#include "support/Percentiles.h"
#include "support/Documents.h"

namespace boxing::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A launched store over a folder of its own, with every file created, in bout 7.
struct StoreRig {
    ScratchFolder folder = documentsFolder("saves");
    engine::Logger log;
    engine::Storage storage{folder.path(), log};
    GameState state;
    ProgressStore store{state, storage, log};
    Statistics stats{state, store, log};
    std::vector<std::string> written;
    std::atomic<std::uint64_t> batches{0};  // batches the writer has finished

    StoreRig()
    {
        store.loadStartupFiles();
        store.loadLevelTable();
        storage.flush();
        state.levelSelect = 7;
        state.roundCounter = 4;
        storage.setWriteObserver([this](const std::string& file) { written.push_back(file); });
        storage.setAfterBatch([this] { ++batches; });
    }
};

// A hand-over takes microseconds and the writer's batch after it milliseconds: the
// number of samples is fixed, or gathering a second of hand-over time would take minutes.
constexpr benchmark::IterationCount handOverSamples = 300;

// What a measurement runs to: the game thread's return (the handler's saves handed over
// as one group), the group surviving a power cut (its journal on the disk and the files
// replaced), or the batch wholly done (the files flushed too, the journal removed).
enum class Until { HandedOver, Durable, OnDisk };

// Times each operation alone and reports the median and worst besides the mean.
template <class Operation>
void timeEach(benchmark::State& state, StoreRig& rig, Until until, Operation operation)
{
    std::vector<double> times;
    const std::uint64_t batchesBefore = rig.batches;
    for (auto _ : state) {
        const auto start = Clock::now();
        operation();
        // The engine hands a handler's saves over when the handler returns.
        rig.storage.handOverStaged();
        if (until == Until::Durable) rig.storage.waitUntilDurable();
        if (until == Until::OnDisk) rig.storage.flush();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        times.push_back(took * 1e3);
        if (until != Until::OnDisk) rig.storage.flush();  // not timed: the writer catches up
    }
    const auto iterationsRun = static_cast<double>(state.iterations());
    state.counters["batches_per_op"] =
        iterationsRun > 0 ? static_cast<double>(rig.batches - batchesBefore) / iterationsRun : 0;
    state.counters["median_ms"] = medianOf(times);
    state.counters["p99_ms"] = percentileOf(times, 0.99);
    state.counters["worst_ms"] = worstOf(times);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["files_per_op"] = iterations > 0 ? static_cast<double>(rig.written.size()) / iterations : 0;
    state.SetLabel(fileSystemOf(rig.folder.path()));
}

// One hit: the damage counters grow, globalDamageStatsCalculator saves the four damage
// tables and the move that made the hit saves the moves table, all in one handler.
void oneHit(StoreRig& rig)
{
    rig.state.globalMatchHealthDamgeDealt += 3;
    rig.state.globalMatchStaminaDamgeReceived += 1;
    rig.stats.globalDamageStatsCalculator();
    rig.stats.globalTotalMoveCalculator();
}

// Busy loops on every core for as long as it lives: the machine under load.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        for (unsigned k = 0; k < cores; ++k) {
            loops_.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!stop_.load(std::memory_order_relaxed)) spin = spin + 1;
            });
        }
    }
    ~BusyCores()
    {
        stop_ = true;
        for (auto& loop : loops_) loop.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;
    std::size_t count() const { return loops_.size(); }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> loops_;
};

// One result: globalWonMatchStats (the win table and the rounds table) and the completion
// table, as a knockout win saves them.
void oneResult(StoreRig& rig)
{
    rig.state.globalLevelsCompleted[rig.state.levelSelect] = 1;
    rig.store.saveLevelTable();
    rig.stats.globalWonMatchStats();
}

// One move of the player: the moves table.
void oneMove(StoreRig& rig) { rig.stats.globalTotalMoveCalculator(); }

void SaveOneHit(benchmark::State& state)
{
    StoreRig rig;
    timeEach(state, rig, Until::HandedOver, [&rig] { oneHit(rig); });
}
BENCHMARK(SaveOneHit)->UseManualTime()->Iterations(handOverSamples)->Unit(benchmark::kMillisecond);

void SaveOneHitOnDisk(benchmark::State& state)
{
    StoreRig rig;
    timeEach(state, rig, Until::OnDisk, [&rig] { oneHit(rig); });
}
BENCHMARK(SaveOneHitOnDisk)->UseManualTime()->Unit(benchmark::kMillisecond);

// From handing a hit's group over to its surviving a power cut, on a quiet machine and
// with a busy loop on every core.
void HitHandOverToDurable(benchmark::State& state)
{
    StoreRig rig;
    timeEach(state, rig, Until::Durable, [&rig] { oneHit(rig); });
}
BENCHMARK(HitHandOverToDurable)->UseManualTime()->Iterations(handOverSamples)->Unit(benchmark::kMillisecond);

void HitHandOverToDurableBusyCores(benchmark::State& state)
{
    StoreRig rig;
    const BusyCores busy;
    timeEach(state, rig, Until::Durable, [&rig] { oneHit(rig); });
    state.counters["busy_loops"] = static_cast<double>(busy.count());
}
BENCHMARK(HitHandOverToDurableBusyCores)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void SaveOneResult(benchmark::State& state)
{
    StoreRig rig;
    timeEach(state, rig, Until::HandedOver, [&rig] { oneResult(rig); });
}
BENCHMARK(SaveOneResult)->UseManualTime()->Iterations(handOverSamples)->Unit(benchmark::kMillisecond);

void SaveOneResultOnDisk(benchmark::State& state)
{
    StoreRig rig;
    timeEach(state, rig, Until::OnDisk, [&rig] { oneResult(rig); });
}
BENCHMARK(SaveOneResultOnDisk)->UseManualTime()->Unit(benchmark::kMillisecond);

void SaveOneMove(benchmark::State& state)
{
    StoreRig rig;
    timeEach(state, rig, Until::HandedOver, [&rig] { oneMove(rig); });
}
BENCHMARK(SaveOneMove)->UseManualTime()->Iterations(handOverSamples)->Unit(benchmark::kMillisecond);

void SaveOneMoveOnDisk(benchmark::State& state)
{
    StoreRig rig;
    timeEach(state, rig, Until::OnDisk, [&rig] { oneMove(rig); });
}
BENCHMARK(SaveOneMoveOnDisk)->UseManualTime()->Unit(benchmark::kMillisecond);

// For scale: one table of sixty numbers written in place, with no flush and no rename.
void PlainWriteOneTable(benchmark::State& state)
{
    StoreRig rig;
    const std::string text = encodeTable(rig.state.globalMatchWins).dump();
    const auto path = rig.folder.path() / "plain.json";
    // A new file each time: ext4 flushes a file that is truncated and written again on its
    // own, which would make this no plain write at all.
    std::vector<double> times;
    for (auto _ : state) {
        std::filesystem::remove(path);
        const auto start = Clock::now();
        {
            std::ofstream out(path, std::ios::binary);
            out << text;
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        times.push_back(took * 1e3);
    }
    state.counters["median_ms"] = medianOf(times);
    state.counters["worst_ms"] = worstOf(times);
    state.counters["files_per_op"] = 1;
    state.SetLabel(fileSystemOf(rig.folder.path()));
}
BENCHMARK(PlainWriteOneTable)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxing::bench
