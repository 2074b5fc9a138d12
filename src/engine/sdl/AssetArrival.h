#pragma once
// Where the asset files' bytes come from. On the desktop every file is on the disk from the
// start. In the browser they are fetched while the player is on the menus, the files the next
// screens name first (sdl/web/AssetArrival.cpp): a file is read only once it has arrived;
// nothing ever waits for one (a screen waits for its images in the engine, an image or a
// sound loaded early comes into use when its file is here).

#include <filesystem>
#include <vector>

namespace engine::sdl {

// These files are wanted next, in this order; the others follow.
void askForAssets(const std::vector<std::filesystem::path>& files);
// Whether the file's bytes are here, to be read without waiting.
bool assetArrived(const std::filesystem::path& file);
// This file is needed now: it is fetched before every other, without waiting for it.
void askForAssetSoon(const std::filesystem::path& file);
// Fetching fails just now (the page says so and tries again); never on the desktop.
bool assetFetchingFails();
// The files come while the game runs (the browser): a screen waits until its pictures are
// textures, made a few a frame, so that entering it costs no frame more than a few of them.
bool assetsArriveLate();

}  // namespace engine::sdl
