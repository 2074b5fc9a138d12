// One run of the game that plays bouts (by default bouts 1, 21 and 41; in a window 1-8,
// 21-23 and 41-42), going through the menus as a player does (bout selection, poster,
// match, result, main menu, statistics), drawing a frame every 100 ms of game time; then
// reports the peak resident memory of the process, and the memory held on the main menu at
// launch and after the run. Built twice: on the headless backend, and (with
// BOXING_BENCH_WINDOW) in a real window, where every image is decoded into a texture; that
// one first runs the bare SDL program (bench_bare_window) and reports its peak beside, and
// the floor no run of the game can go below: the bare program's peak plus the most
// textures a screen of the run had on screen at once (the images it shows and the texts it
// draws; a match's first frame, as a rule). It also says what was on screen and what was
// held when the peak was reached. Frames are turns of the game's own frame loop: drawn
// when the screen changed, then the work between frames; on the menus and the poster they
// come at 60 a second of real time, so that the worker reads ahead as it does in the game.
//
//   bench_peak_memory [bout ...]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/Championship.h"
#include "support/BenchGame.h"
#include "support/Documents.h"

#ifdef BOXING_BENCH_WINDOW
#include "engine/sdl/SdlPlatform.h"
#include "support/window/WindowGame.h"
#else
#include "engine/headless/HeadlessPlatform.h"
#endif

namespace boxing::bench {
namespace {

constexpr engine::Ms frameStep = 100;

long peakKiB()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

std::filesystem::path assets() { return assetFolder(); }

// The resident memory now, from /proc (0 where there is none).
long currentKiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// What the window holds in textures, for the report (nothing headless).
std::function<std::string()> texturesHeld = [] { return std::string(); };

void report(const char* what, FILE* out)
{
    std::fprintf(out, "%-36s RSS now %8ld KiB, peak %8ld KiB%s\n", what, currentKiB(), peakKiB(),
                 texturesHeld().c_str());
    std::fflush(out);
}

#ifdef BOXING_BENCH_WINDOW
// On a screen, the time passes in real time, at 60 frames a second as in the game: the
// worker reads ahead for the next screen meanwhile (the poster stands for 3 s).
constexpr engine::Ms waitStep = 16;
#else
constexpr engine::Ms waitStep = frameStep;
#endif

// Time passes frame by frame on the current screen.
void wait(GameRig& rig, engine::Ms time, const std::function<void()>& frame)
{
    for (engine::Ms waited = 0; waited < time; waited += waitStep) {
        rig.engine().advance(waitStep);
        frame();
#ifdef BOXING_BENCH_WINDOW
        std::this_thread::sleep_for(std::chrono::milliseconds(waitStep));
#endif
    }
}

struct RunMemory {
    long firstMenuKiB = 0;
    long lastMenuKiB = 0;
    int failures = 0;
};

RunMemory playRun(GameRig& rig, const std::vector<int>& bouts, const std::function<void()>& frame, FILE* out)
{
    RunMemory memory;
    frame();
    wait(rig, 500, frame);
    report("launched, main menu", out);
    memory.firstMenuKiB = currentKiB();
    int& failures = memory.failures;
    for (int bout : bouts) {
        GameState& s = rig.state();
        s.champSelection = std::string(Championship::ofBout(bout).stored());
        s.levelSelect = bout;
        rig.visit("levelselect");
        wait(rig, 500, frame);
        rig.visit("poster");
        wait(rig, 3000, frame);  // the poster hands over to the match by itself
        if (rig.scene() != "game") rig.enterBout(bout);
        if (rig.shown("newMoveOK")) rig.tap("newMoveOK");
        const GameRig::BoutRun run = rig.playToResult(frameStep, 3600000, frame);
        const bool ended = run.outcome == GameRig::Outcome::Won || run.outcome == GameRig::Outcome::Lost;
        failures += ended ? 0 : 1;
        wait(rig, 1000, frame);
        rig.confirmResult();
        wait(rig, 500, frame);
        const std::string line = "bout " + std::to_string(bout) + " " + outcomeName(run.outcome) + " in " +
                                 std::to_string(run.rounds) + " rounds, " + std::to_string(run.moves) + " moves";
        report(line.c_str(), out);
    }
    rig.visit("stats");
    wait(rig, 500, frame);
    rig.visit("gui");
    wait(rig, 500, frame);
    report("statistics seen, back on the menu", out);
    memory.lastMenuKiB = currentKiB();
    return memory;
}

#ifdef BOXING_BENCH_WINDOW
extern "C" char** environ;

// The peak resident memory of the bare SDL program, run to its end; 0 when it failed.
long barePeakKiB()
{
    char* argv[] = {const_cast<char*>(BOXING_BARE_WINDOW_BINARY), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0) return 0;
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child) return 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : 0;
}
#endif

}  // namespace
}  // namespace boxing::bench

int main(int argc, char** argv)
try {
    using namespace boxing::bench;
    std::vector<int> bouts;
    for (int i = 1; i < argc; ++i) bouts.push_back(std::atoi(argv[i]));
#ifdef BOXING_BENCH_WINDOW
    if (bouts.empty()) bouts = {1, 2, 3, 4, 5, 6, 7, 8, 21, 22, 23, 41, 42};
    const long bareKiB = barePeakKiB();
#else
    if (bouts.empty()) bouts = {1, 21, 41};
#endif

    // The game's own log goes to standard output; the report goes to standard error.
    FILE* out = stderr;
    ScratchFolder documents = documentsFolder("memory");
#ifdef BOXING_BENCH_WINDOW
    // 640 x 960: the "@2x" images, as on a phone, opened as the game opens its window.
    engine::sdl::SdlPlatform platform(boxing::testkit::WindowGame::mainWindow(documents.path(), assets()));
    const char* backend = "window";
    texturesHeld = [&platform] {
        return ", textures " + std::to_string(platform.textures().textureCount()) + " (" +
               std::to_string(platform.textures().textureBytes() / 1024) + " KiB), texts " + std::to_string(platform.sdlRenderer().cachedTextCount());
    };
#else
    engine::headless::HeadlessOptions options;
    options.assetDir = assets();
    options.documentsDir = documents.path();
    engine::headless::HeadlessPlatform platform(options);
    const char* backend = "headless";
#endif
    engine::Engine engine(platform, std::make_unique<engine::SeededRandom>(1));
    GameRig rig(engine);
#ifdef BOXING_BENCH_WINDOW
    long peakSeenKiB = 0;
    long onScreenAtPeakKiB = 0;
    long heldAtPeakKiB = 0;
    long mostOnScreenKiB = 0;
    auto frame = [&] {
        if (engine.renderIfChanged()) {
            platform.present();
        } else {
            platform.keepFrame();
        }
        const long onScreenKiB =
            static_cast<long>((platform.textures().bytesInUse() + platform.sdlRenderer().textBytesDrawn()) / 1024);
        mostOnScreenKiB = std::max(mostOnScreenKiB, onScreenKiB);
        // The peak rose during this frame or the turns before it: what was on screen then.
        if (const long now = peakKiB(); now > peakSeenKiB) {
            peakSeenKiB = now;
            onScreenAtPeakKiB = onScreenKiB;
            heldAtPeakKiB = static_cast<long>(platform.textures().textureBytes() / 1024);
        }
        platform.workBetweenFrames(true);
    };
#else
    auto frame = [&] { engine.render(); };
#endif
    std::fprintf(out, "peak memory, %s backend\n", backend);
    const RunMemory memory = playRun(rig, bouts, frame, out);
    std::fprintf(out, "PEAK_RSS_KIB %ld\n", peakKiB());
    std::fprintf(out, "FIRST_MENU_RSS_KIB %ld\n", memory.firstMenuKiB);
    std::fprintf(out, "LAST_MENU_RSS_KIB %ld\n", memory.lastMenuKiB);
#ifdef BOXING_BENCH_WINDOW
    std::fprintf(out, "BARE_PEAK_RSS_KIB %ld\n", bareKiB);
    std::fprintf(out, "ON_SCREEN_AT_PEAK_KIB %ld\n", onScreenAtPeakKiB);
    std::fprintf(out, "TEXTURES_HELD_AT_PEAK_KIB %ld\n", heldAtPeakKiB);
    std::fprintf(out, "MOST_ON_SCREEN_KIB %ld\n", mostOnScreenKiB);
    std::fprintf(out, "FLOOR_KIB %ld\n", bareKiB + mostOnScreenKiB);
#endif
    return memory.failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "peak memory: %s\n", error.what());
    return 1;
}
