// The game killed at random moments while it saves, then started again. A child process
// saves the settings record, the ten per-bout tables and one large document over and over,
// each time choosing at random between a small and a big version of each; the parent
// kills it (SIGKILL) after a random delay. After every kill each saved file must hold one
// of the versions written, whole, and a restart of the saved progress store must come up
// with those same valid records, whatever temporary files the kill left behind.
//
// The seed of the random delays is printed; BOXING_FAULT_SEED repeats a run.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "game/GameState.h"
#include "progress/ProgressStore.h"
#include "progress/SavedFormats.h"
#include "progress/SavedTable.h"

namespace boxing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kills = 200;
constexpr int longestDelayUs = 30000;
constexpr const char* bigDocumentFile = "bigDocument.json";

// The nine statistics tables and the completion table.
constexpr std::array<SavedTable, 10> allTables = [] {
    std::array<SavedTable, 10> tables{};
    for (std::size_t k = 0; k < statisticsLoadOrder.size(); ++k) tables[k] = statisticsLoadOrder[k];
    tables.back() = SavedTable::LevelsCompleted;
    return tables;
}();

// The two versions of every record: a fresh player's, and a record as full as it gets.
GameState smallVersion() { return GameState{}; }

GameState bigVersion()
{
    GameState s;
    for (const auto& key : settingsKeys) s.globalVars.*key.member = true;
    for (int bout = 1; bout <= boutCount; ++bout) {
        s.globalLevelsCompleted[bout] = 1;
        for (BoutTable* table : {&s.globalMatchWins, &s.globalMatchLosses, &s.globalRoundsPlayed,
                                 &s.globalHealthDamgeDealt, &s.globalHealthDamgeReceived, &s.globalStaminaDamgeDealt,
                                 &s.globalStaminaDamgeReceived, &s.globalMatchMoves, &s.globalMatchRounds}) {
            (*table)[bout] = INT_MAX - bout;
        }
    }
    return s;
}

// A document far larger than any saved table, so a kill often lands inside its write.
json bigDocument()
{
    json document = json::array();
    for (int i = 0; i < 50000; ++i) document.push_back(i);
    return document;
}

const BoutTable& tableIn(const GameState& s, SavedTable table)
{
    switch (table) {
    case SavedTable::Wins: return s.globalMatchWins;
    case SavedTable::Losses: return s.globalMatchLosses;
    case SavedTable::RoundsPlayed: return s.globalRoundsPlayed;
    case SavedTable::HealthDamageDealt: return s.globalHealthDamgeDealt;
    case SavedTable::HealthDamageReceived: return s.globalHealthDamgeReceived;
    case SavedTable::StaminaDamageDealt: return s.globalStaminaDamgeDealt;
    case SavedTable::StaminaDamageReceived: return s.globalStaminaDamgeReceived;
    case SavedTable::MatchMoves: return s.globalMatchMoves;
    case SavedTable::MatchRounds: return s.globalMatchRounds;
    case SavedTable::LevelsCompleted: return s.globalLevelsCompleted;
    }
    return s.globalMatchRounds;
}

// Every saved file with the two contents it may hold.
struct Versions {
    std::vector<std::string> files;
    std::vector<std::array<json, 2>> contents;

    Versions()
    {
        const GameState small = smallVersion();
        const GameState big = bigVersion();
        add(settingsFileName, encodeSettings(small.globalVars), encodeSettings(big.globalVars));
        for (SavedTable table : allTables) {
            add(fileNameOf(table), encodeTable(tableIn(small, table)), encodeTable(tableIn(big, table)));
        }
        add(bigDocumentFile, json::array({1}), bigDocument());
    }
    void add(const std::string& file, json small, json big)
    {
        files.push_back(file);
        contents.push_back({std::move(small), std::move(big)});
    }
};

// The child: saves the files in a random order, each in a random version, until killed.
[[noreturn]] void saveUntilKilled(const fs::path& folder, const Versions& versions, unsigned seed)
{
    engine::Logger log;
    engine::Storage storage(folder, log);
    GameState state;
    ProgressStore store(state, storage, log);
    const GameState small = smallVersion();
    const GameState big = bigVersion();
    std::mt19937 random(seed);
    std::vector<std::size_t> order(versions.files.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (;;) {
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t i : order) {
            const bool useBig = (random() & 1U) != 0;
            const std::string& file = versions.files[i];
            // The saved records go through the store, as the game saves them.
            if (file == settingsFileName) {
                state.globalVars = useBig ? big.globalVars : small.globalVars;
                store.saveSettings();
            } else if (file == bigDocumentFile) {
                storage.saveJson(file, versions.contents[i][useBig ? 1 : 0]);
            } else {
                for (SavedTable table : allTables) {
                    if (fileNameOf(table) == file) {
                        store.tableOf(table) = tableIn(useBig ? big : small, table);
                        store.saveTable(table);
                    }
                }
            }
        }
    }
}

std::string readWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned chosenSeed()
{
    if (const char* fixed = std::getenv("BOXING_FAULT_SEED")) return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

class KilledWhileSaving : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "boxing-faults-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Each file whole and one of its versions; a message naming the first that is not.
    std::string firstTornFile(const Versions& versions) const
    {
        for (std::size_t i = 0; i < versions.files.size(); ++i) {
            const fs::path path = folder_ / versions.files[i];
            if (!fs::exists(path)) return versions.files[i] + " is missing";
            const json parsed = json::parse(readWhole(path), nullptr, false);
            if (parsed.is_discarded()) return versions.files[i] + " is not whole JSON";
            if (parsed != versions.contents[i][0] && parsed != versions.contents[i][1]) {
                return versions.files[i] + " holds neither version";
            }
        }
        return {};
    }

    // A restart: the store loads every file; nothing may have been set aside as unreadable
    // or mended, and the records must be what the files hold.
    void restartAndCheck(const Versions& versions)
    {
        engine::Logger log;
        engine::Storage storage(folder_, log);
        GameState state;
        ProgressStore store(state, storage, log);
        store.loadStartupFiles();
        store.loadLevelTable();
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            ASSERT_EQ(name.find(".corrupt"), std::string::npos) << name;
            ASSERT_EQ(name.find(".before-repair"), std::string::npos) << name;
        }
        ASSERT_EQ(encodeSettings(state.globalVars), json::parse(readWhole(folder_ / settingsFileName)));
        for (SavedTable table : allTables) {
            ASSERT_EQ(encodeTable(store.tableOf(table)), json::parse(readWhole(folder_ / fileNameOf(table))))
                << fileNameOf(table);
            for (int bout = 1; bout <= boutCount; ++bout) ASSERT_GE(store.tableOf(table)[bout], 0);
        }
        (void)versions;
    }

    fs::path folder_;
};

TEST_F(KilledWhileSaving, EveryFileIsOneWholeVersionAndARestartLoadsIt)
{
    const Versions versions;
    const unsigned seed = chosenSeed();
    std::printf("fault seed %u (BOXING_FAULT_SEED repeats it)\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, longestDelayUs);

    // The files exist before the first kill, as after a first launch.
    {
        engine::Logger log;
        engine::Storage storage(folder_, log);
        for (std::size_t i = 0; i < versions.files.size(); ++i) {
            ASSERT_TRUE(storage.saveJson(versions.files[i], versions.contents[i][0]));
        }
    }

    int killedMidSave = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= kills; ++kill) {
        const auto forkedAt = fs::file_time_type::clock::now();
        std::fflush(stdout);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(folder_, versions, static_cast<unsigned>(random()));

        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself";

        // A temporary file written since the fork: this kill came in the middle of a save.
        bool midSave = false;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            midSave = midSave || (entry.path().extension() == ".tmp" && entry.last_write_time() >= forkedAt);
        }
        killedMidSave += midSave ? 1 : 0;
        const std::string torn = firstTornFile(versions);
        ASSERT_TRUE(torn.empty()) << "after kill " << kill << " (seed " << seed << "): " << torn;
        // Now and then the game starts again over whatever the kill left.
        if (kill % 25 == 0) {
            restartAndCheck(versions);
            if (HasFatalFailure()) return;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills in %.1f s; %d of them in the middle of a save\n", kills, seconds, killedMidSave);
    // The delays are long enough for the child to be inside a save most of the time.
    EXPECT_GT(killedMidSave, 0);
    restartAndCheck(versions);
}

// Temporary files left by kills (one half written, one empty) break neither the next load
// nor the next save of their files.
TEST_F(KilledWhileSaving, LeftoverTemporaryFilesDoNotBreakTheNextLoadOrSave)
{
    const std::string wins = fileNameOf(SavedTable::Wins);
    const std::string losses = fileNameOf(SavedTable::Losses);
    {
        std::ofstream(folder_ / (wins + ".tmp")) << "[1, 2, 3";
        std::ofstream(folder_ / (losses + ".tmp")) << "";
    }
    engine::Logger log;
    engine::Storage storage(folder_, log);
    GameState state;
    ProgressStore store(state, storage, log);
    store.loadStartupFiles();
    store.loadLevelTable();
    for (int bout = 1; bout <= boutCount; ++bout) EXPECT_EQ(state.globalMatchWins[bout], 0);
    EXPECT_EQ(json::parse(readWhole(folder_ / wins)), encodeTable(BoutTable{}));

    state.globalMatchWins[3] = 2;
    state.globalMatchLosses[4] = 5;
    store.saveWinTable();
    store.saveLossTable();
    storage.flush();
    EXPECT_EQ(json::parse(readWhole(folder_ / wins))[2], 2);
    EXPECT_EQ(json::parse(readWhole(folder_ / losses))[3], 5);

    GameState restarted;
    ProgressStore again(restarted, storage, log);
    again.loadStartupFiles();
    EXPECT_EQ(restarted.globalMatchWins[3], 2);
    EXPECT_EQ(restarted.globalMatchLosses[4], 5);
}

}  // namespace
}  // namespace boxing
