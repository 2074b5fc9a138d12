#pragma once
// One launch of the app over a headless engine, with a documents folder and an asset
// folder that outlive the launch, so a test can start the app again on the same saves.
// The screens are stand-ins that record when they were made.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "support/HeadlessGame.h"
#include "support/ScratchFolder.h"

namespace boxing::testing {

using testkit::ScratchFolder;

// A screen that only tells the test it was made, and with which options.
class StandInScene : public engine::Scene {
public:
    StandInScene(engine::Engine& engine, std::function<void(const engine::SceneEvent&)> onCreate)
        : engine::Scene(engine), onCreate_(std::move(onCreate))
    {
    }
    void create(const engine::SceneEvent& event) override
    {
        if (onCreate_) onCreate_(event);
    }

private:
    std::function<void(const engine::SceneEvent&)> onCreate_;
};

// The app made, not yet started (the test runs app.startUp()), with stand-ins for the
// screens it starts on.
struct Launch {
    Launch(const std::filesystem::path& documents, const std::filesystem::path& assets, int windowWidth = 640,
           int windowHeight = 960)
        : game(optionsFor(documents, assets, windowWidth, windowHeight)),
          driver(game.driver()),
          app(game.app())
    {
        driver.engine().log().clear();
        for (const char* name : {"gui", "levelselect"}) {
            const std::string sceneName = name;
            driver.engine().scenes().registerScene(sceneName, [this, sceneName] {
                return std::make_unique<StandInScene>(driver.engine(), [this, sceneName](const engine::SceneEvent& e) {
                    entered.push_back(sceneName);
                    enteredWithOptions.push_back(e.options.has_value());
                    if (onSceneCreate) onSceneCreate(sceneName);
                });
            });
        }
    }

    static testkit::HeadlessGame::Options optionsFor(const std::filesystem::path& documents,
                                                     const std::filesystem::path& assets, int width, int height)
    {
        testkit::HeadlessGame::Options options;
        options.documents = documents;
        options.assets = assets;
        options.windowWidth = width;
        options.windowHeight = height;
        options.start = testkit::GameRig::Start::Later;
        return options;
    }

    testkit::HeadlessGame game;
    engine::headless::Driver& driver;
    App& app;
    std::vector<std::string> entered;
    std::vector<bool> enteredWithOptions;
    std::function<void(const std::string&)> onSceneCreate;
};

class StartupTest : public ::testing::Test {
protected:
    StartupTest()
    {
        std::ofstream(assets.path() / "boxingmusic.mp3") << "music";
    }

    // Every call uses the same two folders, so a second launch finds what the first one saved.
    std::unique_ptr<Launch> launch()
    {
        auto run = std::make_unique<Launch>(documents.path(), assets.path());
        return run;
    }
    void writeSaved(const std::string& file, const nlohmann::json& value)
    {
        std::ofstream(documents.path() / file) << value.dump();
    }

    ScratchFolder documents{"startup"};
    ScratchFolder assets{"startup"};
};

}  // namespace boxing::testing
