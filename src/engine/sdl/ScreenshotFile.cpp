/*
 * Turns a surface into PNG bytes in memory, then puts them on disk under the wanted name.
 * SDL_image writes through an SDL_RWops whose callbacks fill a buffer owned by the encoding
 * function, so a failed encoding touches nothing on disk. The finished bytes go to a fresh
 * temporary file, which is closed and then renamed over the target. Once that file exists, any
 * failure removes it and comes back as text.
 */
#include "engine/sdl/ScreenshotFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include <SDL_image.h>
#include <unistd.h>

#include "engine/FreshFile.h"

namespace engine::sdl {

namespace {

// An SDL stream into a growing buffer: the PNG is encoded whole before any byte reaches
// the disk.
struct Encoded {
    std::vector<unsigned char> bytes;
    // Where the next write lands. A seek may put it past the end; the write after it then grows
    // the buffer and the gap holds zeros.
    std::size_t at = 0;
};

Encoded& encodedOf(SDL_RWops* stream) { return *static_cast<Encoded*>(stream->hidden.unknown.data1); }

Sint64 encodedSize(SDL_RWops* stream) { return static_cast<Sint64>(encodedOf(stream).bytes.size()); }

Sint64 encodedSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    Encoded& encoded = encodedOf(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(encoded.at)
                                                : static_cast<Sint64>(encoded.bytes.size());
    // SDL_SetError returns -1, which is how a seek reports failure; the position stays as it was.
    if (base + offset < 0) return SDL_SetError("seek before the start");
    encoded.at = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(encoded.at);
}

size_t encodedRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t encodedWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    Encoded& encoded = encodedOf(stream);
    const std::size_t length = size * count;
    // Grows only when the write passes the end, so going back to patch bytes keeps what follows:
    // with 100 bytes and at = 8, writing 4 replaces bytes 8 to 11 and the size stays 100.
    if (encoded.bytes.size() < encoded.at + length) encoded.bytes.resize(encoded.at + length);
    std::memcpy(encoded.bytes.data() + encoded.at, data, length);
    encoded.at += length;
    return count;
}

// Frees the stream alone: the buffer belongs to encodePng, which still reads it after the close.
int encodedClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

std::optional<std::vector<unsigned char>> encodePng(SDL_Surface& picture, std::string& failure) {
    Encoded encoded;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        failure = SDL_GetError();
        return std::nullopt;
    }
    stream->size = encodedSize;
    stream->seek = encodedSeek;
    stream->read = encodedRead;
    stream->write = encodedWrite;
    stream->close = encodedClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &encoded;
    // The last argument has SDL_image close the stream itself, so it must not be freed again here.
    const int result = IMG_SavePNG_RW(&picture, stream, 1);
    if (result != 0) {
        failure = IMG_GetError();
        return std::nullopt;
    }
    return std::move(encoded.bytes);
}

std::string systemReason(int error) { return std::generic_category().message(error); }

}  // namespace

std::filesystem::path screenshotTemporaryName(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

std::optional<std::string> writePngInPlace(SDL_Surface& picture, const std::filesystem::path& file) {
    std::string failure;
    const auto png = encodePng(picture, failure);
    if (!png) return "cannot encode the PNG: " + failure;
    const std::filesystem::path temporary = screenshotTemporaryName(file);
    FreshFile fresh = createFreshFile(temporary);
    if (!fresh.fd) return fresh.failure;
    int error = writeAll(fresh.fd.get(), reinterpret_cast<const char*>(png->data()), png->size());
    // Closed before the rename, because a close can still report a failed write. An earlier write
    // error takes precedence over it.
    const int closed = fresh.fd.reset();
    if (error == 0) error = closed;
    // errno is kept at once, since the unlink below may change it.
    if (error == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error == 0) return std::nullopt;
    ::unlink(temporary.c_str());
    return systemReason(error);
}

}  // namespace engine::sdl
