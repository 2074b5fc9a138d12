/*
 * Puts a GameRig on the engine of a DesktopWindow, and supplies window options whose first images
 * are the main menu's.
 */
#include "support/window/WindowGame.h"

#include "game/ImageNames.h"

namespace boxing::testkit {

engine::sdl::SdlOptions WindowGame::mainWindow(const std::filesystem::path& documents,
                                               const std::filesystem::path& assets)
{
    engine::sdl::SdlOptions options;
    options.sizeGiven = true;
    options.assetDir = assets;
    options.documentsDir = documents;
    options.firstImages = mainMenuImages();
    return options;
}

// window_ must stay declared before rig_, which is built on its engine.
WindowGame::WindowGame(const engine::sdl::SdlOptions& options, unsigned seed)
    : window_(options, std::make_unique<engine::SeededRandom>(seed)), rig_(window_.engine())
{
    window_.refreshSize();
}

}  // namespace boxing::testkit
