#pragma once
// The app's documents folder, and JSON tables saved there.
//
// A save writes a temporary file, flushes it and renames it over the old file, so a crash
// never leaves a half-written save; a failed save is logged with the file's name and the
// reason and leaves the old file intact. A load that finds no file gives nothing; one
// that finds a file it cannot parse logs it, moves the file aside (a copy is kept) and
// gives nothing.

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Logger;

class Storage {
public:
    Storage(std::filesystem::path documentsDir, Logger& log);

    const std::filesystem::path& documentsDir() const { return dir_; }
    std::filesystem::path pathOf(const std::string& file) const { return dir_ / file; }

    bool saveJson(const std::string& file, const nlohmann::json& value);
    std::optional<nlohmann::json> loadJson(const std::string& file);
    bool exists(const std::string& file) const;

    // Called after every successful save with the file's name (the headless write log).
    void setWriteObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    std::filesystem::path dir_;
    Logger& log_;
    std::function<void(const std::string&)> observer_;
    // Unreadable files that could not be moved aside: never overwritten in this run.
    std::set<std::string> kept_;
};

}  // namespace engine
