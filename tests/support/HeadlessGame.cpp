/*
 * Owns the headless driver and the rig on top of it, and builds both in launch(), which the
 * constructor and relaunch() share. The stored options give each launch the same folders and
 * window, while the launch count selects its random source.
 */
#include "support/HeadlessGame.h"

#include <cstdlib>

#include "engine/Display.h"

namespace boxing::testkit {

std::filesystem::path assetFolder()
{
    // Read on each call, so a change to the variable affects only Options made afterwards.
    if (const char* override = std::getenv("BOXING_ASSETS")) return override;
    return BOXING_ASSET_DIR;
}

HeadlessGame::HeadlessGame(Options options) : options_(std::move(options)) { launch(); }

HeadlessGame::~HeadlessGame()
{
    // The app points into the engine: it goes first.
    rig_.reset();
    driver_.reset();
}

void HeadlessGame::relaunch()
{
    // launch() replaces the driver before the rig, so without these resets the old app would
    // briefly outlive its engine.
    rig_.reset();
    driver_.reset();
    launch();
}

void HeadlessGame::launch()
{
    engine::headless::HeadlessOptions backend;
    backend.assetDir = options_.assets;
    backend.documentsDir = options_.documents;
    backend.windowWidth = options_.windowWidth;
    backend.windowHeight = options_.windowHeight;
    backend.imageScale = options_.imageScale;
    ++launches_;
    driver_ = std::make_unique<engine::headless::Driver>(backend, options_.random ? options_.random(launches_) : nullptr);
    // Done before the rig exists, since with Start::Now its constructor already runs the start-up.
    if (!options_.keepRecords) {
        driver_->engine().log().keepLines(false);
        driver_->engine().storage().setWriteObserver({});
    }
    rig_ = std::make_unique<GameRig>(driver_->engine(), options_.start);
}

std::string HeadlessGame::text(const std::string& name)
{
    const auto shown = driver_->findAs<engine::Text>(name);
    return shown ? shown->text() : "<no text " + name + ">";
}

void HeadlessGame::forgetRecordings()
{
    platform().clearLoadedFiles();
    platform().clearAudioCalls();
    driver_->clearWrites();
}

HeadlessGame::RandomFor scriptedRandom(engine::ScriptedRandom::WhenEmpty policy, engine::ScriptedRandom** keep)
{
    return [policy, keep](int) -> std::unique_ptr<engine::RandomSource> {
        auto random = std::make_unique<engine::ScriptedRandom>(policy);
        // Rewritten at each launch: the pointer from an earlier launch is dead after relaunch(),
        // and `keep` itself must stay valid as long as launches can happen.
        if (keep != nullptr) *keep = random.get();
        return random;
    };
}

HeadlessGame::RandomFor seededRandom(std::function<unsigned(int launch)> seed)
{
    return [seed = std::move(seed)](int launch) -> std::unique_ptr<engine::RandomSource> {
        return std::make_unique<engine::SeededRandom>(seed(launch));
    };
}

}  // namespace boxing::testkit
