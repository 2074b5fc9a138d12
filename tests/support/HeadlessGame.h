#pragma once
// The game launched on the headless backend: the test driver (virtual clock, recorded
// draws, audio, dialogs and saves) with the app on it (a GameRig), on the main menu unless
// the launch is left to the caller. Every suite that plays the game headless, the game's
// headless twin and the benchmarks start the game through it.
//
//   HeadlessGame game;                   // 320 x 480, the build's assets, on the main menu
//   game.enterBout(7);                   // the match of bout 7, as the poster starts it
//   game.driver().tap("attackButton");
//   game.advance(100);
//   game.relaunch();                     // quit, and start again (same saves if documents given)

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "game/GameState.h"
#include "support/GameRig.h"

namespace boxing::testkit {

// The asset folder: $BOXING_ASSETS when set, else the build's own assets.
std::filesystem::path assetFolder();

class HeadlessGame {
public:
    // The random source of launch number `launch` (1, 2, ...).
    using RandomFor = std::function<std::unique_ptr<engine::RandomSource>(int launch)>;

    struct Options {
        std::filesystem::path assets = assetFolder();
        std::filesystem::path documents;  // empty: the backend's own (see HeadlessOptions)
        int windowWidth = 320;            // device pixels; 320 by 480 shows the content area exactly
        int windowHeight = 480;
        double imageScale = 1;            // 2: the "@2x" images are chosen
        RandomFor random;                 // empty: the engine's own source
        GameRig::Start start = GameRig::Start::Now;
        // False for long runs (the benchmarks): the log keeps no lines and the saved files'
        // names are not listed, so nothing grows with the run.
        bool keepRecords = true;
    };

    HeadlessGame() : HeadlessGame(Options{}) {}
    explicit HeadlessGame(Options options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Closes the running app and starts it again (on the same documents folder when one was
    // given), with the random source of the next launch.
    void relaunch();
    int launches() const { return launches_; }

    engine::headless::Driver& driver() { return *driver_; }
    engine::headless::HeadlessPlatform& platform() { return driver_->platform(); }
    engine::Engine& engine() { return driver_->engine(); }
    GameRig& rig() { return *rig_; }
    App& app() { return rig_->app(); }
    GameState& state() { return rig_->state(); }
    std::string scene() const { return rig_->scene(); }

    void advance(engine::Ms ms) { driver_->advance(ms); }
    // Goes to a screen as the menus do, and lets it settle.
    void visit(const std::string& sceneName) { rig_->visit(sceneName); }
    // See GameRig::enterBout.
    bool enterBout(int bout, bool dismissNotices = true) { return rig_->enterBout(bout, dismissNotices); }
    // The match on screen, or null.
    Match* match() { return rig_->match(); }
    // What the named text on screen reads; "<no text NAME>" when there is no such text.
    std::string text(const std::string& name);

    // Drops what the backend recorded (files loaded, audio calls, saved files' names).
    void forgetRecordings();

private:
    void launch();

    Options options_;
    int launches_ = 0;
    std::unique_ptr<engine::headless::Driver> driver_;
    std::unique_ptr<GameRig> rig_;
};

// A scripted random source for a HeadlessGame; `keep` is pointed at it (the engine owns it).
HeadlessGame::RandomFor scriptedRandom(engine::ScriptedRandom::WhenEmpty policy,
                                       engine::ScriptedRandom** keep = nullptr);
// Seeded random numbers, the same on every run: launch k is seeded with seed(k).
HeadlessGame::RandomFor seededRandom(std::function<unsigned(int launch)> seed);

}  // namespace boxing::testkit
