#pragma once
// Where the asset files' bytes come from. On the desktop every file is on the disk from the
// start. In the browser they are fetched while the player is on the menus, the files the next
// screens name first (sdl/web/AssetArrival.cpp): a file is read ahead only once it has
// arrived, and one the game needs before that is fetched there and then.

#include <filesystem>
#include <vector>

namespace engine::sdl {

// These files are wanted next, in this order; the others follow.
void askForAssets(const std::vector<std::filesystem::path>& files);
// Whether the file's bytes are here, to be read without waiting.
bool assetArrived(const std::filesystem::path& file);
// Makes sure the file's bytes are here before it is read, waiting for them if need be.
void bringAssetHere(const std::filesystem::path& file);

}  // namespace engine::sdl
