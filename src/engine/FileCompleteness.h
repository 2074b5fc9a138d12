#pragma once
// Tells an image or sound file that was cut short (a copy that stopped half-way, a full
// disk) from a whole one. The decoders take such files without a word: a JPEG shows grey
// below the cut, an MP3 plays until it, a PNG missing only its end marker decodes in full.
//
// - PNG: the file ends with the IEND chunk;
// - JPEG: the file ends with the end-of-image marker;
// - MP3: the frames, walked by their headers from the first (past an ID3v2 tag), end at the
//   end of the file or at an ID3v1 tag; a frame the file ends inside is a cut.
// Other files, and files that cannot be opened, are not judged here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What shows the file was cut short ("ends inside a frame at byte 2048 of 3133"); nothing
// when it looks whole or is not one of the kinds above.
std::optional<std::string> cutShort(const std::filesystem::path& file);

// The same for bytes already read, by the file name's extension.
std::optional<std::string> cutShort(const std::string& fileName, std::string_view bytes);

}  // namespace engine
