// On the desktop every asset file is on the disk already.

#include "engine/sdl/AssetArrival.h"

namespace engine::sdl {

void askForAssets(const std::vector<std::filesystem::path>&) {}
bool assetArrived(const std::filesystem::path&) { return true; }
void askForAssetSoon(const std::filesystem::path&) {}
bool assetFetchingFails() { return false; }
bool assetsArriveLate() { return false; }

}  // namespace engine::sdl
