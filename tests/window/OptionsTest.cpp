// The backend's command line and the "@2x" file names.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sdl/SdlOptions.h"
#include "engine/sdl/SdlRenderer.h"

namespace windowtest {
namespace {

using engine::sdl::parseOptions;

// Feeds argument lists to parseOptions and checks what comes back: either a set of options, or no
// options with an error text and a flag for help. Two table-driven suites cover window sizes and
// refusal reasons, and the plain tests cover defaults, switches and the run header. The usage text
// and the README are then held against each other, so an option added to one must be added to the
// other. No test opens a window, and none depends on what another has done.
TEST(Options, WindowSizeScaleFramesAndScreenshot) {
    auto parsed = parseOptions({"--width", "400", "--height", "600", "--scale", "1.5", "--frames", "12",
                                "--screenshot", "/tmp/x.png", "--assets", "/a", "--documents", "/d"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const auto& o = *parsed.options;
    // The size is the window's own; the scale chooses the art and multiplies nothing.
    EXPECT_EQ(o.width, 400);
    EXPECT_EQ(o.height, 600);
    EXPECT_DOUBLE_EQ(o.scale, 1.5);
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_EQ(o.maxFrames, 12);
    EXPECT_EQ(o.screenshotOnExit, "/tmp/x.png");
    EXPECT_EQ(o.assetDir, "/a");
    EXPECT_EQ(o.documentsDir, "/d");
}

TEST(Options, DefaultIsTheContentSizeDoubledAndFittedToTheDisplay) {
    auto parsed = parseOptions(std::vector<std::string>{});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->width, 640);
    EXPECT_EQ(parsed.options->height, 960);
    EXPECT_DOUBLE_EQ(parsed.options->scale, 2);
    EXPECT_FALSE(parsed.options->sizeGiven);
    // Zero means no --frames was given; it cannot come from the command line, where 0 is refused.
    EXPECT_EQ(parsed.options->maxFrames, 0);
}

struct SizeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* what;
    std::vector<std::string> args;
    int width, height;
    double scale;
    // True only when the size came from the arguments; a size worked out from the scale leaves it
    // false.
    bool sizeGiven;
};

class WindowSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizes, TheSizeIsTheWindowsAndTheScaleOnlySizesTheDefault) {
    const SizeCase& c = GetParam();
    auto parsed = parseOptions(c.args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->width, c.width);
    EXPECT_EQ(parsed.options->height, c.height);
    EXPECT_DOUBLE_EQ(parsed.options->scale, c.scale);
    EXPECT_EQ(parsed.options->sizeGiven, c.sizeGiven);
}

// Without a size the window is 320 x 480 times the scale, so 1.5 gives 480 x 720. With a size the
// scale leaves it alone: 1280 x 720 stays so at the default scale of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSizes,
    ::testing::Values(SizeCase{"sizeAtDefaultScale", {"--width", "1280", "--height", "720"}, 1280, 720, 2, true},
                      SizeCase{"sizeAtScaleOne", {"--scale", "1", "--width", "360", "--height", "780"}, 360, 780, 1, true},
                      SizeCase{"scaleOnly", {"--scale", "1"}, 320, 480, 1, false},
                      SizeCase{"scaleOnlyUneven", {"--scale", "1.5"}, 480, 720, 1.5, false}),
    [](const ::testing::TestParamInfo<SizeCase>& size) { return std::string(size.param.what); });

// Each list holds one kind of mistake: a width without a height, text or zero for a size, a
// negative scale, no frames, a missing value, an unknown name, and a number with a letter after
// it.
TEST(Options, WrongArgumentsAreRefusedWithTheUsage) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--width", "400"},          {"--width", "abc", "--height", "3"}, {"--width", "0", "--height", "3"},
        {"--scale", "-1"},           {"--frames", "0"},                   {"--frames"},
        {"--unknown", "1"},          {"--scale", "2x"},
    };
    for (const auto& args : wrong) {
        auto parsed = parseOptions(args);
        // The first argument labels a failure, so no list in the table may be empty.
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_NE(parsed.error.find("usage"), std::string::npos);
        EXPECT_FALSE(parsed.helpAsked);
    }
    auto help = parseOptions({"--help"});
    // Help yields no options either, so a caller must look at helpAsked to tell it from a mistake.
    EXPECT_FALSE(help.options);
    EXPECT_TRUE(help.helpAsked);
}

// Each wrong command line is refused with a reason that says what is wrong and, for a value
// out of range, what the range is.
struct WrongCase {
    const char* what;
    std::vector<std::string> args;
    // The start of the expected error, not the whole of it; the usage may follow.
    const char* reason;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrongCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const WrongCase& c, std::ostream* out) { *out << c.what; }

class WrongOptions : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongOptions, AreRefusedWithTheirReason) {
    const auto parsed = parseOptions(GetParam().args);
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.helpAsked);
    // Searching backwards from position 0 can match only there, so this asks whether the error
    // begins with the reason.
    EXPECT_EQ(parsed.error.rfind(GetParam().reason, 0), 0U) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongOptions,
    ::testing::Values(
        WrongCase{"scaleNan", {"--scale", "nan"}, "bad scale: nan (the scale is a number from 0.25 to 8)"},
        WrongCase{"scaleInf", {"--scale", "inf"}, "bad scale: inf (the scale is a number from 0.25 to 8)"},
        WrongCase{"scaleMinusInf", {"--scale", "-inf"}, "bad scale: -inf (the scale is a number from 0.25 to 8)"},
        WrongCase{"scaleTooSmall", {"--scale", "0.1"}, "bad scale: 0.1 (the scale is a number from 0.25 to 8)"},
        WrongCase{"scaleTooLarge", {"--scale", "9"}, "bad scale: 9 (the scale is a number from 0.25 to 8)"},
        WrongCase{"unknownAlone", {"--bogus"}, "unknown option: --bogus"},
        WrongCase{"unknownWithAValue", {"--bogus", "1"}, "unknown option: --bogus"},
        WrongCase{"unknownAfterAGoodOne", {"--frames", "3", "--bogus"}, "unknown option: --bogus"},
        WrongCase{"valueMissing", {"--frames"}, "missing value after --frames"},
        WrongCase{"screenshotIntoNoFolder", {"--screenshot", "/no-such-folder-of-the-game/shot.png"},
                  "bad screenshot file /no-such-folder-of-the-game/shot.png: the folder /no-such-folder-of-the-game "
                  "does not exist"},
        WrongCase{"screenshotBelowAFile", {"--screenshot", "/etc/passwd/shot.png"},
                  "bad screenshot file /etc/passwd/shot.png: /etc/passwd is not a folder"}),
    [](const ::testing::TestParamInfo<WrongCase>& c) { return std::string(c.param.what); });

TEST(Options, VerboseTakesNoValue) {
    // If --verbose took a value it would swallow --frames and leave the 2 behind, so the frame
    // count proves it does not.
    auto parsed = parseOptions({"--verbose", "--frames", "2"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->verbose);
    EXPECT_EQ(parsed.options->maxFrames, 2);
    EXPECT_FALSE(parseOptions(std::vector<std::string>{}).options->verbose);
}

// The log's first line names the version, the date and the arguments as a shell would take
// them back.
TEST(Options, TheRunHeaderNamesTheVersionAndTheArgumentsAsGiven) {
    auto parsed = parseOptions({"--title", "Ringside — two words", "--frames", "2", "--title", "it's"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    // Set by hand, so that the expected header does not hang on the version of the build.
    parsed.options->version = "9.8.7";
    const std::string header = engine::sdl::runHeader(*parsed.options);
    EXPECT_EQ(header.rfind("Ringside 9.8.7, run started ", 0), 0U) << header;
    // Both titles appear, in the order given, so the header repeats the arguments rather than the
    // parsed result. Only words that need it are quoted, and the apostrophe closes the quotes,
    // stands escaped, and opens them again.
    EXPECT_NE(header.find(" UTC; options: --title 'Ringside — two words' --frames 2 --title 'it'\\''s'"),
              std::string::npos)
        << header;
    EXPECT_NE(engine::sdl::runHeader(*parseOptions(std::vector<std::string>{}).options).find("; options: none"),
              std::string::npos);
}

// Every option of the parser has its own line in the usage text, and the README's
// "Options" section names each of them.
TEST(Options, HelpAndTheReadmeListEveryOption) {
    const std::string usage = engine::sdl::usageText();
    std::ifstream in(std::string(BOXING_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in) << "no README.md";
    // The extra parentheses round the first iterator keep this from being read as a function
    // declaration.
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto playing = readme.find("## Options");
    ASSERT_NE(playing, std::string::npos);
    // The section ends at the next heading of the same level; deeper headings lack the space after
    // two signs and stay inside. If it is the last section, the count is huge and substr stops at
    // the end of the text.
    const std::string section = readme.substr(playing, readme.find("\n## ", playing + 1) - playing);
    struct Listed {
        const char* option;
        const char* value;  // null: a switch with no value
    };
    for (const Listed& listed : {Listed{"--width", "2"}, Listed{"--height", "2"}, Listed{"--scale", "2"},
                                 Listed{"--frames", "2"}, Listed{"--screenshot", "shot.png"}, Listed{"--assets", "a"},
                                 Listed{"--documents", "d"}, Listed{"--title", "x"}, Listed{"--verbose", nullptr},
                                 Listed{"--help", nullptr}}) {
        const std::string option = listed.option;
        SCOPED_TRACE(option);
        EXPECT_NE(usage.find("\n  " + option + " "), std::string::npos) << "no line of its own";
        // Only the opening backtick is matched, so an option written with its value inside the
        // backticks counts too.
        EXPECT_NE(section.find("`" + option), std::string::npos) << "not in the README";
        // The parser knows it: given alone (with a value if it takes one), it is not "unknown".
        const auto parsed = listed.value ? parseOptions({option, listed.value}) : parseOptions({option});
        // Being refused is fine here: --width without --height still is. Only the reason matters.
        EXPECT_EQ(parsed.error.find("unknown option"), std::string::npos) << parsed.error;
    }
    for (const char* variable : {"BOXING_DOCUMENTS", "BOXING_ASSETS", "BOXING_SCREENSHOT_DIR"}) {
        EXPECT_NE(section.find(variable), std::string::npos) << variable;
    }
    // And the two lists name the same options, no more.
    const auto optionsIn = [](const std::string& text, const std::string& before) {
        // A set, so an option mentioned several times in the README counts once.
        std::set<std::string> names;
        for (auto at = text.find(before + "--"); at != std::string::npos; at = text.find(before + "--", at + 1)) {
            const auto from = at + before.size();
            // Starts past the two dashes and runs over letters only, so a name with a digit or an
            // inner dash would be cut short there. The cast is needed because isalpha is undefined
            // for negative char values.
            auto end = from + 2;
            while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) != 0)) ++end;
            names.insert(text.substr(from, end - from));
        }
        return names;
    };
    EXPECT_EQ(optionsIn(usage, "\n  "), optionsIn(section, "`"));
}

TEST(Options, HighResolutionNames) {
    using engine::sdl::suffixedName;
    EXPECT_EQ(suffixedName("gui.png", "@2x"), "gui@2x.png");
    EXPECT_EQ(suffixedName("sprites/uispritesheet.png", "@2x"), "sprites/uispritesheet@2x.png");
    // The dot belongs to the folder, not to an extension, so the suffix goes at the very end.
    EXPECT_EQ(suffixedName("ring.v2/back", "@2x"), "ring.v2/back@2x");
}

}  // namespace
}  // namespace windowtest
