#pragma once
// Which file an image is read from, and reading it into a surface ready for a texture.
// Both are safe on any thread: the decode worker and the game thread share them.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// The file an image name stands for at an image scale, and its pixels per content unit.
struct ImageFile {
    std::filesystem::path path;
    double scale = 1;
};

// The high-resolution variant (name + suffix, twice the pixels) when the image scale
// reaches suffixScale and that file exists; else the file itself.
ImageFile chooseImageFile(const std::filesystem::path& assetDir, const std::string& file, double imageScale,
                          const std::string& suffix, double suffixScale);

// Image names with the files chosen for them, each file once, in the order given.
struct ChosenImage {
    std::string name;
    ImageFile file;
};
std::vector<ChosenImage> chooseImageFiles(const std::filesystem::path& assetDir, const std::vector<std::string>& files,
                                          double imageScale, const std::string& suffix, double suffixScale);

// Decodes the file with the platform's decoder (ImageDecoder.cpp): on the desktop PNG files
// through libspng, where a file cut short gives the rows before the cut, and everything else
// through SDL_image; in the browser the pixels the page decoded off the main thread, null
// while they are not there. Pixels come in the 32-bit layout a texture of them is made in,
// so that making the texture copies them as they are. Null on failure (SDL_GetError says
// why).
SurfacePtr decodeImage(const std::filesystem::path& path);

// The formats SDL_image is started for on this platform (IMG_INIT_* flags): PNG and JPEG on
// the desktop; PNG alone in the browser, which decodes the game's images itself and leaves
// SDL_image the files the game writes.
int sdlImageFormats();

// ("dir/name.png", "@2x") -> "dir/name@2x.png".
std::string suffixedName(const std::string& file, const std::string& suffix);

}  // namespace engine::sdl
