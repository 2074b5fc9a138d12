#pragma once
// The game launched headless for the benchmarks that need no window: the test kit's
// HeadlessGame with seeded random numbers, nothing recorded that would grow with the run,
// and a documents folder of its own (see documentsFolder).

#include <filesystem>

#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "support/Documents.h"
#include "support/GameRig.h"
#include "support/HeadlessGame.h"

namespace boxing::bench {

using testkit::assetFolder;
using testkit::GameRig;
using testkit::outcomeName;

class BenchGame {
public:
    explicit BenchGame(unsigned seed = 1);

    engine::Engine& engine() { return game_.engine(); }
    engine::headless::HeadlessPlatform& platform() { return game_.platform(); }
    GameRig& rig() { return game_.rig(); }
    const std::filesystem::path& documents() const { return documents_.path(); }
    // Drops what the backend recorded for tests (files loaded, audio calls), which would
    // otherwise grow with every bout and cost the run its reallocations.
    void forgetRecordings() { game_.forgetRecordings(); }

private:
    ScratchFolder documents_;
    testkit::HeadlessGame game_;
};

}  // namespace boxing::bench
