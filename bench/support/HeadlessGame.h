#pragma once
// The game launched on the headless backend with seeded random numbers and a documents
// folder of its own (see ScratchFolder), for the benchmarks that need no window.

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "support/GameRig.h"
#include "support/Documents.h"

namespace boxing::bench {

// The asset folder: $BOXING_ASSETS, else the build's own assets.
std::filesystem::path assetFolder();

class HeadlessGame {
public:
    explicit HeadlessGame(unsigned seed = 1);

    engine::Engine& engine() { return engine_; }
    engine::headless::HeadlessPlatform& platform() { return platform_; }
    GameRig& rig() { return rig_; }
    const std::filesystem::path& documents() const { return documents_.path(); }
    // Drops what the backend recorded for tests (files loaded, audio calls), which would
    // otherwise grow with every bout and cost the run its reallocations.
    void forgetRecordings();

private:
    ScratchFolder documents_;
    engine::headless::HeadlessPlatform platform_;
    engine::Engine engine_;
    GameRig rig_;
};

}  // namespace boxing::bench
