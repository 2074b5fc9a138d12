// The game killed at random moments while it saves, then started again. A child process
// saves the settings record, the ten per-bout tables and one large document in bursts,
// each save choosing at random between a small and a big version of its file, through the
// save writer as the game saves; the parent kills it (SIGKILL) after a random delay.
// After every kill each saved file must hold one of the versions handed over, whole, and
// never one older than the file held after an earlier kill (the files that can carry it
// hold a version number in their first entry). Now and then, and at the end, a restart of
// the saved progress store must come up with those same valid records, whatever
// temporary files the kill left behind. Children that quit cleanly instead must leave
// every file holding the last version they handed over.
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
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/save/Storage.h"
#include "game/GameState.h"
#include "progress/ProgressStore.h"
#include "progress/SavedFormats.h"
#include "progress/SavedTable.h"
#include "support/ScratchFolder.h"

namespace boxing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kills = 200;
constexpr int mostKills = 5 * kills;
constexpr int longestDelayUs = 30000;
constexpr int longestBurst = 400;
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

// One saved file of the test: the settings record, a table, or the big document.
struct SavedFile {
    std::string name;
    std::optional<SavedTable> table;  // the tables
    bool numbered = false;            // carries a version number in its first entry
};

std::vector<SavedFile> savedFiles()
{
    std::vector<SavedFile> files{{settingsFileName, std::nullopt, false}};
    // Completion marks are 0 or 1: they carry no number.
    for (SavedTable table : allTables) files.push_back({fileNameOf(table), table, table != SavedTable::LevelsCompleted});
    files.push_back({bigDocumentFile, std::nullopt, true});
    return files;
}

// A document far larger than any saved table, so a kill often lands inside its write.
json bigDocument(int number)
{
    json document = json::array();
    document.push_back(number);
    for (int i = 1; i < 50000; ++i) document.push_back(i);
    return document;
}

BoutTable tableVersion(const SavedFile& file, bool big, int number)
{
    BoutTable table = tableIn(big ? bigVersion() : smallVersion(), *file.table);
    if (file.numbered) table[1] = number;
    return table;
}

json contentOf(const SavedFile& file, bool big, int number)
{
    if (file.name == settingsFileName) return encodeSettings((big ? bigVersion() : smallVersion()).globalVars);
    if (file.name == bigDocumentFile) return big ? bigDocument(number) : json::array({number});
    return encodeTable(tableVersion(file, big, number));
}

// Hands versions over as the game does: the records through the store, the document
// straight to the storage.
class Saver {
public:
    explicit Saver(const fs::path& folder) : storage_(folder, log_), store_(state_, storage_, log_) {}
    void save(const SavedFile& file, bool big, int number)
    {
        if (file.name == settingsFileName) {
            state_.globalVars = (big ? bigVersion() : smallVersion()).globalVars;
            store_.saveSettings();
        } else if (file.table) {
            store_.tableOf(*file.table) = tableVersion(file, big, number);
            store_.saveTable(*file.table);
        } else {
            storage_.saveJson(file.name, contentOf(file, big, number));
        }
    }
    engine::Storage& storage() { return storage_; }

private:
    engine::Logger log_;
    engine::Storage storage_;
    GameState state_;
    ProgressStore store_;
};

// One burst of saves: random files in random versions, numbered from `first` upwards.
template <class Save>
void burst(const std::vector<SavedFile>& files, unsigned seed, int first, Save save)
{
    std::mt19937 random(seed);
    const int count = 1 + static_cast<int>(random() % longestBurst);
    for (int i = 0; i < count; ++i) {
        const auto& file = files[random() % files.size()];
        save(file, (random() & 1U) != 0, first + i);
    }
}

// The child: bursts of saves, sometimes waiting for the writer between them, until killed.
// Writes one byte to `started` once it is saving, so that the kill's delay counts from
// there, however long a busy machine takes to run the child.
[[noreturn]] void saveUntilKilled(const fs::path& folder, unsigned seed, int firstNumber, int started)
{
    const auto files = savedFiles();
    Saver saver(folder);
    std::mt19937 random(seed);
    const char ready = 1;
    if (::write(started, &ready, 1) != 1) std::_Exit(3);
    ::close(started);
    for (int round = 0;; ++round) {
        burst(files, static_cast<unsigned>(random()), firstNumber + round * longestBurst,
              [&](const SavedFile& file, bool big, int number) { saver.save(file, big, number); });
        if (random() % 4 == 0) saver.storage().flush();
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
    boxing::testkit::ScratchFolder scratch_{"faults"};
    const fs::path folder_ = scratch_.path();

    // Each file whole, one of its versions, and not older than the one seen before; a
    // message naming the first that is not.
    std::string firstBadFile(const std::vector<SavedFile>& files)
    {
        for (const auto& file : files) {
            const fs::path path = folder_ / file.name;
            if (!fs::exists(path)) return file.name + " is missing";
            const json parsed = json::parse(readWhole(path), nullptr, false);
            if (parsed.is_discarded()) return file.name + " is not whole JSON";
            int number = 0;
            if (file.numbered) {
                if (!parsed.is_array() || parsed.empty() || !parsed[0].is_number_integer()) {
                    return file.name + " holds no version number";
                }
                number = parsed[0].get<int>();
            }
            if (parsed != contentOf(file, false, number) && parsed != contentOf(file, true, number)) {
                return file.name + " holds neither version";
            }
            int& seen = lastSeen_[file.name];
            if (number < seen) {
                return file.name + " went back from version " + std::to_string(seen) + " to " + std::to_string(number);
            }
            seen = number;
        }
        return {};
    }

    // A restart: the store loads every file; nothing may have been set aside as unreadable
    // or mended, and the records must be what the files hold.
    void restartAndCheck()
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
    }

    void writeFirstVersions(const std::vector<SavedFile>& files)
    {
        Saver saver(folder_);
        for (const auto& file : files) saver.save(file, false, 0);
    }

    std::map<std::string, int> lastSeen_;
};

TEST_F(KilledWhileSaving, EveryFileIsOneWholeVersionNeverAnOlderOneAndARestartLoadsIt)
{
    const auto files = savedFiles();
    const unsigned seed = chosenSeed();
    std::printf("fault seed %u (BOXING_FAULT_SEED repeats it)\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, longestDelayUs);

    // The files exist before the first kill, as after a first launch.
    writeFirstVersions(files);

    int killedMidSave = 0;
    int kill = 0;
    const auto start = std::chrono::steady_clock::now();
    // At least `kills` kills, and on until one has come in the middle of a write (a busy
    // machine can leave the child little time inside its delays), within a bound.
    while (kill < kills || (killedMidSave == 0 && kill < mostKills)) {
        ++kill;
        const auto forkedAt = fs::file_time_type::clock::now();
        std::fflush(stdout);
        const unsigned childSeed = static_cast<unsigned>(random());
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Each child numbers its versions above every earlier child's.
        if (child == 0) {
            ::close(started[0]);
            saveUntilKilled(folder_, childSeed, kill * 1000000, started[1]);
        }
        ::close(started[1]);
        char ready = 0;
        const bool began = ::read(started[0], &ready, 1) == 1;
        ::close(started[0]);
        ASSERT_TRUE(began) << "the saving child never started saving";

        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself";

        // A temporary file written since the fork: this kill came in the middle of a write.
        bool midSave = false;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            midSave = midSave || (entry.path().extension() == ".tmp" && entry.last_write_time() >= forkedAt);
        }
        killedMidSave += midSave ? 1 : 0;
        const std::string bad = firstBadFile(files);
        ASSERT_TRUE(bad.empty()) << "after kill " << kill << " (seed " << seed << "): " << bad;
        // Now and then the game starts again over whatever the kill left.
        if (kill % 25 == 0) {
            restartAndCheck();
            if (HasFatalFailure()) return;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills in %.1f s; %d of them in the middle of a write\n", kill, seconds, killedMidSave);
    // The delays are long enough for the child to be inside a write most of the time.
    EXPECT_GT(killedMidSave, 0);
    restartAndCheck();
}

TEST_F(KilledWhileSaving, AfterACleanQuitEveryFileHoldsTheLastVersionHandedOver)
{
    const auto files = savedFiles();
    const unsigned seed = chosenSeed();
    std::printf("fault seed %u (BOXING_FAULT_SEED repeats it)\n", seed);
    std::mt19937 random(seed);
    writeFirstVersions(files);

    for (int quit = 1; quit <= 20; ++quit) {
        const unsigned burstSeed = static_cast<unsigned>(random());
        const int first = quit * 1000;
        std::fflush(stdout);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                Saver saver(folder_);
                burst(files, burstSeed, first, [&](const SavedFile& file, bool big, int number) { saver.save(file, big, number); });
            }  // the game ends: the writer puts everything on the disk and stops
            std::_Exit(0);
        }
        std::map<std::string, json> last;
        for (const auto& file : files) last[file.name] = json::parse(readWhole(folder_ / file.name), nullptr, false);
        burst(files, burstSeed, first,
              [&](const SavedFile& file, bool big, int number) { last[file.name] = contentOf(file, big, number); });

        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        for (const auto& file : files) {
            ASSERT_EQ(json::parse(readWhole(folder_ / file.name), nullptr, false), last[file.name])
                << file.name << " after quit " << quit << " (seed " << seed << ")";
        }
        for (const auto& entry : fs::directory_iterator(folder_)) ASSERT_NE(entry.path().extension(), ".tmp");
    }
    restartAndCheck();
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
