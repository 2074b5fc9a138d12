#pragma once
// The game in a real desktop window, as main() opens it: the app started on the main menu
// with seeded random numbers, and the size the window really has taken in. The window
// benchmarks play it with its GameRig.

#include <filesystem>

#include "app/App.h"
#include "game/GameState.h"
#include "support/GameRig.h"
#include "support/HeadlessGame.h"
#include "support/window/DesktopWindow.h"

namespace boxing::testkit {

class WindowGame {
public:
    // main()'s window: 320 x 480 points at scale 2 (640 x 960 pixels, the "@2x" images),
    // opened at that size, the main menu's images read while it opens.
    static engine::sdl::SdlOptions mainWindow(const std::filesystem::path& documents,
                                              const std::filesystem::path& assets = assetFolder());

    explicit WindowGame(const engine::sdl::SdlOptions& options, unsigned seed = 1);

    DesktopWindow& window() { return window_; }
    engine::sdl::SdlPlatform& platform() { return window_.platform(); }
    engine::Engine& engine() { return window_.engine(); }
    GameRig& rig() { return rig_; }
    GameState& state() { return rig_.state(); }
    // See DesktopWindow::frame.
    void frame(engine::Ms step) { window_.frame(step); }

private:
    DesktopWindow window_;
    GameRig rig_;
};

}  // namespace boxing::testkit
