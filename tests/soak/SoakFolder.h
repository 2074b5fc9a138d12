#pragma once
// A fresh documents folder for one soak run, removed at the end. Memory-backed when the
// machine has it: the game flushes every save to the disk, and thousands of saves would
// otherwise make the soak wait on the disk instead of playing.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace boxing::soak {

class SoakFolder {
public:
    SoakFolder()
    {
        std::error_code ec;
        for (const std::filesystem::path& base : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path(ec)}) {
            if (base.empty() || !std::filesystem::is_directory(base, ec)) continue;
            std::string pattern = (base / "boxing-soak-XXXXXX").string();
            if (::mkdtemp(pattern.data()) != nullptr) {
                path_ = pattern;
                return;
            }
        }
    }
    ~SoakFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    SoakFolder(const SoakFolder&) = delete;
    SoakFolder& operator=(const SoakFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace boxing::soak
