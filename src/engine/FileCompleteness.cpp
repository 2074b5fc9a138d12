/*
 * Picks a check by the lowercased file extension and returns either a description of the cut or
 * nothing. Images need only their last bytes, so the path overload of cutShort reads just those;
 * an MP3 is read whole, because each frame's position follows from the length of the one before.
 * Nothing is also the answer for a file that was not judged, so callers can't take it as proof
 * that a file is whole.
 */
#include "engine/FileCompleteness.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

std::string lowerExtension(const std::string& fileName) {
    std::string extension = std::filesystem::path(fileName).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// The cast keeps a byte such as 0xFF at 255 where char is signed; sign extension would spoil the
// shifts that build a header. The index is not checked, so callers test the size first.
std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

bool endsWith(std::string_view bytes, std::string_view tail) {
    return bytes.size() >= tail.size() && bytes.substr(bytes.size() - tail.size()) == tail;
}

// Images are judged by their last bytes (`tail`) alone; `size` is the whole file's.
std::optional<std::string> imageCut(const std::string& extension, std::string_view tail, std::size_t size) {
    // The view over this array needs its explicit size: it starts with zero bytes, so a length
    // found by scanning for a terminator would be 0, and endsWith accepts an empty tail for every
    // file.
    static constexpr char iend[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', '\xAE', 'B', '`', '\x82'};
    if (extension == ".png") {
        if (endsWith(tail, std::string_view(iend, sizeof iend))) return std::nullopt;
        return "ends without the PNG end chunk after " + std::to_string(size) + " bytes";
    }
    if (endsWith(tail, "\xFF\xD9")) return std::nullopt;
    return "ends without the JPEG end marker after " + std::to_string(size) + " bytes";
}

// Equals the size of iend, the longest ending compared. With fewer bytes every PNG read by path
// would be reported as cut.
constexpr std::size_t imageTailBytes = 12;

bool isImage(const std::string& extension) { return extension == ".png" || extension == ".jpg" || extension == ".jpeg"; }

// The length of the MPEG audio frame (layer III) whose header starts at `at`; 0 when there
// is no such header there.
std::size_t mp3FrameLength(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    const std::uint32_t header = (std::uint32_t{byteAt(bytes, at)} << 24) | (std::uint32_t{byteAt(bytes, at + 1)} << 16) |
                                 (std::uint32_t{byteAt(bytes, at + 2)} << 8) | std::uint32_t{byteAt(bytes, at + 3)};
    if ((header >> 21) != 0x7FF) return 0;
    const unsigned version = (header >> 19) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    const unsigned layer = (header >> 17) & 3;    // 1: layer III
    const unsigned bitrateIndex = (header >> 12) & 15;
    const unsigned rateIndex = (header >> 10) & 3;
    const unsigned padding = (header >> 9) & 1;
    // Refuses reserved values, other layers and the bitrate indexes without a fixed rate. This
    // also keeps the table lookups below in range: 1 to 14 for bitrates, 0 to 2 for sample rates.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr std::array<unsigned, 15> mpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<unsigned, 15> mpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<unsigned, 3> mpeg1Rates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const unsigned kbps = (mpeg1 ? mpeg1Kbps : mpeg2Kbps)[bitrateIndex];
    // MPEG 2 halves the MPEG 1 rate and MPEG 2.5 quarters it: index 0 gives 44100, 22050 or 11025.
    const unsigned rate = mpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    // For MPEG 1 at 128 kbps and 44100 Hz, 144 * 128 * 1000 / 44100 gives 417 bytes, or 418 with
    // padding. A valid header never yields 0, so the walk in mp3Cut always moves on.
    return (mpeg1 ? 144 : 72) * kbps * 1000 / rate + padding;
}

std::optional<std::string> mp3Cut(std::string_view bytes) {
    std::size_t at = 0;
    // An ID3v2 tag: "ID3", version, flags, then its size in four 7-bit bytes.
    if (bytes.size() >= 10 && bytes.substr(0, 3) == "ID3") {
        std::size_t size = 0;
        // Seven bits count per byte: 0, 0, 2, 1 gives 2 * 128 + 1 = 257. The size leaves out the
        // 10-byte header and the optional 10-byte footer, which are added next.
        for (std::size_t i = 6; i < 10; ++i) size = (size << 7) | (byteAt(bytes, i) & 0x7F);
        at = 10 + size + ((byteAt(bytes, 5) & 0x10) != 0 ? 10 : 0);
    }
    std::size_t end = bytes.size();
    if (end >= at + 128 && bytes.substr(end - 128, 3) == "TAG") end -= 128;  // an ID3v1 tag
    std::size_t frames = 0;
    while (at < end) {
        const std::size_t length = mp3FrameLength(bytes, at);
        if (length == 0) {
            if (frames == 0) return std::nullopt;  // not an MP3 stream this walk understands
            return "holds no audio frame at byte " + std::to_string(at) + " of " + std::to_string(bytes.size()) +
                   ", after " + std::to_string(frames) + " frames";
        }
        // A frame that ends exactly at `end` is whole. One of 417 bytes at 1000 with `end` at 1300
        // is 117 bytes short.
        if (at + length > end) {
            return "ends inside its audio frame " + std::to_string(frames + 1) + ", " + std::to_string(at + length - end) +
                   " bytes short";
        }
        at += length;
        ++frames;
    }
    return std::nullopt;
}

}  // namespace

// `bytes` must be the whole file: the MP3 walk starts at its first byte and the image messages
// quote its size.
std::optional<std::string> cutShort(const std::string& fileName, std::string_view bytes) {
    const std::string extension = lowerExtension(fileName);
    if (isImage(extension)) return imageCut(extension, bytes, bytes.size());
    if (extension == ".mp3") return mp3Cut(bytes);
    return std::nullopt;
}

std::optional<std::string> cutShort(const std::filesystem::path& file) {
    const std::string extension = lowerExtension(file.filename().string());
    if (!isImage(extension) && extension != ".mp3") return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    if (extension == ".mp3") {
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return mp3Cut(bytes);
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    // Files shorter than the tail are read from the start, so an empty image gives an empty tail
    // and is reported as cut after 0 bytes.
    const std::streamoff from = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(imageTailBytes));
    in.seekg(from);
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    if (!in) return std::nullopt;
    return imageCut(extension, tail, static_cast<std::size_t>(size));
}

}  // namespace engine
