/*
 * Picks a base folder, has mkdtemp make a unique folder in it, and on destruction restores
 * permissions before deleting the tree.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace boxing::testkit {

namespace fs = std::filesystem;

namespace {

fs::path baseFor(ScratchFolder::Medium medium, const fs::path& below)
{
    std::error_code ec;
    if (!below.empty()) {
        // A failure here is not reported at once: mkdtemp then finds no base folder and the
        // constructor throws.
        fs::create_directories(below, ec);
        return below;
    }
    if (medium == ScratchFolder::Medium::Memory && fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    const fs::path temporary = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : temporary;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& purpose, Medium medium, const fs::path& below)
{
    const fs::path base = baseFor(medium, below);
    std::string pattern = (base / ("boxing-" + purpose + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so path_ can take the name only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder below " + base.string());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // The walk reaches a folder before increment opens it, so rights given back here let it go
        // down inside.
        if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

}  // namespace boxing::testkit
