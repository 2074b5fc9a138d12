#include "engine/save/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

std::string reasonOf(int error) { return std::strerror(error); }

std::optional<std::string> writeDurably(const fs::path& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Nothing was made: whatever stands in the way stays as it is.
    if (fd < 0) return reasonOf(errno);
    const auto giveUp = [&](int error) {
        ::close(fd);
        ::unlink(path.c_str());
        return reasonOf(error);
    };
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return giveUp(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return giveUp(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return reasonOf(error);
    }
    return std::nullopt;
}

void syncFolder(const fs::path& folder) {
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

namespace {

fs::path numbered(const fs::path& base, int n) {
    if (n == 0) return base;
    fs::path name = base;
    name += "-" + std::to_string(n);
    return name;
}

// Past this many copies of one file something else is wrong; no name is claimed.
constexpr int mostCopies = 10000;

}  // namespace

ClaimedName moveToFreshName(const fs::path& from, const fs::path& base) {
    for (int n = 0; n < mostCopies; ++n) {
        const fs::path candidate = numbered(base, n);
        // A hard link is never made over an existing name, so no earlier copy is lost
        // even if something else makes one in between.
        if (::link(from.c_str(), candidate.c_str()) == 0) {
            // The new name reaches the disk before the old one goes: a power cut between
            // the two leaves the file under one name or both, never under none.
            syncFolder(candidate.parent_path());
            if (::unlink(from.c_str()) != 0) {
                const int error = errno;
                ::unlink(candidate.c_str());
                return {{}, reasonOf(error)};
            }
            return {candidate, {}};
        }
        const int error = errno;
        if (error == EEXIST) continue;
        if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != EXDEV && error != EMLINK) {
            return {{}, reasonOf(error)};
        }
        // A file system without hard links: look first, then rename.
        std::error_code ec;
        if (fs::exists(candidate, ec) || ec) continue;
        if (::rename(from.c_str(), candidate.c_str()) == 0) return {candidate, {}};
        return {{}, reasonOf(errno)};
    }
    return {{}, "every name for a copy is taken"};
}

}  // namespace engine
