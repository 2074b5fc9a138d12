#pragma once
// One player's device for the soak: a documents folder that outlives launches, and the game
// launched on it over the headless backend. Quitting the app (the quit dialog's OK) is
// answered by launching it again on the same saves, as a player would.

#include <filesystem>

#include "engine/Engine.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "game/GameState.h"
#include "support/HeadlessGame.h"

namespace boxing::soak {

struct Device {
    int windowWidth = 320;  // device pixels
    int windowHeight = 480;
    double imageScale = 1;  // 2: the "@2x" images are chosen
};

class SoakSession {
public:
    SoakSession(std::filesystem::path documents, std::filesystem::path assets, Device device, unsigned gameSeed);
    SoakSession(const SoakSession&) = delete;
    SoakSession& operator=(const SoakSession&) = delete;

    // Closes the running app and starts it again on the same documents folder.
    void relaunch() { game_.relaunch(); }
    int launches() const { return game_.launches(); }

    engine::headless::Driver& driver() { return game_.driver(); }
    engine::Engine& engine() { return game_.engine(); }
    App& app() { return game_.app(); }
    GameState& state() { return game_.state(); }
    const std::filesystem::path& documents() const { return documents_; }

private:
    std::filesystem::path documents_;
    testkit::HeadlessGame game_;
};

}  // namespace boxing::soak
