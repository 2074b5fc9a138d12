#include "TestFiles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace enginetest {

namespace fs = std::filesystem;

namespace {

// Bitwise CRC-32 as PNG requires it, with the register inverted at the start and again at the end.
std::uint32_t crc32Of(const std::vector<unsigned char>& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A zlib stream of "stored" (uncompressed) deflate blocks.
std::vector<unsigned char> zlibStored(const std::vector<unsigned char>& raw) {
    // The two-byte zlib header. Read as one big-endian number it must be divisible by 31: 0x7801
    // is 30721, or 31 * 991.
    std::vector<unsigned char> out{0x78, 0x01};
    std::size_t pos = 0;
    // The body runs at least once, so empty input still yields one final block of length 0, which
    // the stream needs to end properly.
    do {
        // A stored block holds its length in 16 bits. For example, 70000 bytes become a block of
        // 65535 with the last flag 0, then one of 4465 with the flag 1.
        const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + n == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<unsigned char>(n & 0xFF));
        out.push_back(static_cast<unsigned char>(n >> 8));
        // The length is followed by its complement, low byte first in both: n = 5 gives 05 00 FA
        // FF.
        out.push_back(static_cast<unsigned char>(~n & 0xFF));
        out.push_back(static_cast<unsigned char>((~n >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the uncompressed bytes closes the stream. It is stored high byte first, unlike
    // the block lengths.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    const std::uint32_t adler = (b << 16) | a;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(adler >> shift));
    return out;
}

// Appends high byte first, the order PNG uses: 40 becomes 00 00 00 28.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The type must point to at least four characters. The checksum covers type and data but not
    // the length, so those two are gathered in a separate buffer.
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32Of(body));
}

void writeBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void writePng(const fs::path& file, int width, int height) {
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk(png, "IHDR", header);
    // Each row: filter byte 0, then transparent pixels.
    std::vector<unsigned char> raw;
    // Each row takes 1 + width * 4 bytes, so a 40 by 40 image has 40 * 161 = 6440 bytes before
    // wrapping and fits in one stored block.
    for (int row = 0; row < height; ++row) {
        raw.push_back(0);
        raw.insert(raw.end(), static_cast<std::size_t>(width) * 4, 0);
    }
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", {});
    writeBytes(file, png);
}

void writeJpegHeader(const fs::path& file, int width, int height) {
    std::vector<unsigned char> jpeg{0xFF, 0xD8};
    // APP0 (JFIF) segment, to make the reader skip a segment before the frame.
    jpeg.insert(jpeg.end(), {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    // SOF0: length 17, precision 8, height, width, 3 components.
    jpeg.insert(jpeg.end(), {0xFF, 0xC0, 0x00, 0x11, 8});
    // The frame header holds height before width, each in 16 bits, so sizes above 65535 would lose
    // their upper bits.
    jpeg.push_back(static_cast<unsigned char>(height >> 8));
    jpeg.push_back(static_cast<unsigned char>(height));
    jpeg.push_back(static_cast<unsigned char>(width >> 8));
    jpeg.push_back(static_cast<unsigned char>(width));
    jpeg.insert(jpeg.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    // The end marker follows at once, with no scan data between, so the file carries a size but no
    // picture.
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    writeBytes(file, jpeg);
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace enginetest
