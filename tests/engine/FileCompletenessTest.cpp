// Image and sound files cut short are told from whole ones: the decoders would take them
// without a word.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "TestFiles.h"
#include "engine/FileCompleteness.h"

namespace {

namespace fs = std::filesystem;
using engine::cutShort;
using namespace std::string_literals;

// One MPEG-1 layer III frame at 96 kbit/s and 44.1 kHz: a header and 309 bytes of audio.
std::string mp3Frame() {
    std::string frame = "\xFF\xFB\x70\xC0"s;
    frame.resize(313, '\0');
    return frame;
}

std::string mp3Frames(int count) {
    std::string frames;
    for (int i = 0; i < count; ++i) frames += mp3Frame();
    return frames;
}

std::string id3v2Tag() {
    // "ID3", version 3.0, no flags, a size of 20 bytes in 7-bit bytes, then the 20 bytes.
    return "ID3\x03\x00\x00\x00\x00\x00\x14"s + std::string(20, 'i');
}

struct FileCase {
    std::string title;
    std::string name;
    std::string bytes;
    std::optional<std::string> cut;  // a fragment of the reason; nothing: whole
};
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.title; }

class FileCompleteness : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileCompleteness, TellsAFileCutShortFromAWholeOne) {
    const FileCase& c = GetParam();
    boxing::testkit::ScratchFolder dir{"engine-test"};
    const fs::path file = dir.path() / c.name;
    std::ofstream(file, std::ios::binary) << c.bytes;
    for (const auto& verdict : {cutShort(file), cutShort(c.name, c.bytes)}) {
        if (!c.cut) {
            EXPECT_FALSE(verdict) << *verdict;
        } else {
            ASSERT_TRUE(verdict);
            EXPECT_NE(verdict->find(*c.cut), std::string::npos) << *verdict;
        }
    }
}

std::string pngOf(int width, int height) {
    boxing::testkit::ScratchFolder dir{"engine-test"};
    enginetest::writePng(dir.path() / "a.png", width, height);
    return enginetest::readText(dir.path() / "a.png");
}

const std::string wholePng = pngOf(3, 2);

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCompleteness,
    ::testing::Values(
        FileCase{"WholePng", "a.png", wholePng, std::nullopt},
        FileCase{"PngWithoutItsEnd", "a.png", wholePng.substr(0, wholePng.size() - 12),
                 "ends without the PNG end chunk after " + std::to_string(wholePng.size() - 12) + " bytes"},
        FileCase{"WholeJpeg", "paper.jpg", "\xFF\xD8\xFF\xE0 pixels \xFF\xD9"s, std::nullopt},
        FileCase{"JpegCut", "paper.JPG", "\xFF\xD8\xFF\xE0 pix"s, "ends without the JPEG end marker after 8 bytes"},
        FileCase{"WholeMp3", "punch.mp3", mp3Frames(3), std::nullopt},
        FileCase{"Mp3WithTags", "punch.mp3", id3v2Tag() + mp3Frames(2) + "TAG" + std::string(125, ' '), std::nullopt},
        FileCase{"Mp3CutInItsLastFrame", "punch.mp3", mp3Frames(3).substr(0, 800), "ends inside its audio frame 3, 139 bytes short"},
        FileCase{"Mp3CutInItsHeader", "punch.mp3", mp3Frames(2) + "\xFF\xFB"s, "holds no audio frame at byte 626"},
        FileCase{"Mp3OfSomethingElse", "punch.mp3", "RIFF and more", std::nullopt},
        FileCase{"NotJudged", "notes.txt", "anything", std::nullopt}),
    [](const auto& testCase) { return testCase.param.title; });

// Every image and sound the game is built with reads as whole; cut in half, each reads as cut.
TEST(FileCompleteness, EveryBuiltAssetIsWholeAndReadsAsCutWhenHalved) {
    const fs::path assets = BOXING_ASSET_DIR;
    ASSERT_TRUE(fs::is_directory(assets));
    int judged = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file()) continue;
        const auto verdict = cutShort(entry.path());
        EXPECT_FALSE(verdict) << entry.path() << ": " << *verdict;
        const std::string extension = entry.path().extension().string();
        if (extension != ".png" && extension != ".jpg" && extension != ".mp3") continue;
        ++judged;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Half, moved off a frame's edge: a cut right at a frame's end cannot be told.
        EXPECT_TRUE(cutShort(entry.path().filename().string(), bytes.substr(0, bytes.size() / 2 + 7)))
            << entry.path();
    }
    EXPECT_GT(judged, 100);
}

}  // namespace
