#include "engine/sdl/SdlOptions.h"

#include "engine/Viewport.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::sdl {

namespace {

std::optional<long> wholeNumber(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<double> realNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    return value;
}

ParsedOptions failure(std::string message) {
    return ParsedOptions{std::nullopt, std::move(message) + "\n" + usageText(), false};
}

}  // namespace

std::string usageText() {
    return "usage: boxing [options]\n"
           "  --width W          window width in screen points (with --height)\n"
           "  --height H         window height in screen points (with --width)\n"
           "  --scale S          art scale, 0.25 to 8: \"@2x\" images from 1.5 on (default 2); with no size\n"
           "                     given, the window is 320 x 480 points times S\n"
           "  --frames N         quit after N frames (sixtieths of a second, drawn or not)\n"
           "  --screenshot FILE  save the last frame as a PNG file before quitting\n"
           "  --assets DIR       asset folder (default $BOXING_ASSETS, else assets/ beside the program)\n"
           "  --documents DIR    saved progress folder (default $BOXING_DOCUMENTS, else the per-user folder)\n"
           "  --title TEXT       window title\n"
           "  --help             print this and exit\n"
           "A window larger than the display's usable area is shrunk to fit, keeping its shape.\n"
           "$BOXING_SCREENSHOT_DIR: F12 saves the frame there as screenshot-NNNN.png.";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    SdlOptions options;
    bool widthGiven = false;
    bool heightGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return ParsedOptions{std::nullopt, usageText(), true};
        if (i + 1 >= args.size()) return failure("missing value after " + arg);
        const std::string& value = args[++i];
        if (arg == "--width" || arg == "--height") {
            auto n = wholeNumber(value);
            if (!n || *n < 1 || *n > 16384) return failure("bad window size: " + value);
            (arg == "--width" ? options.width : options.height) = static_cast<int>(*n);
            (arg == "--width" ? widthGiven : heightGiven) = true;
        } else if (arg == "--scale") {
            auto s = realNumber(value);
            if (!s || *s < 0.25 || *s > 8) return failure("bad scale: " + value);
            options.scale = *s;
        } else if (arg == "--frames") {
            auto n = wholeNumber(value);
            if (!n || *n < 1) return failure("bad frame count: " + value);
            options.maxFrames = *n;
        } else if (arg == "--screenshot") {
            options.screenshotOnExit = value;
        } else if (arg == "--assets") {
            options.assetDir = value;
        } else if (arg == "--documents") {
            options.documentsDir = value;
        } else if (arg == "--title") {
            options.title = value;
        } else {
            return failure("unknown option: " + arg);
        }
    }
    if (widthGiven != heightGiven) return failure("--width and --height go together");
    options.sizeGiven = widthGiven;
    if (!options.sizeGiven) {
        options.width = static_cast<int>(std::lround(Viewport::contentWidth * options.scale));
        options.height = static_cast<int>(std::lround(Viewport::contentHeight * options.scale));
    }
    if (options.assetDir.empty()) options.assetDir = fromEnvironment("BOXING_ASSETS");
    if (options.documentsDir.empty()) options.documentsDir = fromEnvironment("BOXING_DOCUMENTS");
    options.screenshotDir = fromEnvironment("BOXING_SCREENSHOT_DIR");
    return ParsedOptions{options, {}, false};
}

ParsedOptions parseOptions(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args);
}

}  // namespace engine::sdl
