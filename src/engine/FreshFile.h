#pragma once
// A file made anew at a name: whatever stood there (a file, a symlink, a FIFO) is removed
// first, and the new one is created with O_CREAT|O_EXCL|O_NOFOLLOW, so a write never goes
// through a link planted at the name or into a file that someone else holds open.

#include <filesystem>
#include <string>

namespace engine {

// Owns one open file descriptor; closes it when dropped. -1 holds nothing.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release();
    // Closes what is held; the close's errno value, 0 when it went well or nothing was held.
    int reset();

private:
    int fd_ = -1;
};

struct FreshFile {
    FileDescriptor fd;    // open for writing; empty on failure
    std::string failure;  // the system's reason otherwise ("No such file or directory")
};

// Removes what stands at `path` (a folder there is left alone, and the creation fails) and
// creates an empty file there for writing, readable by all, never following a link.
FreshFile createFreshFile(const std::filesystem::path& path);

// Writes all of `size` bytes from `data`, going on after short writes; the errno value of
// the failure, 0 when all was written.
int writeAll(int fd, const char* data, std::size_t size);

}  // namespace engine
