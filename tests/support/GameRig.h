#pragma once
// The app on an engine of any backend, played the way a player plays it: by touching the
// named objects on screen and letting time pass. The suites (through HeadlessGame), the
// benchmarks, the memory run and the save player share it.
//
//   GameRig rig(engine);          // the app started, on the main menu
//   rig.enterBout(21);            // the match of bout 21, as the poster starts it
//   auto run = rig.playToResult(100);
//   rig.confirmResult();          // OK after a win, No after a loss: back to the main menu

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "app/App.h"
#include "game/GameState.h"
#include "support/ObjectLookup.h"

namespace boxing {
struct Match;
}

namespace boxing::testkit {

class GameRig {
public:
    enum class Start {
        Now,    // the app's start-up runs at once, and the engine settles: on the main menu
        Later,  // the app is made; the caller runs startUp() (after changing what it starts on)
    };
    explicit GameRig(engine::Engine& engine, Start start = Start::Now);
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    engine::Engine& engine() { return engine_; }
    App& app() { return *app_; }
    GameState& state() { return app_->state(); }
    std::string scene() const { return engine_.scenes().currentName(); }
    // The app's start-up, then the engine settled.
    void startUp();

    // Objects of the current scene and the alert overlay, by name (see ObjectLookup).
    std::shared_ptr<engine::DisplayObject> find(const std::string& name);
    bool shown(const std::string& name);
    // A whole touch at the object's centre; false when there is no such object.
    bool tap(const std::string& name);

    // Goes to a screen as the menus do.
    void visit(const std::string& sceneName);
    // The match screen for a bout (its championship chosen from the bout number), as the
    // poster starts it; a new-move notice dismissed unless told otherwise. False when no
    // match was built (a refused bout number).
    bool enterBout(int bout, bool dismissNotices = true);
    // The match on screen, or null.
    Match* match();

    // One move of the player's turn: the first affordable attack to the head, else the
    // first affordable defend against the first slot, else the first special. False when
    // no move could be made.
    bool playOneMove();

    enum class Outcome { Won, Lost, Stuck, TimedOut };
    struct BoutRun {
        Outcome outcome = Outcome::TimedOut;
        engine::Ms gameTime = 0;  // from entry to the result on screen
        int moves = 0;
        int rounds = 0;
    };
    // Plays the bout on screen to its result: moves during the player's turn, otherwise
    // `step` ms of time; `afterStep` runs after each advance (a frame, for a window).
    BoutRun playToResult(engine::Ms step, engine::Ms limit = 3600000,
                         const std::function<void()>& afterStep = {});
    // Confirms the result on screen (OK after a win, No after a loss).
    void confirmResult();

private:
    bool pickFirstShownRow(const std::string& base, int& row);

    engine::Engine& engine_;
    std::unique_ptr<App> app_;
    ObjectLookup objects_;
};

const char* outcomeName(GameRig::Outcome outcome);

}  // namespace boxing::testkit
