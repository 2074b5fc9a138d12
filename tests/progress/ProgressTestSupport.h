#pragma once
// A store over a headless engine's documents folder, and a few helpers to seed and read
// saved files the way a previous run (or a hand edit) would have left them.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/Driver.h"
#include "game/GameState.h"
#include "progress/ProgressStore.h"
#include "progress/SavedFormats.h"
#include "progress/Statistics.h"
#include "support/SavedFileNames.h"

namespace boxing::testing {


inline nlohmann::json sixtyZeros()
{
    return nlohmann::json(std::vector<int>(60, 0));
}

inline nlohmann::json tableWith(std::initializer_list<std::pair<int, int>> entries)
{
    auto table = sixtyZeros();
    for (auto [bout, value] : entries) table[static_cast<std::size_t>(bout - 1)] = value;
    return table;
}

class ProgressFixture : public ::testing::Test {
protected:
    engine::headless::Driver driver;
    GameState state;
    ProgressStore store{state, driver.engine().storage(), driver.engine().log()};
    Statistics stats{state, store, driver.engine().log()};

    engine::Logger& log() { return driver.engine().log(); }
    std::filesystem::path pathOf(const std::string& file) { return driver.engine().storage().pathOf(file); }

    void writeText(const std::string& file, const std::string& text)
    {
        std::ofstream out(pathOf(file), std::ios::binary | std::ios::trunc);
        out << text;
    }
    void writeJson(const std::string& file, const nlohmann::json& value) { writeText(file, value.dump()); }
    // Waits for the save writer: what it wrote, and the failures it logged, are in place.
    void settle() { driver.engine().storage().flush(); }

    std::string readText(const std::string& file)
    {
        settle();
        std::ifstream in(pathOf(file), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Makes every save of `file` fail: its temporary file's place is taken by a folder.
    void blockSavesOf(const std::string& file)
    {
        std::filesystem::create_directories(pathOf(file + ".tmp"));
        std::ofstream(pathOf(file + ".tmp") / "keep") << "x";
    }
    void unblockSavesOf(const std::string& file) { std::filesystem::remove_all(pathOf(file + ".tmp")); }

    void launch()
    {
        store.loadStartupFiles();
        store.loadLevelTable();
    }

    // Lines logged since the last clear that contain `fragment`.
    std::vector<std::string> linesWith(const std::string& fragment)
    {
        settle();
        std::vector<std::string> found;
        for (const auto& line : log().lines()) {
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    void forget()
    {
        settle();
        driver.clearWrites();
        log().clear();
    }
};

}  // namespace boxing::testing
