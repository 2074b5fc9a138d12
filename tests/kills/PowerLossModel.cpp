/*
 * Replays a file call trace into two views of one folder, the current one and the one last
 * flushed, and builds from them the folders a power cut could leave. Names map to file numbers and
 * bytes are kept per number, so a rename or link moves no bytes. Lines must come in trace order,
 * because writes and flushes find their file through the inode an earlier open recorded. The
 * candidate folders come from pairing subsets of the pending name changes with choices of which
 * files lose their unflushed bytes.
 */
#include "PowerLossModel.h"

#include <fcntl.h>

#include <cstdint>
#include <random>
#include <set>
#include <sstream>

namespace kills {

namespace {

// Takes lower-case digits only: "4a" gives 4 * 16 + 10 = 74. An odd last digit is dropped.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        bytes.push_back(static_cast<char>(digit(hex[k]) * 16 + digit(hex[k + 1])));
    }
    return bytes;
}

}  // namespace

PowerLossModel::PowerLossModel(Folder initial) {
    for (auto& [name, bytes] : initial) {
        const int file = nextFile_++;
        names_[name] = file;
        bytes_[file] = bytes;
        flushedBytes_[file] = bytes;
    }
    flushedNames_ = names_;
}

bool PowerLossModel::apply(const std::string& line) {
    std::istringstream in(line);
    std::string call;
    in >> call;
    if (call == "open") {
        unsigned long long inode = 0;
        std::string flagsText;
        std::string name;
        in >> inode >> flagsText >> name;
        // The trace writes the flags in octal.
        const int flags = static_cast<int>(std::stol(flagsText, nullptr, 8));
        if (name == ".") {
            folderInode_ = inode;
            return true;
        }
        int file = 0;
        if (const auto found = names_.find(name); found != names_.end()) {
            file = found->second;
        } else {
            file = nextFile_++;
            names_[name] = file;
            bytes_[file].clear();
            flushedBytes_[file].clear();
            changes_.push_back({NameChange::Kind::Make, name, {}, file});
        }
        // Only the current bytes go; the flushed ones stay, so a cut after a truncation can still
        // bring the old text back.
        if ((flags & O_TRUNC) != 0) bytes_[file].clear();
        // Set again at each open, so an inode number the system reuses points to the newer file.
        fileOfInode_[inode] = file;
        return true;
    }
    if (call == "write") {
        unsigned long long inode = 0;
        long long offset = 0;
        std::string hex;
        in >> inode >> offset >> hex;
        std::string& bytes = bytes_[fileOfInode_.at(inode)];
        const std::string data = fromHex(hex);
        const auto at = static_cast<std::size_t>(offset);
        // A write past the end fills the gap with zeros: 3 bytes at offset 5 of an empty file make
        // 8 bytes, the first 5 zero.
        if (bytes.size() < at + data.size()) bytes.resize(at + data.size(), '\0');
        bytes.replace(at, data.size(), data);
        return true;
    }
    if (call == "fsync") {
        unsigned long long inode = 0;
        in >> inode;
        if (folderInode_ && inode == *folderInode_) {
            // Flushing the folder settles names, not bytes: a name can be durable while its file's
            // bytes may still be lost.
            flushedNames_ = names_;
            changes_.clear();
        } else {
            const int file = fileOfInode_.at(inode);
            flushedBytes_[file] = bytes_[file];
        }
        return true;
    }
    if (call == "close" || call == "mkdir") return true;
    if (call == "rename" || call == "link") {
        std::string from;
        std::string to;
        in >> from >> to;
        const int file = names_.at(from);
        // A file that already had this name loses it here, but its number and bytes stay, since
        // undoing the rename must bring it back.
        names_[to] = file;
        if (call == "rename") names_.erase(from);
        changes_.push_back({call == "rename" ? NameChange::Kind::Rename : NameChange::Kind::Link, from, to, file});
        return true;
    }
    if (call == "unlink") {
        std::string name;
        in >> name;
        names_.erase(name);
        changes_.push_back({NameChange::Kind::Remove, name, {}, 0});
        return true;
    }
    if (call == "mark") {
        std::string text;
        in >> text;
        mark_ = text;
        return true;
    }
    return false;
}

// Bit k of changesKept keeps changes_[k]: 5 (binary 101) keeps the first and third. A file missing
// from flushedOnly, or false in it, has its current bytes.
Folder PowerLossModel::folderOf(std::uint64_t changesKept, const std::map<int, bool>& flushedOnly) const {
    std::map<std::string, int> names = flushedNames_;
    for (std::size_t k = 0; k < changes_.size(); ++k) {
        if ((changesKept >> k & 1U) == 0) continue;
        const NameChange& change = changes_[k];
        switch (change.kind) {
            case NameChange::Kind::Make: names[change.from] = change.file; break;
            case NameChange::Kind::Remove: names.erase(change.from); break;
            case NameChange::Kind::Rename:
            case NameChange::Kind::Link:
                // The old name may be absent because the change that made it was not kept; the
                // rename then does nothing, and the new name stays with whatever file it had.
                if (const auto found = names.find(change.from); found != names.end()) {
                    const int file = found->second;
                    names[change.to] = file;
                    if (change.kind == NameChange::Kind::Rename) names.erase(change.from);
                }
                break;
        }
    }
    Folder folder;
    for (const auto& [name, file] : names) {
        const auto only = flushedOnly.find(file);
        const bool lost = only != flushedOnly.end() && only->second;
        folder[name] = lost ? flushedBytes_.at(file) : bytes_.at(file);
    }
    return folder;
}

Folder PowerLossModel::now() const {
    Folder folder;
    for (const auto& [name, file] : names_) folder[name] = bytes_.at(file);
    return folder;
}

std::vector<Folder> PowerLossModel::afterPowerCut(std::size_t most, unsigned seed) const {
    // The files whose bytes a power cut could take back.
    std::vector<int> unflushed;
    // Removed files count too, since their names may come back.
    for (const auto& [file, bytes] : bytes_) {
        if (flushedBytes_.at(file) != bytes) unflushed.push_back(file);
    }
    // Ways for the bytes: none lost, all lost, each file alone lost, each file alone kept.
    std::vector<std::map<int, bool>> byteWays;
    std::map<int, bool> none;
    std::map<int, bool> all;
    for (int file : unflushed) all[file] = true;
    byteWays.push_back(none);
    if (!unflushed.empty()) byteWays.push_back(all);
    if (unflushed.size() > 1) {
        for (int file : unflushed) {
            std::map<int, bool> alone = none;
            alone[file] = true;
            byteWays.push_back(alone);
            std::map<int, bool> allBut = all;
            allBut[file] = false;
            byteWays.push_back(allBut);
        }
    }
    const std::size_t changeCount = changes_.size() < 63 ? changes_.size() : 63;
    const std::uint64_t nameWays = std::uint64_t{1} << changeCount;
    const std::uint64_t everything = nameWays - 1;

    std::set<Folder> seen;
    std::vector<Folder> folders;
    const auto add = [&](std::uint64_t kept, const std::map<int, bool>& lost) {
        Folder folder = folderOf(kept, lost);
        if (seen.insert(folder).second) folders.push_back(std::move(folder));
    };
    // With 3 unflushed files there are 2 + 2 * 3 = 8 byte ways; 5 pending changes give 32 * 8 =
    // 256, so a `most` of 256 still tries each one, while 6 changes go to the random draw.
    if (nameWays * byteWays.size() <= most) {
        for (std::uint64_t kept = 0; kept < nameWays; ++kept) {
            for (const auto& lost : byteWays) add(kept, lost);
        }
        return folders;
    }
    add(everything, none);
    add(0, byteWays.back());
    add(0, all);
    add(everything, all);
    std::mt19937_64 random(seed);
    // The mask keeps one bit per change. Draws may repeat, and repeats are dropped, so fewer than
    // `most` folders can come back.
    for (std::size_t k = 0; k < most; ++k) add(random() & everything, byteWays[random() % byteWays.size()]);
    return folders;
}

}  // namespace kills
