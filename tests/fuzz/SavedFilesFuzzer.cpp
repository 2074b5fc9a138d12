// Feeds arbitrary bytes to the loader of the saved progress as the content of the saved
// files and of the save journal a cut-short run leaves, then checks that the game starts
// with valid records, that copies kept by earlier launches are still there untouched,
// that nothing outside the documents folder is touched, that a whole journal is completed
// and gone, and that a second launch finds exactly what the first one went on with.
//
// The input is split at NUL bytes (which no JSON text holds): part k becomes saved file
// k in the order the game loads them, and files past the last part are missing. An input
// without a NUL is written as every one of the eleven files. What follows the eleventh NUL,
// NULs and all, becomes "saves.journal".

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/save/SaveJournal.h"
#include "engine/save/Storage.h"
#include "game/GameState.h"
#include "progress/ProgressStore.h"
#include "progress/SavedTable.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using boxing::BoutTable;
using boxing::GameState;

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "saved files fuzzer: %s\n", what.c_str());
    std::abort();
}

const std::vector<std::string>& savedFilesInLoadOrder()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names{boxing::settingsFileName};
        for (auto table : boxing::statisticsLoadOrder) names.push_back(boxing::fileNameOf(table));
        names.push_back(boxing::fileNameOf(boxing::SavedTable::LevelsCompleted));
        return names;
    }();
    return files;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The folder of every run, removed when the fuzzer ends; the documents folder is one level
// down, so that a write outside it can be seen. In memory where there is a RAM disk: every
// save flushes to the disk, and on a real disk that alone would slow the fuzzing down a
// hundredfold.
const boxing::testkit::ScratchFolder& scratch()
{
    static const boxing::testkit::ScratchFolder folder("fuzz", boxing::testkit::ScratchFolder::Medium::Memory);
    return folder;
}

const fs::path& documentsFolder()
{
    static const fs::path folder = [] {
        fs::path documents = scratch().path() / "documents";
        fs::create_directories(documents);
        return documents;
    }();
    return folder;
}

// A file beside the documents folder that no launch may touch.
const char* const outsideFile = "outside.json";
const char* const outsideText = "beside the documents folder";

void checkNothingOutside()
{
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(scratch().path())) {
        ++entries;
        const std::string name = entry.path().filename().string();
        if (name != "documents" && name != outsideFile) fail("a file appeared outside the documents folder: " + name);
    }
    if (entries != 2 || readFile(scratch().path() / outsideFile) != outsideText) {
        fail("the file beside the documents folder was changed");
    }
}

void emptyFolder(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

// Copies an earlier launch kept of `file`; none may be replaced or removed.
std::vector<std::pair<fs::path, std::string>> earlierCopiesOf(const fs::path& folder, const std::string& file)
{
    return {{folder / (file + ".corrupt"), "kept aside by an earlier launch: " + file},
            {folder / (file + ".before-repair"), "repaired by an earlier launch: " + file}};
}

void writeFile(const fs::path& path, std::string_view content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) fail("cannot write " + path.string());
}

std::vector<std::string_view> partsOf(std::string_view input, std::size_t mostParts)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        if (parts.size() + 1 == mostParts) {
            parts.push_back(input.substr(start));
            break;
        }
        const std::size_t end = input.find('\0', start);
        parts.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Launches the store over the folder as the game does at start-up.
GameState launch(const fs::path& folder)
{
    engine::Logger log;
    engine::Storage storage(folder, log);
    GameState state;
    boxing::ProgressStore store(state, storage, log);
    store.loadStartupFiles();
    store.loadLevelTable();
    return state;
}

std::vector<const BoutTable*> tablesOf(const GameState& s)
{
    return {&s.globalLevelsCompleted,    &s.globalMatchWins,         &s.globalMatchLosses,
            &s.globalRoundsPlayed,       &s.globalHealthDamgeDealt,  &s.globalHealthDamgeReceived,
            &s.globalStaminaDamgeDealt,  &s.globalStaminaDamgeReceived, &s.globalMatchMoves,
            &s.globalMatchRounds};
}

void checkValid(const GameState& s)
{
    for (const BoutTable* table : tablesOf(s)) {
        if (table->size() != static_cast<std::size_t>(boxing::boutCount)) fail("a table does not hold 60 bouts");
        for (int bout = 1; bout <= boxing::boutCount; ++bout) {
            if ((*table)[bout] < 0) fail("a table holds a negative entry for bout " + std::to_string(bout));
        }
    }
    for (int bout = 1; bout <= boxing::boutCount; ++bout) {
        const int mark = s.globalLevelsCompleted[bout];
        if (mark != 0 && mark != 1) fail("a completion mark is neither 0 nor 1");
    }
}

bool sameRecords(const GameState& a, const GameState& b)
{
    const auto ta = tablesOf(a);
    const auto tb = tablesOf(b);
    for (std::size_t i = 0; i < ta.size(); ++i) {
        for (int bout = 1; bout <= boxing::boutCount; ++bout) {
            if ((*ta[i])[bout] != (*tb[i])[bout]) return false;
        }
    }
    const auto& va = a.globalVars;
    const auto& vb = b.globalVars;
    return va.soundOn == vb.soundOn && va.musicOn == vb.musicOn && va.localBeltWon == vb.localBeltWon &&
           va.nationalBeltWon == vb.nationalBeltWon && va.worldBeltWon == vb.worldBeltWon &&
           va.move6Unlocked == vb.move6Unlocked && va.move11Unlocked == vb.move11Unlocked &&
           va.move16Unlocked == vb.move16Unlocked && va.move21Unlocked == vb.move21Unlocked &&
           va.move26Unlocked == vb.move26Unlocked && va.move31Unlocked == vb.move31Unlocked &&
           va.move36Unlocked == vb.move36Unlocked && va.move41Unlocked == vb.move41Unlocked &&
           va.move46Unlocked == vb.move46Unlocked && va.move51Unlocked == vb.move51Unlocked &&
           va.move56Unlocked == vb.move56Unlocked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& folder = documentsFolder();
    emptyFolder(folder);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto& files = savedFilesInLoadOrder();
    const auto parts = partsOf(input, files.size() + 1);
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (parts.size() == 1) {
            writeFile(folder / files[k], parts.front());
        } else if (k < parts.size()) {
            writeFile(folder / files[k], parts[k]);
        }
    }
    std::optional<std::vector<engine::SavedText>> journal;
    if (parts.size() > files.size()) {
        writeFile(folder / engine::journalFileName, parts.back());
        journal = engine::readJournal(parts.back());
    }
    const auto journalNames = [&](const fs::path& path) {
        if (!journal) return false;
        for (const auto& saved : *journal) {
            if (saved.file == path.filename().string()) return true;
        }
        return false;
    };

    for (const auto& file : files) {
        for (const auto& [path, content] : earlierCopiesOf(folder, file)) writeFile(path, content);
    }
    writeFile(scratch().path() / outsideFile, outsideText);

    const GameState first = launch(folder);
    checkValid(first);
    checkNothingOutside();
    for (const auto& file : files) {
        for (const auto& [path, content] : earlierCopiesOf(folder, file)) {
            // A journal may name a copy; then the copy holds the journal's text.
            if (!journalNames(path) && readFile(path) != content) {
                fail("an earlier copy was replaced: " + path.filename().string());
            }
        }
    }
    for (const auto& file : files) {
        if (!fs::is_regular_file(folder / file)) fail("after start-up \"" + file + "\" is missing");
    }
    if (journal) {
        // Completed unless a name leaves no room for its temporary file's.
        bool writable = true;
        for (const auto& saved : *journal) writable = writable && saved.file.size() + 4 <= 255;
        if (writable && fs::exists(fs::symlink_status(folder / engine::journalFileName))) {
            fail("a whole journal is still there after start-up");
        }
    }

    // What the game went on with is on disk now: the next launch reads it back unchanged.
    const GameState second = launch(folder);
    checkValid(second);
    checkNothingOutside();
    if (!sameRecords(first, second)) fail("a second launch does not find what the first went on with");
    return 0;
}
