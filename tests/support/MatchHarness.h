#pragma once
// A launched game on the headless backend, ready to play one bout of the match screen
// "game" under the virtual clock with scripted random numbers.
//
//   MatchHarness h;                 // the app started, on the main menu
//   h.enter(7);                     // the match of bout 7, as the poster would start it
//   h.waitForPlayerTurn();          // 2700 ms: the round banner has gone
//   h.attack(4, "head", 1);         // attack button, row button 4, head; the roll is 1
//   h.text("enemyHealthText");      // what the player reads
//
// Rolls not pushed come from the low end of each range; a range whose low and high are
// equal takes nothing from the queue. Hints and new-move notices are dismissed on entry
// unless the settings say otherwise.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "game/GameState.h"
#include "support/HeadlessGame.h"

namespace boxing {
struct Match;
struct MatchData;
}  // namespace boxing

namespace boxing::testing {

class MatchHarness {
public:
    struct Settings {
        bool soundOn = true;
        bool musicOn = true;
        int windowWidth = 320;  // device pixels; 320 by 480 shows the content area exactly
        int windowHeight = 480;
        bool dismissNotices = true;
    };

    MatchHarness();
    explicit MatchHarness(Settings settings);
    MatchHarness(const MatchHarness&) = delete;
    MatchHarness& operator=(const MatchHarness&) = delete;

    // Goes to the match screen for bout `bout` (its championship chosen from the bout
    // number), as the poster does, and notes the time of entry. False when no match was
    // built (a refused bout number).
    bool enter(int bout);

    testkit::HeadlessGame& game() { return game_; }
    engine::headless::Driver& driver() { return game_.driver(); }
    engine::Engine& engine() { return game_.engine(); }
    App& app() { return game_.app(); }
    GameState& state() { return game_.state(); }
    engine::ScriptedRandom& random() { return *random_; }
    std::string scene() { return engine().scenes().currentName(); }

    // The match of the current visit (null when none) and its shared state.
    Match* match();
    MatchData& data();

    // Time: the clock, the time since the last entry, and moving it on.
    engine::Ms now() { return engine().now(); }
    engine::Ms sinceEntry() { return now() - enteredAt_; }
    void advance(engine::Ms ms) { game_.advance(ms); }
    // Advances to `ms` after the last entry (nothing when that time has passed).
    void advanceToSinceEntry(engine::Ms ms);
    // Advances in steps of 100 ms until the action buttons respond; false after `limit`.
    bool waitForPlayerTurn(engine::Ms limit = 40000);
    // Advances in steps of 100 ms until one of the result texts or buttons shows.
    bool waitForResult(engine::Ms limit = 40000);

    // What the player sees and touches, by object name.
    bool shown(const std::string& name) { return driver().isShown(name); }
    bool tap(const std::string& name) { return driver().tap(name); }
    std::string text(const std::string& name);
    int number(const std::string& textName);  // a status number as an int (-1: no such text)
    // Names of the shown objects among base1 .. base6 ("playerRowButtons" gives those rows
    // whose button shows), as row numbers.
    std::vector<int> shownRows(const std::string& base);

    // The player's moves through the controls. A roll given is queued for the move's
    // random number (the damage of an attack, the reduction of a defend); give one only
    // for a row whose range is not a single value.
    void attack(int row, std::string_view target, std::optional<int> roll = std::nullopt);
    void defend(int row, int slot, std::optional<int> roll = std::nullopt);
    void special(int row);

    // Sounds played since launch, by file ("punch.mp3"), with their times.
    std::vector<engine::Ms> playsOf(const std::string& file);
    bool logged(const std::string& fragment) { return engine().log().contains(fragment); }

private:
    static testkit::HeadlessGame::Options options(const Settings& settings, engine::ScriptedRandom** random);

    Settings settings_;
    engine::ScriptedRandom* random_ = nullptr;  // owned by the engine
    testkit::HeadlessGame game_;
    engine::Ms enteredAt_ = 0;
};

}  // namespace boxing::testing
