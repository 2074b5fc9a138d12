#pragma once
// Temporary folders and tiny image files for the engine's tests.

#include <filesystem>
#include <string>

namespace enginetest {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A valid PNG of the given pixel size (one transparent row per line, uncompressed).
void writePng(const std::filesystem::path& file, int width, int height);
// The start of a baseline JPEG: enough headers to carry its pixel size.
void writeJpegHeader(const std::filesystem::path& file, int width, int height);
void writeText(const std::filesystem::path& file, const std::string& text);
std::string readText(const std::filesystem::path& file);

}  // namespace enginetest
