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

std::optional<std::string> flushAndClose(FileDescriptor& file) {
    std::optional<std::string> failure;
    if (::fsync(file.get()) != 0) failure = reasonOf(errno);
    if (const int error = file.reset(); error != 0 && !failure) failure = reasonOf(error);
    return failure;
}

WrittenFile writeFresh(const fs::path& path, const std::string& data) {
    // A folder is not ours to remove: unlink refuses it, and that is the failure.
    if (auto failure = removeFile(path)) return {{}, *failure};
    FreshFile fresh = createFreshFile(path);
    if (!fresh.fd) return {{}, fresh.failure};
    if (const int error = writeAll(fresh.fd.get(), data.data(), data.size()); error != 0) {
        fresh.fd.reset();
        return {{}, removedAfter(reasonOf(error), path)};
    }
    return {std::move(fresh.fd), {}};
}

std::optional<std::string> writeDurably(const fs::path& path, const std::string& data) {
    WrittenFile fresh = writeFresh(path, data);
    if (!fresh.file) return fresh.failure;
    if (auto failure = flushAndClose(fresh.file)) return removedAfter(*failure, path);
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
    const FileDescriptor opened(::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened) ::fsync(opened.get());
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
