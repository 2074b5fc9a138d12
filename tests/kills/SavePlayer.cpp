// The game played on the headless backend over a real documents folder, bout after bout,
// the way the kill and power-loss tests need it: every group of saved files it hands over
// is followed by one line in a states file holding the texts every saved file then has
// (the first line: the files as the launch found them, after it completed any save cut
// short). The files on the disk must always equal one of those lines.
//
//   save_player DOCUMENTS STATES [BOUTS] [--mark-durable]
//
// BOUTS: how many bouts to play (default: until killed). --mark-durable: after every
// fifth group, waits until it would survive a power cut and marks the point in the file
// call trace (boxing_trace_mark, given by the file call shim when it is loaded) with the
// number of its line.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"
#include "support/GameRig.h"

extern "C" void boxing_trace_mark(const char* text) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

// Appends whole lines to the states file with plain writes: a kill loses none that
// returned, and the process's own file calls are not the ones watched.
class StatesFile {
public:
    explicit StatesFile(const fs::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {}
    ~StatesFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    StatesFile(const StatesFile&) = delete;
    StatesFile& operator=(const StatesFile&) = delete;
    bool ok() const { return fd_ >= 0; }
    void add(const std::map<std::string, std::string>& files) {
        std::string line = nlohmann::json(files).dump() + "\n";
        std::size_t done = 0;
        while (done < line.size()) {
            const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
        ++lines_;
    }
    int lines() const { return lines_; }

private:
    int fd_;
    int lines_ = 0;
};

std::map<std::string, std::string> savedFilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || !entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[name] = text.str();
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: save_player DOCUMENTS STATES [BOUTS] [--mark-durable]\n";
        return 2;
    }
    const fs::path documents = argv[1];
    long bouts = -1;
    bool markDurable = false;
    for (int k = 3; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--mark-durable") {
            markDurable = true;
        } else {
            bouts = std::strtol(arg.c_str(), nullptr, 10);
        }
    }
    StatesFile states(argv[2]);
    if (!states.ok()) return 2;

    engine::headless::HeadlessOptions options;
    options.assetDir = BOXING_ASSET_DIR;
    options.documentsDir = documents;
    engine::headless::HeadlessPlatform platform(options);
    engine::Engine engine(platform, std::make_unique<engine::SeededRandom>(7));

    std::map<std::string, std::string> files = savedFilesIn(documents);
    states.add(files);
    int groups = 0;
    engine.storage().setGroupObserver([&](const std::vector<engine::SavedText>& group) {
        for (const auto& saved : group) files[saved.file] = saved.text;
        states.add(files);
        ++groups;
    });

    boxing::testkit::GameRig rig(engine);
    int lastMarked = 0;
    for (long played = 0; bouts < 0 || played < bouts; ++played) {
        const int bout = 1 + static_cast<int>(played % 12);
        if (!rig.enterBout(bout)) return 3;
        rig.playToResult(100, 3600000, [&] {
            if (!markDurable || groups - lastMarked < 5) return;
            lastMarked = groups;
            engine.storage().waitUntilDurable();
            if (boxing_trace_mark) boxing_trace_mark(std::to_string(states.lines() - 1).c_str());
        });
        rig.confirmResult();
        platform.clearLoadedFiles();
        platform.clearAudioCalls();
    }
    engine.storage().flush();
    if (markDurable && boxing_trace_mark) boxing_trace_mark(std::to_string(states.lines() - 1).c_str());
    return 0;
}
