#pragma once
// Small POSIX steps that saving is made of: a file created fresh (engine/FreshFile.h), written and flushed to
// the disk, a rename into place, a removal whose failure is told, a folder flushed so
// finished renames survive a power cut, and a name beside a file that nothing holds yet,
// claimed without ever replacing what is there. Saving makes its file calls here only.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/FreshFile.h"

namespace engine {

// The system's text for an errno value ("Permission denied").
std::string reasonOf(int error);

// Flushes the file to the disk and closes it. Nothing on success; the reason otherwise
// (closed either way).
std::optional<std::string> flushAndClose(FileDescriptor& file);

struct WrittenFile {
    FileDescriptor file;  // open, holding all the data, not yet flushed
    std::string failure;  // the system's reason, when `file` is not open
};

// Writes all of `data` to a file made new at `path`: whatever stands at that name (a file,
// a symbolic link, a pipe) is removed first and never followed, and the file is created
// with O_CREAT|O_EXCL|O_NOFOLLOW, so no write ever lands outside the folder or in a file
// someone else holds open. A folder at the name is left alone, and is the failure. On
// failure nothing of ours is left behind.
WrittenFile writeFresh(const std::filesystem::path& path, const std::string& data);

// writeFresh, then flushed to the disk and closed. Nothing on success; the system's reason
// on failure, with the half-written file removed.
std::optional<std::string> writeDurably(const std::filesystem::path& path, const std::string& data);

// Renames `from` over `to`. Nothing on success; on failure the reason, and `from` is removed.
std::optional<std::string> renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the file (never a folder) at `path`. Nothing when it is gone (or was never there);
// the system's reason when it stays.
std::optional<std::string> removeFile(const std::filesystem::path& path);

// Whether something (of any kind, a dangling link too) stands at `path`; whether it is a
// plain file, not followed through a link.
bool isPresent(const std::filesystem::path& path);
bool isPlainFile(const std::filesystem::path& path);
// What stands at `path`, for a log line: "a folder", "a symbolic link", "a pipe", ...
std::string kindOf(const std::filesystem::path& path);

// Makes the folder (and its parents) when it is not there. Whether it had to be made
// again; nothing is done when it exists or cannot be made.
bool remakeFolderIfGone(const std::filesystem::path& folder);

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
