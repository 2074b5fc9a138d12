#pragma once
// Command-line and environment options of the SDL backend (usageText() lists them, one a
// line; the README's "Playing" section says the same).
//
// The window is --width by --height screen points; --scale chooses the art ("@2x" images
// from 1.5 on) and, when no size is given, the window: 320 x 480 points times the scale.
// No window opens larger than the display's usable area: it is shrunk, keeping its shape.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

inline constexpr double minScale = 0.25;
inline constexpr double maxScale = 8;

struct SdlOptions {
    // The window in screen points, and the scale that chooses the art.
    int width = 640;
    int height = 960;
    double scale = 2;
    // An explicit size is opened as asked where the display holds it; the default one also
    // leaves room for the desktop's own bars and frames.
    bool sizeGiven = false;
    long maxFrames = 0;          // 0: run until quit
    std::filesystem::path screenshotOnExit;
    std::filesystem::path screenshotDir;
    std::filesystem::path assetDir;
    std::filesystem::path documentsDir;
    std::string title = "Ringside";
    bool verbose = false;  // every log line on the terminal too
    // The command line as given (without the program), and the game's version: the log
    // file's first line names both.
    std::vector<std::string> arguments;
    std::string version;

    // Display settings the app applies: frame rate, and the suffix of the high-resolution
    // image files with the scale factor from which they are used.
    int framesPerSecond = 60;
    std::string imageSuffix = "@2x";
    double imageSuffixScale = 1.5;
    // The images of the first screen: read while the window opens.
    std::vector<std::string> firstImages;
    // Pictures of this many pixels or more (10 MB: the interface sheet at "@2x") are made
    // into textures over the frames after the first that shows them.
    std::size_t gradualTextureFromPixels = 2'500'000;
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

// The log file's first line for a run started now with `options`: the game and its version,
// the date and time (UTC), the arguments as given and the environment variables that set
// options ("Ringside 1.0.0, run started 2027-01-03 18:49:16 UTC; options: --verbose;
// environment: BOXING_DOCUMENTS=/tmp/d").
std::string runHeader(const SdlOptions& options);

}  // namespace engine::sdl
