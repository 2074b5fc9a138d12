/*
 * Picks where a benchmark's saves go and names the file system there, so that timings can be read
 * against the kind of disk.
 */
#include "support/Documents.h"

#include <sys/vfs.h>

#include <cstdlib>

namespace boxing::bench {

ScratchFolder documentsFolder(const std::string& purpose)
{
    const char* root = std::getenv("BOXING_BENCH_DOCUMENTS");
    // A variable set to an empty string counts as unset.
    return ScratchFolder("bench-" + purpose, ScratchFolder::Medium::Disk,
                         root && *root ? std::filesystem::path(root) : std::filesystem::path());
}

std::string fileSystemOf(const std::filesystem::path& folder)
{
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) return "unknown";
    // The btrfs number has bit 31 set, so a signed 32-bit f_type would be negative without this
    // cast.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53UL: return "ext4";
    case 0x01021994UL: return "tmpfs";
    case 0x794C7630UL: return "overlay";
    case 0x58465342UL: return "xfs";
    case 0x9123683EUL: return "btrfs";
    case 0x65735546UL: return "fuse";
    case 0x6969UL: return "nfs";
    default: return "other";
    }
}

}  // namespace boxing::bench
