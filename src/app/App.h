#pragma once
// The app: owns the shared state, the saved progress store and the statistics, and runs
// start-up once per launch. After start-up only the back-key handler and the quit dialog
// it opens run again, on every screen, for the app's whole life.

#include <optional>

#include "config.h"
#include "engine/Alerts.h"
#include "engine/Audio.h"
#include "engine/Keys.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "progress/ProgressStore.h"
#include "progress/Statistics.h"

namespace engine {
class Engine;
}

namespace boxing {

inline constexpr const char* musicFile = "boxingmusic.mp3";
inline constexpr int musicChannel = 2;

class App {
public:
    // Registers the screens (menus and match) with the engine's scene manager; nothing
    // runs until startUp().
    explicit App(engine::Engine& engine);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The start-up sequence, in order: ad settings; ad service set up with the banner's
    // ad unit; banner at x 0, y 100000; interstitial; screen height and width logged;
    // idle timer off; back-key handler installed; settings record and statistics tables
    // loaded or created; status bar hidden; empty scene options; completion table loaded
    // or created; progress totals logged; the music streamed on its channel, looping for
    // ever (paused at once when music is off); then the main menu "gui", with no options.
    void startUp();

    // The app-wide key handler: releasing back opens the quit dialog (one at a time) and
    // is handled; anything else is not handled.
    bool onKeyEvent(const engine::KeyEvent& event);

    GameState& state() { return state_; }
    GameContext& context() { return context_; }
    ProgressStore& store() { return store_; }
    Statistics& stats() { return stats_; }
    const AdSettings& adSettings() const { return adSettings_; }

private:
    void startMusic();
    void openQuitDialog();

    engine::Engine& engine_;
    GameState state_;
    ProgressStore store_;
    Statistics stats_;
    GameContext context_;
    AdSettings adSettings_;
    engine::SoundId music_ = -1;
    std::optional<engine::AlertId> quitDialog_;
};

}  // namespace boxing
