// What a load does with files that nothing of ours wrote: nested without end, numbers
// past any double, larger than a saved file can be, unreadable, a folder in the way; and
// the copies it keeps, which never replace one another.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TestFiles.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "support/FilePermissionsObeyed.h"

namespace {

namespace fs = std::filesystem;
using engine::LoadedFile;
using engine::Logger;
using engine::Storage;
using nlohmann::json;
using Outcome = engine::LoadedFile::Outcome;

// Wraps the text in the given number of arrays: nested(2, "1") gives "[[1]]". The length is twice
// the depth plus the length of the inside.
std::string nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

// Gives each test an empty folder, a log that keeps its lines and a storage over both. The storage
// is declared last because it is built from the other two, and so it is also destroyed before
// them.
class BoundedLoad : public ::testing::Test {
protected:
    enginetest::TempDir dir;
    Logger log;
    Storage storage{dir.path(), log};
    BoundedLoad() { log.keepLines(true); }

    // Counts lines, not matches: a line holding the fragment twice adds 1. The flush comes first
    // so that work the storage still has in hand is finished before the log is read.
    std::size_t linesWith(const std::string& fragment) {
        storage.flush();
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(BoundedLoad, ThirtyThousandLevelsReadAsOneDamagedEntryAndTheRestIsKept) {
    // As deep as a file under the size cap can be.
    const std::string text = "[5, " + nested(30000, "1") + ", 7]";
    // The text is 4 + 60001 + 4 = 60009 bytes. Checking it against the cap makes sure that depth,
    // and not size, is what the load has to deal with.
    ASSERT_LE(text.size(), Storage::maxFileBytes);
    enginetest::writeText(dir.path() / "winTable.json", text);

    const LoadedFile found = storage.load("winTable.json");

    ASSERT_EQ(found.outcome, Outcome::Read);
    // The damaged entry keeps its place, so 5 and 7 stay at indexes 0 and 2. Tables read by
    // position depend on that.
    ASSERT_EQ(found.value.size(), 3U);
    EXPECT_EQ(found.value[0], 5);
    EXPECT_EQ(found.value[2], 7);
    EXPECT_EQ(found.asFound, text) << "the bytes as found, for a copy";
    // One report for the whole entry, however many levels it had.
    ASSERT_EQ(found.damage.size(), 1U);
    EXPECT_NE(found.damage[0].find("nested deeper than 16 levels"), std::string::npos) << found.damage[0];
    // What was built is shallow: dumping it is no danger.
    EXPECT_LT(found.value.dump().size(), 100U);
}

TEST_F(BoundedLoad, DeepObjectsAndUnclosedDepthNeverRecurse) {
    std::string objects;
    // Each level adds five characters in front and one brace behind, so the text is 50000 + 1 +
    // 10000 = 60001 bytes, under the cap like the one above.
    for (int i = 0; i < 10000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(10000, '}');
    enginetest::writeText(dir.path() / "myTable.json", objects);
    EXPECT_EQ(storage.load("myTable.json").outcome, Outcome::Read);

    enginetest::writeText(dir.path() / "lossTable.json", std::string(60000, '['));
    // Here no entry can be given up to save the rest, because the outer array itself has no end.
    // The whole file goes aside.
    EXPECT_EQ(storage.load("lossTable.json").outcome, Outcome::MovedAside) << "never closed: not JSON";
    EXPECT_EQ(linesWith("lossTable.json (not valid JSON)"), 1U);
}

TEST_F(BoundedLoad, SeventyThousandLevelsInA140KilobyteFileAreMovedAsideUnread) {
    // 70000 opening and 70000 closing brackets make 140000 bytes, which is past the cap, so the
    // size decides before the depth matters.
    const std::string text = nested(70000);
    enginetest::writeText(dir.path() / "staminaDamageDealtTable.json", text);
    EXPECT_EQ(storage.load("staminaDamageDealtTable.json").outcome, Outcome::MovedAside);
    // The copy holds the same bytes, so nothing the file contained is lost.
    EXPECT_EQ(enginetest::readText(dir.path() / "staminaDamageDealtTable.json.corrupt"), text);
    EXPECT_EQ(linesWith("too large: 140000 bytes"), 1U);
}

TEST_F(BoundedLoad, BracketsInsideStringsDoNotCount) {
    // The string holds 100 opening brackets, an escaped quote and a closing bracket. Counting
    // those brackets would pass the limit of 16, and taking the escaped quote for the end of the
    // string would close the array too early.
    const std::string text = "[\"" + std::string(100, '[') + "\\\"]\", 2]";
    const auto reading = engine::parseBounded(text, 16);
    ASSERT_TRUE(reading.isJson);
    EXPECT_TRUE(reading.damage.empty());
    EXPECT_EQ(reading.value[1], 2);
}

struct NumberCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string title;
    // Raw JSON text, pasted into the array as it stands.
    std::string entry;
    // True when the entry must come back as null with one damage report.
    bool damaged;
};
// GoogleTest finds this by argument type and prints the title instead of the raw bytes of the
// struct.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.title; }

// Joins the storage fixture with a parameter, so that TEST_P bodies can use both.
class NumbersPastADouble : public BoundedLoad, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumbersPastADouble, SpoilOnlyTheirOwnEntry) {
    // The entry sits between two good numbers, so a load that dropped it would shift the 3.
    // "1e400" must read as 1, null, 3.
    enginetest::writeText(dir.path() / "roundTable.json", "[1, " + GetParam().entry + ", 3]");
    const LoadedFile found = storage.load("roundTable.json");
    ASSERT_EQ(found.outcome, Outcome::Read);
    ASSERT_EQ(found.value.size(), 3U);
    EXPECT_EQ(found.value[0], 1);
    EXPECT_EQ(found.value[2], 3);
    // One check for both kinds of case: null when damaged, and a value when not.
    EXPECT_EQ(found.value[1].is_null(), GetParam().damaged);
    EXPECT_EQ(found.damage.size(), GetParam().damaged ? 1U : 0U);
    if (GetParam().damaged) {
        EXPECT_NE(found.damage[0].find("beyond what can be held"), std::string::npos) << found.damage[0];
    }
}

// The largest double is about 1.8e308, so 1e309 is just past it, and 400 nines are too large
// although written as an integer. 1e-400 is too small for a double, which is not damage.
// 9223372036854775808 is one more than a signed 64-bit integer holds, but it fits an unsigned one.
INSTANTIATE_TEST_SUITE_P(Cases, NumbersPastADouble,
                         ::testing::Values(NumberCase{"Huge", "1e400", true}, NumberCase{"HugeNegative", "-1e400", true},
                                           NumberCase{"JustPast", "1e309", true},
                                           NumberCase{"FourHundredDigits", std::string(400, '9'), true},
                                           NumberCase{"Tiny", "1e-400", false},
                                           NumberCase{"TwoToTheSixtyThree", "9223372036854775808", false},
                                           NumberCase{"Negative", "-3", false}),
                         [](const auto& testCase) { return testCase.param.title; });

TEST_F(BoundedLoad, AFileLargerThanTheCapIsMovedAsideUnreadWithItsSize) {
    // Valid JSON of two bytes more than the cap, so only its size can be the reason to refuse it.
    std::string big = "[" + std::string(Storage::maxFileBytes, ' ') + "]";
    enginetest::writeText(dir.path() / "totalRoundsTable.json", big);
    // Takes the usual name for the copy, which forces the load to find another.
    enginetest::writeText(dir.path() / "totalRoundsTable.json.corrupt", "an earlier copy");

    EXPECT_EQ(storage.load("totalRoundsTable.json").outcome, Outcome::MovedAside);

    EXPECT_FALSE(fs::exists(dir.path() / "totalRoundsTable.json"));
    EXPECT_EQ(enginetest::readText(dir.path() / "totalRoundsTable.json.corrupt"), "an earlier copy");
    EXPECT_EQ(enginetest::readText(dir.path() / "totalRoundsTable.json.corrupt-1"), big);
    EXPECT_EQ(linesWith("too large: " + std::to_string(big.size()) + " bytes"), 1U);
}

TEST_F(BoundedLoad, AFileRightAtTheCapIsRead) {
    // Two characters in front, the padding and one behind: 2 + (cap - 3) + 1 is exactly the cap,
    // which still counts as allowed.
    std::string padded = "[1" + std::string(Storage::maxFileBytes - 3, ' ') + "]";
    ASSERT_EQ(padded.size(), Storage::maxFileBytes);
    enginetest::writeText(dir.path() / "winTable.json", padded);
    const LoadedFile found = storage.load("winTable.json");
    ASSERT_EQ(found.outcome, Outcome::Read);
    EXPECT_EQ(found.value, json::array({1}));
}

// Ways a file can stand where a saved file should and still not be readable.
struct UnreadableCase {
    std::string title;
    // A plain function pointer, so the lambdas in the cases below cannot capture anything.
    void (*make)(const fs::path&);
    // The beginning of the reason in the log line, matched right after the opening parenthesis.
    std::string reason;
};
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.title; }

class UnreadableFiles : public BoundedLoad, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFiles, AreLeftWhereTheyAreNeverWrittenOverAndSkippedWithOneLine) {
    const fs::path path = dir.path() / "myLevelTable.json";
    // The superuser (CI) would read the file anyway: this thread obeys permissions here.
    std::optional<testing_support::FilePermissionsObeyed> obeyed;
    // Held in an optional so that it lasts to the end of the test, and only for this case. The
    // title is compared as text: rename the case and this line must follow.
    if (GetParam().title == "NoReadPermission") obeyed.emplace();
    GetParam().make(path);
    // Looks at the entry itself and does not follow links. Following the link to itself would end
    // in an error instead of a type.
    const auto before = fs::symlink_status(path).type();

    EXPECT_EQ(storage.load("myLevelTable.json").outcome, Outcome::LeftAsItIs);
    EXPECT_TRUE(storage.isLeftAsItIs("myLevelTable.json"));
    EXPECT_EQ(linesWith("Could not read myLevelTable.json (" + GetParam().reason), 1U) << log.lines().front();
    EXPECT_EQ(linesWith("is not overwritten in this run"), 1U);

    // Three refused saves, yet only one "Not saving" line is expected below: the log is told once
    // per file.
    for (int save = 0; save < 3; ++save) EXPECT_FALSE(storage.saveJson("myLevelTable.json", json::array({1})));
    EXPECT_EQ(storage.load("myLevelTable.json").outcome, Outcome::LeftAsItIs) << "not looked at again";
    storage.flush();
    EXPECT_EQ(linesWith("Not saving myLevelTable.json"), 1U);
    EXPECT_EQ(linesWith("Could not read"), 1U);
    // The same kind of entry still stands there, so no save has put a plain file in its place.
    EXPECT_EQ(fs::symlink_status(path).type(), before);
    EXPECT_FALSE(fs::exists(dir.path() / "myLevelTable.json.corrupt"));
}

// The link's target is its own file name, which resolves in the same folder and so leads back to
// itself. Opening a pipe for reading normally waits for a writer, so a load must look at the type
// first or this case would hang.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFiles,
    ::testing::Values(
        UnreadableCase{"AFolder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
        UnreadableCase{"NoReadPermission",
                       [](const fs::path& p) {
                           // Written before the permissions go, since afterwards this thread could
                           // not open it for writing.
                           enginetest::writeText(p, "[1]");
                           fs::permissions(p, fs::perms::none);
                       },
                       "it cannot be read: Permission denied"},
        UnreadableCase{"ALinkToItself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
                       "it cannot be read: Too many levels of symbolic links"},
        UnreadableCase{"APipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "it is not a plain file"}),
    [](const auto& testCase) { return testCase.param.title; });

TEST_F(BoundedLoad, CopiesTakeAFreshNameAndNeverReplaceAnEarlierOne) {
    // The name returned is the one really used. The first copy gets the plain name and later ones
    // get -1, then -2.
    EXPECT_EQ(storage.keepCopy("winTable.json.before-repair", "first"), "winTable.json.before-repair");
    EXPECT_EQ(storage.keepCopy("winTable.json.before-repair", "second"), "winTable.json.before-repair-1");
    EXPECT_EQ(storage.keepCopy("winTable.json.before-repair", "third"), "winTable.json.before-repair-2");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.before-repair"), "first");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.before-repair-1"), "second");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.before-repair-2"), "third");
    // No half-written helper file stays behind next to the copies.
    EXPECT_FALSE(fs::exists(dir.path() / "winTable.json.before-repair.tmp"));
}

TEST_F(BoundedLoad, AFileLeftAsItIsSkipsEverySaveWithOneLine) {
    enginetest::writeText(dir.path() / "lossTable.json", "[1, \"two\"]");
    // Marks the file without any load. Its text is valid JSON, so the refusals below come from the
    // mark alone.
    storage.leaveAsItIs("lossTable.json");
    EXPECT_FALSE(storage.saveJson("lossTable.json", json::array({0})));
    EXPECT_FALSE(storage.saveJson("lossTable.json", json::array({0})));
    storage.flush();
    EXPECT_EQ(enginetest::readText(dir.path() / "lossTable.json"), "[1, \"two\"]");
    EXPECT_EQ(linesWith("Not saving lossTable.json"), 1U);
}

TEST_F(BoundedLoad, ALoadReadsTheVersionLastHandedOver) {
    for (int version = 1; version <= 200; ++version) storage.saveJson("globalMatchMovesTable.json", json::array({version}));
    // Nothing in this test flushes between the saves and the load, so the load itself must answer
    // with version 200, not with an older one still on disk.
    EXPECT_EQ(storage.loadJson("globalMatchMovesTable.json"), json::array({200}));
    EXPECT_TRUE(storage.exists("globalMatchMovesTable.json"));
}

}  // namespace
