/*
 * Finds the pixel size of a PNG or JPEG by parsing raw header bytes, without decoding the picture.
 * readImageSize loads at most the first 64 KiB and offers them to the PNG parser, then to the JPEG
 * parser. An empty result covers both a file that can't be read and one that neither parser
 * accepts.
 */
#include "ImageSize.h"

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace assetgen {

namespace {

// Folds in the most significant byte first, the order both formats use: 0x01 then 0x90 gives 1 *
// 256 + 144 = 400. The caller must have checked that all the bytes exist.
int bigEndian(const unsigned char* p, int bytes) {
    int value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

std::optional<PixelSize> pngSize(const std::vector<unsigned char>& d) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test comes first, so neither the signature comparison nor the reads up to d[23] can
    // run past a short buffer.
    if (d.size() < 24 || !std::equal(signature.begin(), signature.end(), d.begin())) {
        return std::nullopt;
    }
    return PixelSize{bigEndian(&d[16], 4), bigEndian(&d[20], 4)};
}

// Walks the JPEG markers up to the first start-of-frame segment.
std::optional<PixelSize> jpegSize(const std::vector<unsigned char>& d) {
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    // The fields of a frame segment reach index at + 8, which this bound keeps inside the buffer.
    while (at + 9 < d.size()) {
        if (d[at] != 0xFF) {
            return std::nullopt;
        }
        const unsigned char marker = d[at + 1];
        const int length = bigEndian(&d[at + 2], 2);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            return PixelSize{bigEndian(&d[at + 7], 2), bigEndian(&d[at + 5], 2)};
        }
        // The stored length counts its own two bytes but not the two marker bytes, so a length of
        // 16 moves on by 18.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> readImageSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> head(65536);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // A missing or unreadable file gives a count of 0, and both parsers turn down an empty buffer
    // by its size.
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (auto size = pngSize(head)) {
        return size;
    }
    return jpegSize(head);
}

}  // namespace assetgen
