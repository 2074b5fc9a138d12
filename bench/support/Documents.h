#pragma once
// Where a benchmark keeps its saved files, and what kind of disk that is.

#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"

namespace boxing::bench {

using testkit::ScratchFolder;

// A fresh documents folder for one benchmark, removed with it. It lies below
// $BOXING_BENCH_DOCUMENTS when that is set (so the saves are measured on the disk the
// player's files would be on), else in the system's temporary folder.
ScratchFolder documentsFolder(const std::string& purpose);

// The kind of file system a folder lies on ("ext4", "tmpfs", "overlay", ...).
std::string fileSystemOf(const std::filesystem::path& folder);

}  // namespace boxing::bench
