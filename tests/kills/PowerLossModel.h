#pragma once
// A model of one folder on a disk, driven by the trace of the file calls a game made
// (FileCallShim.c), that says which folders a power cut at that point could leave:
// - a file's bytes not yet flushed (fsync) may be lost: the file then holds what it held
//   at its last flush (nothing, for a file never flushed);
// - a name made, renamed, linked or removed since the folder's last flush may be undone,
//   each one on its own (applied in order, those kept).

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kills {

using Folder = std::map<std::string, std::string>;  // file name -> bytes

class PowerLossModel {
public:
    explicit PowerLossModel(Folder initial);  // what the folder holds, all of it on the disk

    // One line of the trace. False for a line it does not know.
    bool apply(const std::string& line);

    // Every folder a power cut now could leave, each once. When there are more ways than
    // `most`, the folders of `most` ways drawn at random (seeded by `seed`) besides the
    // extremes (nothing lost, everything that may be lost lost).
    std::vector<Folder> afterPowerCut(std::size_t most, unsigned seed) const;

    // The folder with nothing lost.
    Folder now() const;
    // The text of the last "mark" line, if any.
    const std::optional<std::string>& lastMark() const { return mark_; }

private:
    struct NameChange {
        enum class Kind { Make, Rename, Link, Remove } kind;
        std::string from;  // the name made or removed, or the old name
        std::string to;
        int file = 0;      // made: the file
    };
    Folder folderOf(std::uint64_t changesKept, const std::map<int, bool>& flushedOnly) const;

    std::map<std::string, int> names_;         // now
    std::map<std::string, int> flushedNames_;  // at the folder's last flush
    std::vector<NameChange> changes_;          // since then
    std::map<int, std::string> bytes_;         // now
    std::map<int, std::string> flushedBytes_;  // at each file's last flush
    std::map<unsigned long long, int> fileOfInode_;
    std::optional<unsigned long long> folderInode_;
    std::optional<std::string> mark_;
    int nextFile_ = 1;
};

}  // namespace kills
