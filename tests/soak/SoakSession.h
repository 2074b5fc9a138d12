#pragma once
// One player's device for the soak: a documents folder that outlives launches, and the game
// launched on it over the headless backend. Quitting the app (the quit dialog's OK) is
// answered by launching it again on the same saves, as a player would.

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "game/GameState.h"

namespace boxing::soak {

struct Device {
    int windowWidth = 320;  // device pixels
    int windowHeight = 480;
    double imageScale = 1;  // 2: the "@2x" images are chosen
};

class SoakSession {
public:
    SoakSession(std::filesystem::path documents, std::filesystem::path assets, Device device, unsigned gameSeed);
    ~SoakSession();
    SoakSession(const SoakSession&) = delete;
    SoakSession& operator=(const SoakSession&) = delete;

    // Closes the running app and starts it again on the same documents folder.
    void relaunch();
    int launches() const { return launches_; }

    engine::headless::Driver& driver() { return *driver_; }
    engine::Engine& engine() { return driver_->engine(); }
    App& app() { return *app_; }
    GameState& state() { return app_->state(); }
    const std::filesystem::path& documents() const { return documents_; }

private:
    void launch();

    std::filesystem::path documents_;
    std::filesystem::path assets_;
    Device device_;
    unsigned gameSeed_;
    int launches_ = 0;
    std::unique_ptr<engine::headless::Driver> driver_;
    std::unique_ptr<App> app_;
};

}  // namespace boxing::soak
