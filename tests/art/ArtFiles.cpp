/*
 * Measures built images from their header bytes alone and gathers the sizes they are expected to
 * have. Names relative to the asset folder become paths through assetPath, and retinaName derives
 * the larger twin's name. builtSize turns a missing result of readImageSize into a test failure,
 * so callers can go on with a plain size, while promisedImages merges the catalog arrays with the
 * roster's names.
 */
#include "ArtFiles.h"

#include "match/roster/RosterImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>

namespace arttest {

namespace {

namespace catalog = assetgen::catalog;

int bigEndian16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

long bigEndian32(const unsigned char* p) {
    return (static_cast<long>(p[0]) << 24) | (static_cast<long>(p[1]) << 16) | (static_cast<long>(p[2]) << 8) |
           static_cast<long>(p[3]);
}

template <std::size_t N>
void addList(std::vector<Promise>& out, const std::array<catalog::ImageSpec, N>& list) {
    for (const catalog::ImageSpec& entry : list) {
        out.push_back({std::string(entry.name), {entry.width, entry.height}});
    }
}

}  // namespace

std::optional<PixelSize> readImageSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    static constexpr unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // After the 8 signature bytes come the first chunk's 4-byte length and 4-byte type, so width
    // starts at byte 16 and height at 20; both need 24 bytes.
    if (bytes.size() >= 24 && std::equal(std::begin(pngSignature), std::end(pngSignature), bytes.begin())) {
        return PixelSize{static_cast<int>(bigEndian32(&bytes[16])), static_cast<int>(bigEndian32(&bytes[20]))};
    }
    if (bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        // Walk the JPEG's segments to its frame header.
        std::size_t at = 2;
        // The frame fields end at at + 8, so this bound keeps the reads below inside the buffer. A
        // byte other than 0xFF ends the walk without a size.
        while (at + 9 < bytes.size() && bytes[at] == 0xFF) {
            const unsigned char marker = bytes[at + 1];
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // Height is stored before width, after the marker, the length and one precision
                // byte.
                return PixelSize{bigEndian16(&bytes[at + 7]), bigEndian16(&bytes[at + 5])};
            }
            // The stored length counts its own two bytes but not the two marker bytes: a segment
            // at 2 with length 16 leads to 20.
            at += 2 + static_cast<std::size_t>(bigEndian16(&bytes[at + 2]));
        }
    }
    return std::nullopt;
}

std::string retinaName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name + "@2x" : name.substr(0, dot) + "@2x" + name.substr(dot);
}

std::string assetPath(const std::string& name) { return std::string(BOXING_ASSET_DIR) + "/" + name; }

PixelSize builtSize(const std::string& name) {
    const std::optional<PixelSize> size = readImageSize(assetPath(name));
    if (!size) {
        ADD_FAILURE() << name << " is not in the asset folder";
        return {};
    }
    return *size;
}

std::vector<Promise> promisedImages() {
    std::vector<Promise> out;
    addList(out, catalog::moveArt);
    addList(out, catalog::matchArt);
    addList(out, catalog::menuArt);
    addList(out, catalog::tutorialArt);
    for (int n = 1; n <= catalog::opponentCount; ++n) {
        out.push_back({catalog::miniHeadName(n), {catalog::headSize, catalog::headSize}});
        out.push_back({catalog::miniHeadPressedName(n), {catalog::headSize, catalog::headSize}});
        out.push_back({catalog::posterFaceName(n), {catalog::posterFaceWidth, catalog::posterFaceHeight}});
        out.push_back({catalog::enemyNameName(n), {catalog::nameplateWidth, catalog::nameplateHeight}});
    }
    // The bouts' own names: the opponents' slot icons are icon-sized; the rest are listed above.
    std::set<std::string> listed;
    for (const Promise& p : out) {
        listed.insert(p.name);
    }
    for (const std::string& name : boxing::rosterImageNames()) {
        // rfind from position 0 is a prefix test that leaves out the fighter sheets; a name
        // already listed keeps its catalog size instead of gaining a second entry at icon size.
        if (name.rfind("fighter", 0) != 0 && !listed.count(name)) {
            out.push_back({name, {catalog::iconSize, catalog::iconSize}});
        }
    }
    return out;
}

}  // namespace arttest
