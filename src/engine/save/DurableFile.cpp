#include "engine/save/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::string reasonOf(int error) { return std::strerror(error); }

namespace {

// Removes a temporary file of ours after a failure; the reason, with a word on the file
// when it stays (the next write of the name removes it then).
std::string removedAfter(const std::string& reason, const fs::path& temporary) {
    if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) return reason;
    return reason + " (and " + temporary.filename().string() + " could not be removed: " + reasonOf(errno) + ")";
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void FileHandle::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<std::string> FileHandle::flushAndClose() {
    std::optional<std::string> failure;
    if (::fsync(fd_) != 0) failure = reasonOf(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && !failure) failure = reasonOf(errno);
    return failure;
}

FreshFile writeFresh(const fs::path& path, const std::string& data) {
    // A folder is not ours to remove: unlink refuses it, and that is the failure.
    if (auto failure = removeFile(path)) return {{}, *failure};
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.isOpen()) return {{}, reasonOf(errno)};
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(file.fd(), data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            file = FileHandle();
            return {{}, removedAfter(reasonOf(error), path)};
        }
        written += static_cast<std::size_t>(n);
    }
    return {std::move(file), {}};
}

std::optional<std::string> writeDurably(const fs::path& path, const std::string& data) {
    FreshFile fresh = writeFresh(path, data);
    if (!fresh.file.isOpen()) return fresh.failure;
    if (auto failure = fresh.file.flushAndClose()) return removedAfter(*failure, path);
    return std::nullopt;
}

std::optional<std::string> renameOver(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return std::nullopt;
    return removedAfter(reasonOf(errno), from);
}

std::optional<std::string> removeFile(const fs::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return std::nullopt;
    return reasonOf(errno);
}

bool isPresent(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool isPlainFile(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string kindOf(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "nothing";
    if (S_ISREG(info.st_mode)) return "a plain file";
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISLNK(info.st_mode)) return "a symbolic link";
    if (S_ISFIFO(info.st_mode)) return "a pipe";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    return "not a plain file";
}

bool remakeFolderIfGone(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return false;
    fs::create_directories(folder, ec);
    return !ec;
}

void syncFolder(const fs::path& folder) {
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    const FileHandle opened(::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.isOpen()) ::fsync(opened.fd());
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
                if (::unlink(candidate.c_str()) != 0) {
                    return {{}, reasonOf(error) + " (it is now under both names, " + candidate.filename().string() +
                                    " too)"};
                }
                return {{}, reasonOf(error)};
            }
            return {candidate, {}};
        }
        const int error = errno;
        if (error == EEXIST) continue;
        if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != EXDEV && error != EMLINK) {
            return {{}, reasonOf(error)};
        }
        // A folder, or a file system without hard links: look first, then rename.
        if (isPresent(candidate)) continue;
        if (::rename(from.c_str(), candidate.c_str()) == 0) return {candidate, {}};
        return {{}, reasonOf(errno)};
    }
    return {{}, "every name for a copy is taken"};
}

}  // namespace engine
