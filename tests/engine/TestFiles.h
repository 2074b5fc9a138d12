#pragma once
// Tiny image and text files for the engine's tests (their folders: support/ScratchFolder.h).

#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"

namespace enginetest {

// A valid PNG of the given pixel size (one transparent row per line, uncompressed).
void writePng(const std::filesystem::path& file, int width, int height);
// The start of a baseline JPEG: enough headers to carry its pixel size.
void writeJpegHeader(const std::filesystem::path& file, int width, int height);
void writeText(const std::filesystem::path& file, const std::string& text);
std::string readText(const std::filesystem::path& file);

}  // namespace enginetest
