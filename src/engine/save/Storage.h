#pragma once
// The app's documents folder, and JSON tables saved there.
//
// A save is staged and returns at once: what the handlers of one frame save (a hit's four
// damage tables and its move, a win's three tables, each event inside one handler) is
// handed to the save writer (engine/save/SaveWriter.h) as one group when the frame's input or
// clock step is done (handOverStaged, which the engine runs then), and the writer puts
// each group on the disk all or nothing. A table's text is built once a frame. flush()
// waits until everything saved is on the disk; a load of a file with a version still
// waiting flushes first, so a load always reads what was last saved. Before the first
// load, a save the last run left half done is completed or dropped (engine/save/SaveJournal.h);
// the files of a kept journal that could not be written are handed over as the first group.
// When the writer has had to make the folder again, the next hand-over carries every file
// the game holds (provideEveryFile).
//
// The rules for damaged saved files are written here, once; the game's store
// (progress/ProgressStore.h) adds only what it does with a file of the wrong shape.
//
// A load never trusts the disk. It gives nothing, and says why in one log line, for:
// - no file: nothing is logged;
// - a file that is not JSON: moved aside as found ("<name>.corrupt", or the first free
//   "<name>.corrupt-N");
// - a file larger than maxFileBytes whose first maxFileBytes hold no whole JSON value:
//   moved aside the same way, its size logged;
// - a file that cannot be read (no permission, a folder in its place, not a plain file):
//   left where it is, with the system's reason, and never written over in this run.
// A file that could not be moved aside is left as it is too. A file that is JSON is given
// back with its bytes as found; values nested deeper than maxNesting levels and numbers
// beyond what a double holds come back as null, and the reading names that damage, so
// the caller can keep the rest. Anything after the JSON value (NUL bytes, more text) is
// damage of the same kind. A file over maxFileBytes whose first maxFileBytes hold one whole
// JSON value is given back as that value, with its size as damage; the file itself is moved
// aside whole first (keptAs names the copy), since only its first bytes were read. Every
// save of a file left as it is is skipped, with one log line for the whole run. Anything
// but a plain file at the journal's names is moved aside at launch the same way
// (engine/save/SaveJournal.h).
//
// Copies (keepCopy) and files moved aside always take a name that nothing holds yet: no
// copy ever replaces an earlier one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/DurableFile.h"
#include "engine/save/SaveWriter.h"

namespace engine {

class Logger;

struct LoadedFile {
    enum class Outcome {
        Missing,     // no such file
        Read,        // value, asFound and damage are filled in
        MovedAside,  // too large or not JSON: a copy is kept under another name
        LeftAsItIs,  // unreadable, or could not be moved aside: not written over in this run
    };
    Outcome outcome = Outcome::Missing;
    nlohmann::json value;              // what the file holds, damaged values as null
    std::string asFound;               // the file's bytes
    std::vector<std::string> damage;   // what could not be held, one phrase per kind
    std::string keptAs;                // the name the whole file was moved aside to, if it was
};

class Storage {
public:
    // The biggest saved file is under 1 KB.
    static constexpr std::size_t maxFileBytes = 64 * 1024;
    // Saved files are one level deep.
    static constexpr int maxNesting = 16;

    Storage(std::filesystem::path documentsDir, Logger& log);
    ~Storage();  // hands over what is staged; the writer then puts everything on the disk
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& documentsDir() const { return dir_; }
    std::filesystem::path pathOf(const std::string& file) const { return dir_ / file; }

    // Stages the value to be written. False (and nothing written) when the file is left as
    // it is in this run, or the value cannot be written as JSON text.
    bool saveJson(const std::string& file, const nlohmann::json& value);
    // Stages a file whose text `textOf` builds when the group is handed over (it must hold
    // what it needs by value). False when the file is left as it is in this run.
    bool stage(const std::string& file, std::function<std::string()> textOf);
    // Hands everything staged since the last call to the writer as one group. Game thread.
    void handOverStaged();
    LoadedFile load(const std::string& file);
    // The content of a file that reads as JSON without damage; nothing otherwise.
    std::optional<nlohmann::json> loadJson(const std::string& file);
    bool exists(const std::string& file);  // flushes a version still waiting first

    // Writes `bytes` durably under `name`, or the first free "<name>-N", at once on this
    // thread. The name given to the copy; nothing (and a log line) when it could not be made.
    std::optional<std::string> keepCopy(const std::string& name, const std::string& bytes);

    // From now on in this run `file` is never written: every save of it is skipped.
    void leaveAsItIs(const std::string& file);
    bool isLeftAsItIs(const std::string& file) const { return leftAsItIs_.count(file) != 0; }

    // Hands over what is staged, then waits until everything is on the disk (or its write
    // has failed and been logged). Game thread.
    void flush();

    // The game's way to give every file it holds, with its current text. When the writer
    // has had to make the documents folder again, the next hand-over (or flush) carries
    // all of them (but files left as they are), so the new folder holds the game's whole
    // state, not only what this run wrote. Called on the game thread. `owner` names the
    // registration; stopProviding(owner) ends it, unless another has replaced it since.
    void provideEveryFile(const void* owner, std::function<std::vector<SavedText>()> everyFile);
    void stopProviding(const void* owner);
    // Waits for what is already handed over: safe from any thread. Since every frame's
    // saves are handed over at its end, that is everything saved but in the frame running.
    void flushHandedOver() { writer_.flush(); }
    // Hands over what is staged, then waits until it would survive a power cut.
    void waitUntilDurable() {
        handOverStaged();
        writer_.waitUntilDurable();
    }
    // A writer without a thread of its own writes a bounded step here, between frames.
    void pumpSaves() { writer_.pump(); }
    // Called after each batch is wholly on the disk (on the writing thread).
    void setAfterBatch(std::function<void()> hook) { writer_.setAfterBatch(std::move(hook)); }

    // Called on the saving thread with the file's name each time a version is saved (the
    // headless write log).
    void setWriteObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }
    // Called on the saving thread with each group as it is handed over (for tests that
    // follow the states the files may hold).
    void setGroupObserver(std::function<void(const std::vector<SavedText>&)> observer) {
        groupObserver_ = std::move(observer);
    }

private:
    LoadedFile setAside(const std::string& file, const std::string& why);
    LoadedFile loadTooLarge(const std::string& file, std::string firstBytes, const std::string& size);
    // Renames the file to a fresh "<name>.corrupt" name; an empty path when that failed.
    ClaimedName moveAside(const std::string& file);
    LoadedFile leave(const std::string& file, const std::string& why);

    std::filesystem::path dir_;
    Logger& log_;
    std::function<void(const std::string&)> observer_;
    std::function<void(const std::vector<SavedText>&)> groupObserver_;
    std::set<std::string> leftAsItIs_;
    std::set<std::string> skipReported_;  // left files whose skipped save has been logged
    struct Staged {
        std::string file;
        std::function<std::string()> textOf;
    };
    std::vector<Staged> staged_;  // in the order first saved; one entry a file
    const void* provider_ = nullptr;
    std::function<std::vector<SavedText>()> everyFile_;
    SaveWriter writer_;                   // last: joined first, while the rest still stands
};

}  // namespace engine
