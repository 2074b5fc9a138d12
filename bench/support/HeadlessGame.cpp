/*
 * Launches the game without a window by chaining a documents folder, a platform, an engine and a
 * rig, each built from the one before.
 */
#include "support/HeadlessGame.h"

#include <cstdlib>

#include "engine/Random.h"

namespace boxing::bench {

namespace {

engine::headless::HeadlessOptions optionsFor(const std::filesystem::path& documents)
{
    engine::headless::HeadlessOptions options;
    options.assetDir = assetFolder();
    options.documentsDir = documents;
    return options;
}

}  // namespace

std::filesystem::path assetFolder()
{
    if (const char* override = std::getenv("BOXING_ASSETS")) return override;
    return BOXING_ASSET_DIR;
}

// The initialisers follow the declaration order in the class, which must stay: the platform needs
// the folder's path, the engine the platform, the rig the engine. Destruction runs backwards, so
// the folder goes last.
HeadlessGame::HeadlessGame(unsigned seed)
    : documents_(documentsFolder("documents")),
      platform_(optionsFor(documents_.path())),
      engine_(platform_, std::make_unique<engine::SeededRandom>(seed)),
      rig_(engine_)
{
}

void HeadlessGame::forgetRecordings()
{
    platform_.clearLoadedFiles();
    platform_.clearAudioCalls();
}

}  // namespace boxing::bench
