#pragma once
// Small POSIX steps that saving is made of: a file written and flushed to the disk, a
// folder flushed so finished renames survive a power cut, and a name beside a file that
// nothing holds yet, claimed without ever replacing what is there.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The system's text for an errno value ("Permission denied").
std::string reasonOf(int error);

// Writes all of `data` to `path` (created or emptied first) and flushes it to the disk.
// Nothing on success; the system's reason on failure, with the half-written file removed
// (a file or folder that kept it from being opened is left alone).
std::optional<std::string> writeDurably(const std::filesystem::path& path, const std::string& data);

// Flushes a folder, so the renames and links done in it last through a power cut.
void syncFolder(const std::filesystem::path& folder);

struct ClaimedName {
    std::filesystem::path path;  // the new name, when claimed
    std::string failure;         // the system's reason otherwise
};

// Gives `from` a new name `base`, `base-1`, `base-2`, ... (the first not taken), never
// replacing a file that holds one of those names; `from` itself is gone afterwards. The
// folder is flushed between the new name and the removal of the old one, so the file
// survives a power cut at any point.
ClaimedName moveToFreshName(const std::filesystem::path& from, const std::filesystem::path& base);

}  // namespace engine
