#pragma once
// Command-line and environment options of the SDL backend.
//
//   --width W --height H   window size before scaling (default 320x480)
//   --scale S              window pixels per point of that size (default 2: a 640x960 window,
//                          which draws the "@2x" images; shrunk to fit the display unless
//                          a size or scale was given)
//   --frames N             quit after N frames (smoke tests)
//   --screenshot FILE      save the last frame as a PNG before quitting
//   --assets DIR           asset folder (else $BOXING_ASSETS, else <executable dir>/assets)
//   --documents DIR        documents folder (else $BOXING_DOCUMENTS, else SDL's per-user folder)
//   --title TEXT           window title
//
// $BOXING_SCREENSHOT_DIR: F12 saves the current frame there as screenshot-NNNN.png.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

struct SdlOptions {
    int width = 320;
    int height = 480;
    double scale = 2;
    bool sizeGiven = false;      // an explicit size or scale is never shrunk to fit the display
    long maxFrames = 0;          // 0: run until quit
    std::filesystem::path screenshotOnExit;
    std::filesystem::path screenshotDir;
    std::filesystem::path assetDir;
    std::filesystem::path documentsDir;
    std::string title = "Ringside";

    // Display settings the app applies: frame rate, and the suffix of the high-resolution
    // image files with the scale factor from which they are used.
    int framesPerSecond = 60;
    std::string imageSuffix = "@2x";
    double imageSuffixScale = 1.5;
    // The images of the first screen: read while the window opens.
    std::vector<std::string> firstImages;
};

struct ParsedOptions {
    std::optional<SdlOptions> options;  // nothing when the arguments were wrong
    std::string error;                  // what was wrong, or the usage text for --help
    bool helpAsked = false;
};

// Reads argv, then fills what is left from the environment.
ParsedOptions parseOptions(const std::vector<std::string>& args);
ParsedOptions parseOptions(int argc, char** argv);
std::string usageText();

}  // namespace engine::sdl
