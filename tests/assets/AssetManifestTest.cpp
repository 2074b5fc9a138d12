// The built asset folder: every packed sheet at its descriptor's size, "@2x" variants at twice
// the pixels, the sounds as MP3, and a manifest that lists exactly what is there.

#include "atlases/Atlases.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the built asset folder against three sources: the manifest text, the headers of the files
// themselves and the atlas descriptors. manifest reads the listing into a map, while pngSize and
// mp3Seconds work out image sizes and playing times from raw bytes and give nothing for data they
// do not accept. The manifest and retina tests start from the listed names, the packed sheet test
// from the fixed list in packedImages. The tests only read files and can run in any order.
const fs::path assetDir{BOXING_ASSET_DIR};

std::vector<unsigned char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Size& s) { return os << s.width << "x" << s.height; }

// The size in a PNG's header, or nothing if the file is not a PNG.
std::optional<Size> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Reading fewer than 24 bytes sets the stream's fail state, so a missing or cut-off file is
    // rejected before the zero-filled rest of head could pass for a size.
    if (!in || !std::equal(signature.begin(), signature.end(), head.begin())) {
        return std::nullopt;
    }
    auto word = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    // The 8-byte signature is followed by the first chunk's 4-byte length and 4-byte type, so the
    // width starts at 16 and the height at 20. Both are big-endian: bytes 00 00 03 5F give 3 * 256
    // + 95 = 863.
    return Size{word(16), word(20)};
}

// "name WxH" per image, "name sound" per sound.
std::map<std::string, std::string> manifest() {
    std::map<std::string, std::string> entries;
    std::ifstream in(assetDir / "manifest.txt");
    std::string name;
    std::string size;
    // Extraction splits at white space, so a listed name cannot contain a space. A name listed
    // twice keeps its last value, and a missing file leaves the map empty.
    while (in >> name >> size) {
        entries[name] = size;
    }
    return entries;
}

std::string retinaName(const std::string& name) {
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

TEST(AssetFolder, ManifestListsExactlyTheFilesWithTheirSizes) {
    const auto entries = manifest();
    ASSERT_FALSE(entries.empty()) << "no manifest in " << assetDir;
    std::set<std::string> onDisk;
    for (const auto& entry : fs::recursive_directory_iterator(assetDir)) {
        if (entry.is_regular_file() && entry.path().filename() != "manifest.txt") {
            // generic_string writes forward slashes on every platform, so the set comparison does
            // not depend on the system's separator.
            onDisk.insert(fs::relative(entry.path(), assetDir).generic_string());
        }
    }
    std::set<std::string> listed;
    for (const auto& [name, size] : entries) {
        listed.insert(name);
        if (const auto png = pngSize(assetDir / name)) {
            EXPECT_EQ(size, std::to_string(png->width) + "x" + std::to_string(png->height)) << name;
        }
    }
    EXPECT_EQ(listed, onDisk);
}

struct PackedImage {
    // Null means the descriptor is named like the file. The interface sheet needs both, as its
    // descriptor name has a dot where the path has a slash.
    const char* atlas;
    std::string file;
    bool hasRetina;
};

std::vector<PackedImage> packedImages() {
    std::vector<PackedImage> images;
    for (int n = 1; n <= 30; ++n) {
        const std::string id = (n < 10 ? "0" : "") + std::to_string(n);
        images.push_back({nullptr, "fighter" + id, false});
    }
    images.push_back({"damagestars", "damagestars", true});
    images.push_back({"plusstars", "plusstars", true});
    images.push_back({"defended", "defended", true});
    images.push_back({"sprites.uispritesheet", "sprites/uispritesheet", true});
    return images;
}

// A descriptor's rectangles are pixels of its image at base size: the image must be exactly
// its content size, and its "@2x" exactly twice that. The opponents' sheets ship at base size only.
TEST(AssetFolder, PackedSheetsHaveTheirDescriptorsContentSize) {
    for (const PackedImage& image : packedImages()) {
        const std::string atlasName = image.atlas ? image.atlas : image.file;
        const auto& sheet = atlases::atlas(atlasName).getSheet();
        const Size content{sheet.sheetContentWidth, sheet.sheetContentHeight};
        const std::string file = image.file + ".png";
        EXPECT_EQ(pngSize(assetDir / file), content) << file;
        const std::string big = retinaName(file);
        if (image.hasRetina) {
            // The parentheses keep the macro from taking the comma inside the braces as a
            // separator between arguments.
            EXPECT_EQ(pngSize(assetDir / big), (Size{2 * content.width, 2 * content.height})) << big;
        } else {
            EXPECT_FALSE(fs::exists(assetDir / big)) << big;
        }
    }
}

TEST(AssetFolder, EveryRetinaVariantIsTwiceItsBaseImage) {
    int pairs = 0;
    for (const auto& [name, size] : manifest()) {
        if (name.find("@2x") != std::string::npos || !name.ends_with(".png")) {
            continue;
        }
        const auto big = pngSize(assetDir / retinaName(name));
        if (!big) {
            continue;
        }
        const auto base = pngSize(assetDir / name);
        ASSERT_TRUE(base) << name;
        EXPECT_EQ(*big, (Size{2 * base->width, 2 * base->height})) << name;
        ++pairs;
    }
    // Images without a variant are passed over above, so this lower limit of five pairs keeps the
    // test from succeeding with nothing compared; packedImages accounts for four of them.
    EXPECT_GT(pairs, 4);
}

// Walks the MPEG audio frames of a file; gives the playing time, or nothing if any byte after
// an optional ID3 tag is not part of a well-formed frame.
std::optional<double> mp3Seconds(const std::vector<unsigned char>& d) {
    std::size_t at = 0;
    if (d.size() > 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3') {
        // The tag's size leaves out its own 10-byte header and carries 7 bits per byte: size bytes
        // 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio starts at 267.
        at = 10 + ((d[6] & 0x7F) << 21 | (d[7] & 0x7F) << 14 | (d[8] & 0x7F) << 7 | (d[9] & 0x7F));
    }
    // Kilobits per second for MPEG-1 Layer III, indexed by the header's 4-bit field; the zeros at
    // both ends mark values the walk rejects.
    static constexpr int bitrates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int rates[] = {44100, 48000, 32000, 0};
    double seconds = 0;
    int frames = 0;
    while (at + 4 <= d.size()) {
        const bool sync = d[at] == 0xFF && (d[at + 1] & 0xE0) == 0xE0;
        const bool mpeg1Layer3 = ((d[at + 1] >> 3) & 3) == 3 && ((d[at + 1] >> 1) & 3) == 1;
        const int bitrate = bitrates[d[at + 2] >> 4];
        const int rate = rates[(d[at + 2] >> 2) & 3];
        if (!sync || !mpeg1Layer3 || bitrate == 0 || rate == 0) {
            return std::nullopt;
        }
        // Integer division drops the fraction and the padding bit adds one byte: 128 kbit/s at
        // 44100 Hz gives 18432000 / 44100 = 417, or 418 with padding.
        const std::size_t length = 144 * bitrate * 1000 / rate + ((d[at + 2] >> 1) & 1);
        at += length;
        seconds += 1152.0 / rate;
        ++frames;
    }
    // A last frame that is cut short overshoots the end, and a few stray bytes leave the walk
    // short of it. An empty file or a bare tag has no frames.
    if (at != d.size() || frames == 0) {
        return std::nullopt;
    }
    return seconds;
}

TEST(AssetFolder, SoundsAreMp3OfFittingLength) {
    struct Sound {
        const char* file;
        double shortest;
        double longest;
    };
    for (const Sound& s : {Sound{"boxingmusic.mp3", 30, 120}, Sound{"punch.mp3", 0.1, 1.5},
                           Sound{"defend.mp3", 0.1, 1.5}, Sound{"win.mp3", 0.5, 4}, Sound{"lose.mp3", 0.5, 4},
                           Sound{"powerup.mp3", 0.2, 3}, Sound{"roundbell.mp3", 0.5, 4},
                           Sound{"failbeep.mp3", 0.1, 1.5}}) {
        const auto seconds = mp3Seconds(readFile(assetDir / s.file));
        ASSERT_TRUE(seconds.has_value()) << s.file << " is not an MP3 stream";
        EXPECT_GE(*seconds, s.shortest) << s.file;
        EXPECT_LE(*seconds, s.longest) << s.file;
    }
}

TEST(AssetFolder, ContactSheetOfThePicturesIsBuilt) {
    const auto size = pngSize(fs::path(BOXING_BINARY_DIR) / "asset_contact_sheet.png");
    ASSERT_TRUE(size.has_value());
    EXPECT_GT(size->width, 1000);
    EXPECT_GT(size->height, 500);
}

}  // namespace
