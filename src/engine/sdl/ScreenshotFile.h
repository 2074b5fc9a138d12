#pragma once
// Writes a picture as a PNG file that is whole whenever it carries its name: it is written
// under a temporary name in the same folder (the name + ".tmp", made anew, never through a
// link: engine/FreshFile.h) and renamed into place once complete, replacing a file of that
// name. A reader that opens the name as soon as it exists always reads a whole PNG.

#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

namespace engine::sdl {

// The temporary name a screenshot is written under before it takes `file`'s name.
std::filesystem::path screenshotTemporaryName(const std::filesystem::path& file);

// Nothing when `file` holds the picture; else the reason (the temporary file removed). No
// folder is made: one that is not there is a failure.
std::optional<std::string> writePngInPlace(SDL_Surface& picture, const std::filesystem::path& file);

}  // namespace engine::sdl
