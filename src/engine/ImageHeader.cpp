/*
 * Finds the pixel size by the file's leading bytes, whatever its extension. readImageSize reads 24
 * bytes, enough for a PNG's size at its fixed place; a JPEG's size has no fixed place, so the same
 * stream is rewound and its segments are walked. Malformed or truncated data ends in an empty
 * result.
 */
#include "engine/ImageHeader.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine {

namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

int bigEndian16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

std::optional<PixelSize> pngSize(const std::vector<unsigned char>& head) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 8 signature bytes, 4 of length, 4 of type and 4 each for width and height make 24, so the
    // fixed indexes below stay in range.
    if (head.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        if (head[i] != signature[i]) return std::nullopt;
    }
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    const std::uint32_t w = bigEndian32(&head[16]);
    const std::uint32_t h = bigEndian32(&head[20]);
    // Larger values would not fit the int fields of PixelSize.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PixelSize> jpegSize(std::ifstream& in) {
    // Walks the marker segments up to the first start-of-frame, which holds the size.
    in.clear();
    // Reading the head of a file under 24 bytes leaves the stream failed, and the seek would fail
    // too without the clear above. Offset 2 is just past the start-of-image marker, which the
    // caller has checked.
    in.seekg(2);
    for (;;) {
        int c = in.get();
        if (c == EOF) return std::nullopt;
        if (c != 0xFF) return std::nullopt;
        int marker = in.get();
        while (marker == 0xFF) marker = in.get();  // fill bytes
        if (marker == EOF) return std::nullopt;
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image or scan before a frame
        unsigned char lengthBytes[2];
        if (!in.read(reinterpret_cast<char*>(lengthBytes), 2)) return std::nullopt;
        const int length = bigEndian16(lengthBytes);
        // The length counts its own two bytes; a smaller one would make the skip below go
        // backwards.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie within the range but do not start a frame.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            unsigned char frame[5];
            // The five bytes are the sample precision, then height before width: 8, 1, 224, 2, 128
            // means 640 wide and 480 high.
            if (length < 7 || !in.read(reinterpret_cast<char*>(frame), 5)) return std::nullopt;
            const int h = bigEndian16(&frame[1]);
            const int w = bigEndian16(&frame[3]);
            if (w == 0 || h == 0) return std::nullopt;
            return PixelSize{w, h};
        }
        in.seekg(length - 2, std::ios::cur);
        if (!in) return std::nullopt;
    }
}

}  // namespace

std::optional<PixelSize> readImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // Shrinks the buffer to what was really read, so that the size checks see a short file as
    // short.
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (auto png = pngSize(head)) return png;
    if (head.size() >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return jpegSize(in);
    return std::nullopt;
}

}  // namespace engine
