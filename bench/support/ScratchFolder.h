#pragma once
// A fresh folder for one benchmark's saved files, removed with it. It lies below
// $BOXING_BENCH_DOCUMENTS when that is set (so the saves can be measured on the disk the
// player's files would be on), else in the system's temporary folder.

#include <filesystem>
#include <string>

namespace boxing::bench {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The kind of file system a folder lies on ("ext4", "tmpfs", "overlay", ...).
std::string fileSystemOf(const std::filesystem::path& folder);

}  // namespace boxing::bench
