// Every saved file damaged in every way a disk, a crash or a curious player can leave it,
// one launch of the app each: the game always reaches the main menu, says in the log what
// it found, keeps what can be kept, and never loses a copy or writes over a file it had to
// leave alone.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "progress/SavedFormats.h"
#include "progress/SavedTable.h"
#include "support/FilePermissionsObeyed.h"
#include "support/SavedFileNames.h"

namespace boxing::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

enum class Damage {
    NotJson,          // cut short: moved aside, default used
    TooLarge,         // far past any saved file: moved aside whole, the table in its first bytes read
    TrailingNuls,     // a whole file followed by NUL bytes: read, the original kept beside it
    MissingEntries,   // a table too short, settings lacking a switch: mended, the original kept
    TooDeep,          // one value nested 30,000 levels: that value spoilt, the rest kept
    HugeNumber,       // one value 1e400: that value spoilt, the rest kept
    AFolder,          // a folder where the file should be: left alone
    NoReadPermission, // left alone
    ALinkToItself,    // cannot be opened at all: left alone
    SecondRepair,     // mended once before: the earlier copy stays, the new one beside it
    NoCopyPossible,   // mending needs a copy that cannot be made: the file is left alone
};

const char* nameOf(Damage damage)
{
    switch (damage) {
    case Damage::NotJson: return "NotJson";
    case Damage::TooLarge: return "TooLarge";
    case Damage::TrailingNuls: return "TrailingNuls";
    case Damage::MissingEntries: return "MissingEntries";
    case Damage::TooDeep: return "TooDeep";
    case Damage::HugeNumber: return "HugeNumber";
    case Damage::AFolder: return "AFolder";
    case Damage::NoReadPermission: return "NoReadPermission";
    case Damage::ALinkToItself: return "ALinkToItself";
    case Damage::SecondRepair: return "SecondRepair";
    case Damage::NoCopyPossible: return "NoCopyPossible";
    }
    return "";
}

void PrintTo(Damage damage, std::ostream* out) { *out << nameOf(damage); }

const std::vector<Damage> everyDamage{Damage::NotJson,        Damage::TooLarge,         Damage::TrailingNuls,
                                      Damage::MissingEntries, Damage::TooDeep,
                                      Damage::HugeNumber,     Damage::AFolder,          Damage::NoReadPermission,
                                      Damage::ALinkToItself,  Damage::SecondRepair,     Damage::NoCopyPossible};

bool isSettings(const std::string& file) { return file == settingsFileName; }

SavedTable tableNamed(const std::string& file)
{
    for (SavedTable table : statisticsLoadOrder) {
        if (fileNameOf(table) == file) return table;
    }
    return SavedTable::LevelsCompleted;
}

// The file as a player who has won something would have it, with one value replaced by
// `bad` (written into the text as it stands).
std::string withOneBadValue(const std::string& file, const std::string& bad)
{
    const std::string marker = "\"@bad@\"";
    json saved;
    if (isSettings(file)) {
        GlobalVars record;
        record.soundOn = false;
        record.localBeltWon = true;
        saved = encodeSettings(record);
        saved["musicOn"] = "@bad@";
    } else {
        saved = json(std::vector<int>(60, 0));
        saved[0] = 1;
        saved[59] = 1;
        saved[1] = "@bad@";
    }
    std::string text = saved.dump();
    text.replace(text.find(marker), marker.size(), bad);
    return text;
}

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BadSavedFiles : public StartupTest, public ::testing::WithParamInterface<std::tuple<std::string, Damage>> {
protected:
    std::string file() const { return std::get<0>(GetParam()); }
    Damage damage() const { return std::get<1>(GetParam()); }
    fs::path path(const std::string& name) const { return documents.path() / name; }

    // Lays the damage out in the documents folder; the bytes of the damaged file, if any.
    std::string lay()
    {
        const fs::path target = path(file());
        std::string bytes;
        switch (damage()) {
        case Damage::NotJson: bytes = withOneBadValue(file(), "1").substr(0, 30); break;
        case Damage::TooLarge: bytes = withOneBadValue(file(), "\"five\"") + std::string(100000, ' '); break;
        case Damage::TrailingNuls:
            bytes = withOneBadValue(file(), isSettings(file()) ? "true" : "0") + std::string(5000, '\0');
            break;
        case Damage::MissingEntries: {
            json saved = mended();
            if (isSettings(file())) {
                saved.erase("move56Unlocked");
            } else {
                saved.erase(30);
            }
            bytes = saved.dump();
            break;
        }
        case Damage::TooDeep:
            bytes = withOneBadValue(file(), std::string(30000, '[') + "1" + std::string(30000, ']'));
            break;
        case Damage::HugeNumber: bytes = withOneBadValue(file(), "1e400"); break;
        case Damage::SecondRepair:
        case Damage::NoCopyPossible: bytes = withOneBadValue(file(), "\"five\""); break;
        case Damage::AFolder:
            fs::create_directories(target / "something");
            return {};
        case Damage::ALinkToItself:
            fs::create_symlink(target.filename(), target);
            return {};
        case Damage::NoReadPermission: break;
        }
        if (damage() == Damage::NoReadPermission) bytes = withOneBadValue(file(), "1");
        std::ofstream(target, std::ios::binary) << bytes;
        if (damage() == Damage::NoReadPermission) fs::permissions(target, fs::perms::none);
        // Earlier copies that must survive.
        std::ofstream(path(file() + ".corrupt")) << "an earlier copy";
        std::ofstream(path(file() + ".before-repair")) << "an earlier repair";
        if (damage() == Damage::NoCopyPossible) fs::create_directories(path(file() + ".before-repair.tmp") / "x");
        return bytes;
    }

    std::size_t linesWith(engine::Logger& log, const std::string& fragment)
    {
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    // The record the launch went on with, as it would be saved.
    json recordOf(App& app)
    {
        if (isSettings(file())) return encodeSettings(app.state().globalVars);
        return encodeTable(app.store().tableOf(tableNamed(file())));
    }
    void saveAgain(App& app)
    {
        if (isSettings(file())) {
            app.store().saveSettings();
        } else {
            app.store().saveTable(tableNamed(file()));
        }
    }
    json defaults() const
    {
        return isSettings(file()) ? encodeSettings(GlobalVars{}) : encodeTable(BoutTable{});
    }
    // The file with its bad value spoilt and everything else kept.
    json mended() const
    {
        if (isSettings(file())) {
            GlobalVars record;
            record.soundOn = false;
            record.localBeltWon = true;
            return encodeSettings(record);
        }
        BoutTable table{};
        table[1] = 1;
        table[60] = 1;
        return encodeTable(table);
    }
};

TEST_P(BadSavedFiles, StartUpReachesTheMenuSaysWhatItFoundAndKeepsWhatItCan)
{
    // The superuser (CI) would read the file anyway: this thread, and the save writer it
    // starts, obey permissions here.
    std::optional<testing_support::FilePermissionsObeyed> obeyed;
    if (damage() == Damage::NoReadPermission) obeyed.emplace();
    const std::string asFound = lay();

    auto run = launch();
    run->app.startUp();
    run->app.store().saveTable(SavedTable::Wins);  // the game saves on, as in a bout
    saveAgain(run->app);
    saveAgain(run->app);
    run->driver.engine().storage().flush();
    engine::Logger& log = run->driver.engine().log();
    const std::string name = file();

    EXPECT_EQ(run->driver.engine().scenes().currentName(), "gui");
    switch (damage()) {
    case Damage::NotJson:
        EXPECT_EQ(linesWith(log, "Could not read " + name + " (not valid JSON"), 1U);
        EXPECT_EQ(readBytes(path(name + ".corrupt")), "an earlier copy");
        EXPECT_EQ(readBytes(path(name + ".corrupt-1")), asFound) << "moved aside as found";
        EXPECT_EQ(recordOf(run->app), defaults());
        EXPECT_EQ(run->driver.readSaved(name), defaults());
        break;
    case Damage::TooLarge:
        EXPECT_EQ(linesWith(log, "Saved file \"" + name + "\" was not as expected (too large: " +
                                     std::to_string(asFound.size()) + " bytes"),
                  1U);
        EXPECT_EQ(readBytes(path(name + ".corrupt")), "an earlier copy");
        EXPECT_EQ(readBytes(path(name + ".corrupt-1")), asFound) << "moved aside whole, as found";
        EXPECT_EQ(linesWith(log, "kept as \"" + name + ".corrupt-1\""), 1U);
        EXPECT_EQ(recordOf(run->app), mended()) << "the table in its first bytes";
        EXPECT_EQ(run->driver.readSaved(name), mended());
        EXPECT_EQ(readBytes(path(name + ".before-repair")), "an earlier repair");
        EXPECT_FALSE(fs::exists(path(name + ".before-repair-1"))) << "the whole file is kept already";
        break;
    case Damage::MissingEntries: {
        const json laid = json::parse(asFound);
        const json read = isSettings(name) ? encodeSettings(readSettings(laid).record)
                                           : encodeTable(readTable(laid, TableKind::Counts).table);
        EXPECT_EQ(linesWith(log, "Saved file \"" + name + "\" was not as expected (" +
                                     (isSettings(name) ? "missing move56Unlocked" : "has 59 entries, not 60")),
                  1U);
        EXPECT_EQ(recordOf(run->app), read);
        EXPECT_EQ(run->driver.readSaved(name), read);
        EXPECT_EQ(readBytes(path(name + ".before-repair")), "an earlier repair");
        EXPECT_EQ(readBytes(path(name + ".before-repair-1")), asFound) << "even when nothing was thrown away";
        break;
    }
    case Damage::TrailingNuls:
    case Damage::TooDeep:
    case Damage::HugeNumber:
    case Damage::SecondRepair:
        EXPECT_EQ(linesWith(log, "Saved file \"" + name + "\" was not as expected (" +
                                     (damage() == Damage::TooDeep      ? "nested deeper than 16 levels"
                                      : damage() == Damage::HugeNumber ? "a number beyond what can be held (1e400)"
                                      : damage() == Damage::TrailingNuls
                                          ? "followed by 5000 bytes after the end of its JSON, NUL bytes all"
                                          : "")),
                  1U);
        EXPECT_EQ(recordOf(run->app), mended());
        EXPECT_EQ(run->driver.readSaved(name), mended());
        EXPECT_EQ(readBytes(path(name + ".before-repair")), "an earlier repair");
        EXPECT_EQ(readBytes(path(name + ".before-repair-1")), asFound) << "the bytes as found";
        EXPECT_EQ(linesWith(log, "kept as \"" + name + ".before-repair-1\""), 1U);
        break;
    case Damage::AFolder:
    case Damage::NoReadPermission:
    case Damage::ALinkToItself:
        EXPECT_EQ(linesWith(log, "Could not read " + name + " (" +
                                     (damage() == Damage::AFolder            ? "it is a folder"
                                      : damage() == Damage::NoReadPermission ? "it cannot be read: Permission denied"
                                                                             : "it cannot be read: Too many levels")),
                  1U);
        EXPECT_EQ(recordOf(run->app), defaults()) << "the game goes on with the defaults in memory";
        EXPECT_EQ(linesWith(log, "Not saving " + name), 1U) << "every save skipped, one line";
        if (damage() == Damage::AFolder) {
            EXPECT_TRUE(fs::is_directory(path(name) / "something"));
        }
        if (damage() == Damage::ALinkToItself) {
            EXPECT_TRUE(fs::is_symlink(path(name)));
        }
        EXPECT_FALSE(fs::exists(path(name + ".corrupt-1")));
        break;
    case Damage::NoCopyPossible:
        EXPECT_EQ(linesWith(log, "no copy could be made, so the file is left as it is"), 1U);
        EXPECT_EQ(recordOf(run->app), mended()) << "the mended record lives in memory";
        EXPECT_EQ(readBytes(path(name)), asFound) << "nothing was dropped without a copy";
        EXPECT_EQ(linesWith(log, "Not saving " + name), 1U);
        EXPECT_EQ(readBytes(path(name + ".before-repair")), "an earlier repair");
        break;
    }
    // The other files were created as on a first launch.
    for (const auto& other : elevenFilesInLoadOrder) {
        if (other != name) {
            EXPECT_TRUE(fs::is_regular_file(path(other))) << other;
        }
    }
    if (damage() == Damage::NoReadPermission) fs::permissions(path(name), fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(EveryFileEveryDamage, BadSavedFiles,
                         ::testing::Combine(::testing::ValuesIn(elevenFilesInLoadOrder), ::testing::ValuesIn(everyDamage)),
                         [](const auto& testCase) {
                             std::string stem = std::get<0>(testCase.param);
                             stem = stem.substr(0, stem.find('.'));
                             return stem + "_" + nameOf(std::get<1>(testCase.param));
                         });

}  // namespace
}  // namespace boxing::testing
