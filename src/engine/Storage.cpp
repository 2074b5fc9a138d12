/*
 * Saves and loads JSON files in one folder so that a target name holds either the old content or
 * the complete new one. A save turns the value into text, writes and flushes a temporary file,
 * renames it over the target and then syncs the folder; that order is what protects the old file.
 * A load that cannot parse a file renames it out of the way, and if that fails the name goes into
 * kept_, which makes later saves to it refuse.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string reasonOf(int error) { return std::strerror(error); }

// Writes all of `data` to a new file, flushed to the disk; the reason on failure.
std::optional<std::string> writeDurably(const fs::path& path, const std::string& data) {
    // O_TRUNC lets a temporary file left by an interrupted save be reused under the same name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return reasonOf(errno);
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The error is copied first because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return reasonOf(error);
        }
        // A write may take only part of the data: if 4096 of 10000 bytes go out, the next pass
        // continues at offset 4096.
        written += static_cast<std::size_t>(n);
    }
    // The flush has to come before the rename, or a power cut could leave the new name pointing at
    // data that never reached the disk.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return reasonOf(error);
    }
    if (::close(fd) != 0) return reasonOf(errno);
    return std::nullopt;
}

// Makes a finished rename survive a power cut as well.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is ignored, since the rename has already taken place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(fs::path documentsDir, Logger& log) : dir_(std::move(documentsDir)), log_(log) {
    if (dir_.empty()) return;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) log_.line("Could not create the documents folder " + dir_.string() + ": " + ec.message());
}

bool Storage::saveJson(const std::string& file, const nlohmann::json& value) {
    if (kept_.count(file) != 0) {
        log_.line("Not saving " + file + ": it holds unreadable data that could not be moved aside");
        return false;
    }
    const fs::path target = pathOf(file);
    // The temporary file sits next to the target so the rename never crosses disks.
    fs::path temporary = target;
    temporary += ".tmp";

    std::string data;
    try {
        // dump throws on text that is not valid UTF-8. It runs before any file is opened, so such
        // a failure leaves the disk untouched.
        data = value.dump();
    } catch (const nlohmann::json::exception& e) {
        log_.line("Could not save " + file + ": " + e.what());
        return false;
    }

    if (auto failure = writeDurably(temporary, data)) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        log_.line("Could not save " + file + ": " + *failure);
        return false;
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        log_.line("Could not save " + file + ": " + ec.message());
        return false;
    }
    syncFolder(target.parent_path());
    if (observer_) observer_(file);
    return true;
}

std::optional<nlohmann::json> Storage::loadJson(const std::string& file) {
    const fs::path path = pathOf(file);
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;

    std::string text;
    bool readable = fs::is_regular_file(path, ec);
    if (readable) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        readable = in.good() || in.eof();
        text = buffer.str();
    }
    if (readable) {
        // With false as the last argument a syntax error gives a discarded value instead of an
        // exception. An empty file fails to parse too and is moved aside.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }

    // Kept for a look later, out of the way of the defaults that replace it.
    fs::path aside = path;
    aside += ".corrupt";
    // A free name is looked for because rename would replace an earlier copy. With .corrupt and
    // .corrupt-1 taken, the file becomes .corrupt-2.
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        // With no copy kept, the unreadable file itself must not be written over.
        kept_.insert(file);
        log_.line("Could not read " + file + " (not valid JSON); moving it aside failed: " + ec.message() +
                  "; it stays as it is and is not overwritten");
    } else {
        log_.line("Could not read " + file + " (not valid JSON); moved it to " + aside.filename().string());
    }
    return std::nullopt;
}

bool Storage::exists(const std::string& file) const {
    std::error_code ec;
    return fs::is_regular_file(pathOf(file), ec);
}

}  // namespace engine
