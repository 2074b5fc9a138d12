/*
 * Turns the command line and the environment into SdlOptions, and describes a run for the log. The
 * argc form of parseOptions drops the program's name and passes the rest to the vector form, which
 * reads the arguments from left to right and returns at the first wrong one. The environment is
 * read only after that loop, so a folder given as an argument wins over its variable. Errors and
 * --help both come back without options, told apart by helpAsked.
 */
#include "engine/sdl/SdlOptions.h"

#include "engine/Log.h"
#include "engine/Viewport.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace engine::sdl {

namespace {

// The whole text must be the number, and from_chars skips no leading space or plus sign: "12"
// gives 12, while "", "+5", "12px" and a value too large for a long give nothing.
std::optional<long> wholeNumber(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

// stod throws when there is no number or it is out of range, which becomes nothing here. It
// accepts "inf" and "nan", so the caller has to check for those. "2x" is refused because only 1 of
// its 2 characters was used.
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

// An unset variable and an empty one both give an empty path, which parseOptions and runHeader
// take as not given.
std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    return value;
}

ParsedOptions failure(std::string message) {
    return ParsedOptions{std::nullopt, std::move(message) + "\n" + usageText(), false};
}

// Each option listed here needs its own branch in parseOptions: one without it would land in the
// last else and set the title.
bool takesValue(const std::string& arg) {
    for (const char* option : {"--width", "--height", "--scale", "--frames", "--screenshot", "--assets", "--documents",
                               "--title"}) {
        if (arg == option) return true;
    }
    return false;
}

// The folder a screenshot goes into must be there already: the game makes no folders
// for it. Nothing when it is; else what is wrong.
std::optional<std::string> screenshotFolderProblem(const std::filesystem::path& file) {
    // A bare name such as shot.png has no parent path; it would be written to the working folder,
    // so that is checked.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    // Tested before ec, because status() may set ec for a missing folder too and the plainer
    // message would be lost.
    if (status.type() == std::filesystem::file_type::not_found) return "the folder " + folder.string() + " does not exist";
    if (ec) return "the folder " + folder.string() + " cannot be reached: " + ec.message();
    if (status.type() != std::filesystem::file_type::directory) return folder.string() + " is not a folder";
    return std::nullopt;
}

// An argument as a shell would need it: quoted when it holds anything but plain characters.
std::string shellWord(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                               "0123456789-_./=:,+@%") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'. An empty word becomes '' and so
    // stays visible.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string runHeader(const SdlOptions& options) {
    char date[64] = "an unknown date";
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // When the time cannot be converted, date keeps the text it was initialised with.
    if (gmtime_r(&now, &utc) != nullptr) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S UTC", &utc);
    std::string header = "Ringside";
    header += " " + (options.version.empty() ? std::string("(version unknown)") : options.version);
    header += ", run started " + std::string(date) + "; options:";
    if (options.arguments.empty()) header += " none";
    for (const std::string& arg : options.arguments) header += " " + shellWord(arg);
    std::string environment;
    for (const char* name : {"BOXING_ASSETS", "BOXING_DOCUMENTS", "BOXING_SCREENSHOT_DIR"}) {
        const std::filesystem::path value = fromEnvironment(name);
        if (!value.empty()) environment += " " + std::string(name) + "=" + shellWord(value.string());
    }
    if (!environment.empty()) header += "; environment:" + environment;
    return header;
}

std::string usageText() {
    return "usage: boxing [options]\n"
           "  --width W          window width in screen points (with --height)\n"
           "  --height H         window height in screen points (with --width)\n"
           "  --scale S          art scale, 0.25 to 8: \"@2x\" images from 1.5 on (default 2); with no size\n"
           "                     given, the window is 320 x 480 points times S\n"
           "  --frames N         quit after N frames (sixtieths of a second, drawn or not)\n"
           "  --screenshot FILE  save the last frame as a PNG file before quitting (into a folder that exists)\n"
           "  --assets DIR       asset folder (default $BOXING_ASSETS, else assets/ beside the program)\n"
           "  --documents DIR    saved progress folder (default $BOXING_DOCUMENTS, else the per-user folder)\n"
           "  --title TEXT       window title\n"
           "  --verbose          show every log line on the terminal, not only warnings and errors\n"
           "  --help             print this and exit\n"
           "A window larger than the display's usable area is shrunk to fit, keeping its shape.\n"
           "$BOXING_SCREENSHOT_DIR: F12 saves the frame there as screenshot-NNNN.png.";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    SdlOptions options;
    options.arguments = args;
    bool widthGiven = false;
    bool heightGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return ParsedOptions{std::nullopt, usageText(), true};
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (!takesValue(arg)) return failure("unknown option: " + arg);
        if (i + 1 >= args.size()) return failure("missing value after " + arg);
        // The next argument is the value whatever it looks like: "--title --verbose" sets the
        // title to "--verbose". Advancing i keeps the loop from reading it again as an option.
        const std::string& value = args[++i];
        if (arg == "--width" || arg == "--height") {
            auto n = wholeNumber(value);
            // The range is checked while the number is still a long, so the cast to int below
            // cannot lose anything.
            if (!n || *n < 1 || *n > 16384) return failure("bad window size: " + value);
            (arg == "--width" ? options.width : options.height) = static_cast<int>(*n);
            (arg == "--width" ? widthGiven : heightGiven) = true;
        } else if (arg == "--scale") {
            auto s = realNumber(value);
            // Both range comparisons are false for a NaN, so isfinite is what refuses it.
            if (!s || !std::isfinite(*s) || *s < minScale || *s > maxScale) {
                return failure("bad scale: " + value + " (the scale is a number from " + shortNumber(minScale) + " to " +
                               shortNumber(maxScale) + ")");
            }
            options.scale = *s;
        } else if (arg == "--frames") {
            auto n = wholeNumber(value);
            if (!n || *n < 1) return failure("bad frame count: " + value);
            options.maxFrames = *n;
        } else if (arg == "--screenshot") {
            if (value.empty()) return failure("bad screenshot file: an empty name");
            if (auto problem = screenshotFolderProblem(value)) return failure("bad screenshot file " + value + ": " + *problem);
            options.screenshotOnExit = value;
        } else if (arg == "--assets") {
            options.assetDir = value;
        } else if (arg == "--documents") {
            options.documentsDir = value;
        } else {  // --title, the last that takes a value
            options.title = value;
        }
    }
    // Checked after the loop, so the two may come in either order with other options between them.
    if (widthGiven != heightGiven) return failure("--width and --height go together");
    options.sizeGiven = widthGiven;
    if (!options.sizeGiven) {
        // Needs the final scale, wherever --scale stood among the arguments: content of 320 x 480
        // at scale 1.5 gives 480 x 720.
        options.width = static_cast<int>(std::lround(Viewport::contentWidth * options.scale));
        options.height = static_cast<int>(std::lround(Viewport::contentHeight * options.scale));
    }
    // An empty value, as in --assets "", counts as not given, so the variable decides. If that is
    // empty as well, the path stays empty and the platform picks its default.
    if (options.assetDir.empty()) options.assetDir = fromEnvironment("BOXING_ASSETS");
    if (options.documentsDir.empty()) options.documentsDir = fromEnvironment("BOXING_DOCUMENTS");
    // No argument sets this folder; it comes from the environment alone.
    options.screenshotDir = fromEnvironment("BOXING_SCREENSHOT_DIR");
    return ParsedOptions{options, {}, false};
}

ParsedOptions parseOptions(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args);
}

}  // namespace engine::sdl
