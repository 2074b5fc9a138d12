/*
 * Ties the game's state, saved progress and statistics to the engine and brings the game up to its
 * main menu. Construction only registers the screens; startUp() then loads settings and progress
 * before the music and the first scene that depend on them. Later the back key leads to a quit
 * dialog, whose pending id keeps a second one from opening.
 */
#include "app/App.h"

#include <string>

#include "engine/Engine.h"
#include "match/MatchRegistry.h"
#include "screens/ScreenRegistry.h"

namespace boxing {

// state_ must be declared before store_, and both before stats_, since each is handed to the next.
App::App(engine::Engine& engine)
    : engine_(engine),
      store_(state_, engine.storage(), engine.log()),
      stats_(state_, store_, engine.log()),
      context_{engine, state_, store_, stats_}
{
    registerMenuScreens(engine_.scenes(), context_);
    registerMatchScreen(engine_.scenes(), context_);
}

App::~App()
{
    // The key handler and the quit dialog's answer both point at this app.
    engine_.setKeyHandler(nullptr);
    if (quitDialog_) {
        // The id is copied and the member cleared first, so the id stays good even if cancelling
        // runs the dialog's answer, which clears quitDialog_ as well.
        const auto id = *quitDialog_;
        quitDialog_.reset();
        engine_.alerts().cancel(id);
    }
}

void App::startUp()
{
    engine::Platform& platform = engine_.platform();
    engine::Logger& log = engine_.log();

    adSettings_ = loadAdSettings(adSettingsFiles(platform.documentsDir(), platform.assetDir()), log);
    engine_.ads().init(adSettings_.adProvider, adSettings_.bannerAppID, [](const std::string&) {});
    // Far below the foot of the content area; the banner is that of the ad unit given above.
    engine_.ads().showBanner(0, 100000);
    engine_.ads().showInterstitial(adSettings_.interstitialAppID);

    log.line("Screen height: " + std::to_string(platform.windowPixelHeight()));
    log.line("Screen width: " + std::to_string(platform.windowPixelWidth()));

    platform.setIdleTimer(false);
    engine_.setKeyHandler([this](const engine::KeyEvent& event) { return onKeyEvent(event); });

    // Has to precede startMusic(), which reads musicOn from the loaded settings.
    store_.loadStartupFiles();
    platform.hideStatusBar();
    state_.options = engine::SceneOptions{};
    store_.loadLevelTable();
    stats_.showLotsOfStats();

    startMusic();

    engine_.scenes().gotoScene("gui");
    engine_.settle();
}

void App::startMusic()
{
    engine::AudioOutput& audio = engine_.audio();
    music_ = audio.loadStream(musicFile);
    // A negative id means the stream did not open; start-up carries on to the menu.
    if (music_ < 0) {
        engine_.log().warn(std::string("Music \"") + musicFile + "\" could not be opened; going on without music");
        return;
    }
    audio.play(music_, musicChannel, -1);
    // Playing comes before pausing, so with music off the stream already sits on its channel.
    if (!state_.globalVars.musicOn) audio.pauseAll();
}

bool App::onKeyEvent(const engine::KeyEvent& event)
{
    // Only the release counts; the press of the same key is reported as not handled.
    if (event.keyName != "back" || event.phase != engine::KeyPhase::Up) return false;
    // With a dialog already open, back is still handled but opens nothing.
    if (!quitDialog_) openQuitDialog();
    return true;
}

void App::openQuitDialog()
{
    engine::AlertRequest request;
    request.title = "Quit";
    request.message = "Do you want to quit?";
    request.buttons = {"Cancel", "OK"};
    request.onComplete = [this](engine::AlertOutcome outcome) {
        quitDialog_.reset();
        // Button indexes count from 1: "Cancel" is 1, "OK" is 2. Any other outcome just clears the
        // id, so back can ask again.
        if (outcome.clicked && outcome.index == 2) {
            // Everything saved is on the disk before the game goes.
            engine_.storage().flush();
            engine_.platform().requestQuit();
        }
    };
    quitDialog_ = engine_.alerts().show(std::move(request));
}

}  // namespace boxing
