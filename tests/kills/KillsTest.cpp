// The game's saves under the two ways a run can stop dead:
// - killed (SIGKILL) at the k-th file call of its saves, for a thousand consecutive k, so
//   the kills fall on every step of every batch (journal, files, flushes, removal); after
//   each kill the next launch's start-up runs and every saved file must hold the state
//   after a whole number of events: no torn file, no win without its rounds and level,
//   no hit without its move;
// - cut off by a power loss at any file call of a traced game: every folder the disk
//   could then hold must load with no saved event lost (nothing that was already durable),
//   no copy of a damaged file lost, and no event half applied.
// The game is save_player (the game's code on the headless backend); the file calls are
// stopped or traced by file_call_shim, loaded into it.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "PowerLossModel.h"
#include "support/ScratchFolder.h"
#include "engine/Log.h"
#include "engine/save/SaveJournal.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using kills::Folder;
using nlohmann::json;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The saved files ("*.json") of a folder and their bytes.
Folder savedFiles(const fs::path& folder) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json" && entry.is_regular_file()) {
            files[entry.path().filename().string()] = readWhole(entry.path());
        }
    }
    return files;
}

Folder everyFile(const fs::path& folder) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = readWhole(entry.path());
    }
    return files;
}

// The states the player wrote, one a line; a line a kill cut short is left out.
std::vector<Folder> readStates(const fs::path& path) {
    std::vector<Folder> states;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const json parsed = json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) continue;
        states.push_back(parsed.get<Folder>());
    }
    return states;
}

// Runs the player; its exit status as waitpid gives it.
int runPlayer(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> arguments{SAVE_PLAYER};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(extraEnvironment);
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return status;
}

struct Verdict {
    std::string torn;   // the first file that is not whole JSON
    int state = -1;     // the last state the saved files equal, -1 for none
};

// What the next launch finds once its start-up has completed or dropped any journal.
Verdict afterRestart(const Folder& files, const std::vector<Folder>& states, const std::set<std::string>& skipped) {
    Verdict verdict;
    for (const auto& [name, bytes] : files) {
        if (skipped.count(name) != 0) continue;
        if (json::parse(bytes, nullptr, false).is_discarded()) {
            verdict.torn = name;
            return verdict;
        }
    }
    for (int k = static_cast<int>(states.size()) - 1; k >= 0; --k) {
        const Folder& state = states[static_cast<std::size_t>(k)];
        bool same = true;
        for (const auto& [name, bytes] : state) {
            if (skipped.count(name) != 0) continue;
            const auto found = files.find(name);
            same = same && found != files.end() && found->second == bytes;
        }
        for (const auto& [name, bytes] : files) same = same && (skipped.count(name) != 0 || state.count(name) != 0);
        if (same) {
            verdict.state = k;
            return verdict;
        }
    }
    return verdict;
}

// Which tables disagree with the nearest state, for the message of a failure.
std::string whatIsHalf(const Folder& files, const std::vector<Folder>& states) {
    std::string best;
    std::size_t fewest = SIZE_MAX;
    for (const auto& state : states) {
        std::vector<std::string> differ;
        for (const auto& [name, bytes] : state) {
            const auto found = files.find(name);
            if (found == files.end() || found->second != bytes) differ.push_back(name);
        }
        if (differ.size() < fewest) {
            fewest = differ.size();
            best.clear();
            for (const auto& name : differ) best += name + " ";
        }
    }
    return "no state holds these files together; nearest differs in " + best;
}

void completeAsALaunchWould(const fs::path& folder) {
    engine::Logger log;
    engine::completeUnfinishedSave(folder, log);
}

TEST(Kills, AThousandKillsAtEveryStepOfTheSavesLeaveNoTornFileAndNoHalfEvent) {
    constexpr int kills = 1000;
    const unsigned cores = std::max(2U, std::thread::hardware_concurrency());
    const int workers = static_cast<int>(std::min(8U, cores / 2 + 1));
    boxing::testkit::ScratchFolder scratch("kills", boxing::testkit::ScratchFolder::Medium::Memory);
    ASSERT_FALSE(scratch.path().empty());

    std::mutex mutex;
    std::vector<std::string> problems;
    std::map<std::string, int> killedAt;  // the call each kill came before
    int torn = 0;
    int half = 0;
    int killed = 0;
    int endedByItself = 0;

    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            const fs::path documents = scratch.path() / ("documents-" + std::to_string(w));
            const fs::path states = scratch.path() / ("states-" + std::to_string(w));
            const fs::path note = scratch.path() / ("note-" + std::to_string(w));
            fs::create_directories(documents);
            // A first launch makes every file, as the game's first run does.
            if (runPlayer({documents.string(), states.string(), "0"}, {}) != 0) {
                const std::lock_guard<std::mutex> lock(mutex);
                problems.push_back("the first launch failed");
                return;
            }
            // The workers take the k in turn, so together they kill at 1, 2, 3, ... .
            for (int k = 1 + w; k <= kills; k += workers) {
                std::error_code ignored;
                fs::remove(note, ignored);
                const int status = runPlayer({documents.string(), states.string()},
                                             {std::string("LD_PRELOAD=") + FILE_CALL_SHIM,
                                              "BOXING_SHIM_DIR=" + documents.string(),
                                              "BOXING_SHIM_KILL_AT=" + std::to_string(k),
                                              "BOXING_SHIM_NOTE=" + note.string()});
                const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
                const std::vector<Folder> seen = readStates(states);
                completeAsALaunchWould(documents);
                const Folder files = savedFiles(documents);
                const Verdict verdict = afterRestart(files, seen, {});
                const std::lock_guard<std::mutex> lock(mutex);
                killed += wasKilled ? 1 : 0;
                endedByItself += wasKilled ? 0 : 1;
                ++killedAt[wasKilled ? readWhole(note) : "(not killed)"];
                if (!verdict.torn.empty()) {
                    ++torn;
                    problems.push_back("kill at call " + std::to_string(k) + ": " + verdict.torn + " is torn");
                } else if (verdict.state < 0) {
                    ++half;
                    problems.push_back("kill at call " + std::to_string(k) + ": " + whatIsHalf(files, seen));
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();

    std::printf("%d kills (%d workers): %d torn files, %d events half on the disk; killed before:", killed, workers,
                torn, half);
    for (const auto& [call, count] : killedAt) std::printf(" %s %d,", call.c_str(), count);
    std::printf("\n");
    EXPECT_EQ(killed, kills) << endedByItself << " runs ended before their kill";
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(half, 0);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
    // The kills fell on every kind of step of a batch.
    for (const char* call : {"open to write", "write", "fsync", "close", "rename", "unlink"}) {
        EXPECT_GT(killedAt[call], 0) << "no kill before a call of the kind " << call;
    }
}

TEST(PowerLoss, EveryFolderAPowerCutCouldLeaveLoadsWithNothingLostAndNoHalfEvent) {
    boxing::testkit::ScratchFolder scratch("power", boxing::testkit::ScratchFolder::Medium::Memory);
    ASSERT_FALSE(scratch.path().empty());
    const fs::path documents = scratch.path() / "documents";
    const fs::path states = scratch.path() / "states";
    const fs::path traceFile = scratch.path() / "trace";
    const fs::path replay = scratch.path() / "replay";
    fs::create_directories(documents);
    fs::create_directories(replay);
    ASSERT_EQ(runPlayer({documents.string(), states.string(), "0"}, {}), 0);

    // Two damaged files: one that is not JSON (moved aside) and a settings record with a
    // key the game does not know (mended, its original kept beside it). Their originals
    // must survive every power cut, under their own name or a copy's.
    const std::string notJson = "not json at all";
    json settings = json::parse(readWhole(documents / "myTable.json"));
    settings["aKeyFromElsewhere"] = 1;
    const std::string unknownKey = settings.dump();
    std::ofstream(documents / "roundTable.json", std::ios::binary | std::ios::trunc) << notJson;
    std::ofstream(documents / "myTable.json", std::ios::binary | std::ios::trunc) << unknownKey;
    const std::set<std::string> damaged{"roundTable.json", "myTable.json"};

    kills::PowerLossModel model(everyFile(documents));
    ASSERT_EQ(runPlayer({documents.string(), states.string(), "12", "--mark-durable"},
                        {std::string("LD_PRELOAD=") + FILE_CALL_SHIM, "BOXING_SHIM_DIR=" + documents.string(),
                         "BOXING_SHIM_TRACE=" + traceFile.string()}),
              0);
    const std::vector<Folder> seen = readStates(states);
    ASSERT_GT(seen.size(), 20U);

    std::map<Folder, Verdict> checked;
    int crashPoints = 0;
    int marks = 0;
    std::size_t folders = 0;
    std::vector<std::string> problems;
    std::ifstream trace(traceFile);
    std::string line;
    while (std::getline(trace, line)) {
        ASSERT_TRUE(model.apply(line)) << line.substr(0, 80);
        if (line.rfind("mark ", 0) == 0) ++marks;
        ++crashPoints;
        const int durable = model.lastMark() ? std::stoi(*model.lastMark()) : 0;
        for (const Folder& folder : model.afterPowerCut(256, static_cast<unsigned>(crashPoints))) {
            ++folders;
            for (const std::string& original : {notJson, unknownKey}) {
                bool kept = false;
                for (const auto& [name, bytes] : folder) kept = kept || bytes == original;
                if (!kept) problems.push_back("call " + std::to_string(crashPoints) + ": the original " + original + " is lost");
            }
            auto found = checked.find(folder);
            if (found == checked.end()) {
                Folder files;
                for (const auto& [name, bytes] : folder) {
                    if (fs::path(name).extension() == ".json") files[name] = bytes;
                }
                if (folder.count(engine::journalFileName) != 0 || folder.count(engine::journalTemporaryName) != 0) {
                    // The next launch completes or drops the journal first: run it for real.
                    for (const auto& entry : fs::directory_iterator(replay)) fs::remove_all(entry.path());
                    for (const auto& [name, bytes] : folder) {
                        std::ofstream(replay / name, std::ios::binary) << bytes;
                    }
                    completeAsALaunchWould(replay);
                    files = savedFiles(replay);
                }
                found = checked.emplace(folder, afterRestart(files, seen, damaged)).first;
            }
            const Verdict& verdict = found->second;
            if (!verdict.torn.empty()) {
                problems.push_back("call " + std::to_string(crashPoints) + ": " + verdict.torn + " is torn");
            } else if (verdict.state < durable) {
                problems.push_back("call " + std::to_string(crashPoints) + ": " +
                                   (verdict.state < 0 ? std::string("an event is half on the disk")
                                                      : "state " + std::to_string(verdict.state) +
                                                            " is older than the durable state " + std::to_string(durable)));
            }
            if (problems.size() > 20) break;
        }
        if (problems.size() > 20) break;
    }
    std::printf("%d file calls traced, %d durable points marked, %zu folders after a power cut (%zu different) checked\n",
                crashPoints, marks, folders, checked.size());
    EXPECT_GT(marks, 3);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
}

}  // namespace
