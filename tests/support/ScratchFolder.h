#pragma once
// A fresh, empty folder of its own for one test, benchmark or run, removed with everything
// in it when the object goes (its permissions given back first, should a test have taken
// them away). Made with mkdtemp, so runs side by side never share one.

#include <filesystem>
#include <string>

namespace boxing::testkit {

class ScratchFolder {
public:
    enum class Medium {
        Disk,    // the system's temporary folder
        Memory,  // /dev/shm where the machine has it (runs that flush thousands of saves), else Disk
    };

    // "boxing-<purpose>-XXXXXX" below `below` when it is given (made first if missing), else
    // on the medium. Throws std::runtime_error when no folder can be made.
    explicit ScratchFolder(const std::string& purpose, Medium medium = Medium::Disk,
                           const std::filesystem::path& below = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace boxing::testkit
