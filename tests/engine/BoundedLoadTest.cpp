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
#include "engine/save/BoundedJson.h"
#include "engine/Log.h"
#include "engine/save/Storage.h"
#include "support/FilePermissionsObeyed.h"

namespace {

namespace fs = std::filesystem;
using engine::LoadedFile;
using engine::Logger;
using engine::Storage;
using nlohmann::json;
using Outcome = engine::LoadedFile::Outcome;

// Puts `depth` opening brackets before `inside` and as many closing ones after it, so nested(2,
// "1") is "[[1]]". The size is twice the depth plus the length of `inside`, which the tests below
// rely on when they aim under or over the size cap.
std::string nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

// Gives each test a fresh folder, a logger and a storage working in that folder. The storage is
// built from the folder's path and the logger, so it has to be declared after both: members are
// built in the order they are declared and destroyed in reverse.
class BoundedLoad : public ::testing::Test {
protected:
    boxing::testkit::ScratchFolder dir{"engine-test"};
    Logger log;
    Storage storage{dir.path(), log};
    // Without kept lines, log.lines() would have nothing for linesWith to search.
    BoundedLoad() { log.keepLines(true); }

    // Counts the log lines that contain the fragment; a line holding it twice still counts once.
    // The flush comes before the count, so that lines belonging to work still pending in the
    // storage are not missed.
    std::size_t linesWith(const std::string& fragment) {
        storage.flush();
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
};

// The text is 60009 bytes: 4 before the nest, 60001 for it and 4 after. The nest is replaced as
// one entry of the outer array, so 5 and 7 keep their places at index 0 and 2, and its 30000
// levels give one damage message, not one for each level past the limit.
TEST_F(BoundedLoad, ThirtyThousandLevelsReadAsOneDamagedEntryAndTheRestIsKept) {
    // As deep as a file under the size cap can be.
    const std::string text = "[5, " + nested(30000, "1") + ", 7]";
    // A text over the cap would take the other path, the one that keeps the file aside, and the
    // checks on `asFound` and the single damage message would then be testing something else.
    ASSERT_LE(text.size(), Storage::maxFileBytes);
    enginetest::writeText(dir.path() / "winTable.json", text);

    const LoadedFile found = storage.load("winTable.json");

    ASSERT_EQ(found.outcome, Outcome::Read);
    ASSERT_EQ(found.value.size(), 3U);
    // The entries on both sides are checked because a reader that lost count of the brackets while
    // skipping the nest would spoil 7, or take it for part of the nest.
    EXPECT_EQ(found.value[0], 5);
    EXPECT_EQ(found.value[2], 7);
    EXPECT_EQ(found.asFound, text) << "the bytes as found, for a copy";
    ASSERT_EQ(found.damage.size(), 1U);
    EXPECT_NE(found.damage[0].find("nested deeper than 16 levels"), std::string::npos) << found.damage[0];
    // What was built is shallow: dumping it is no danger.
    EXPECT_LT(found.value.dump().size(), 100U);
}

// Both texts fit under the cap, so it is their depth that is tested and not their size: the
// objects take 10000 times 5 bytes, 1 for the number and 10000 for the closing braces, 60001 in
// all. Depth alone is damage and the file still reads; depth that is never closed is no JSON
// value, and the file is moved aside.
TEST_F(BoundedLoad, DeepObjectsAndUnclosedDepthNeverRecurse) {
    std::string objects;
    for (int i = 0; i < 10000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(10000, '}');
    enginetest::writeText(dir.path() / "myTable.json", objects);
    EXPECT_EQ(storage.load("myTable.json").outcome, Outcome::Read);

    enginetest::writeText(dir.path() / "lossTable.json", std::string(60000, '['));
    EXPECT_EQ(storage.load("lossTable.json").outcome, Outcome::MovedAside) << "never closed: not JSON";
    EXPECT_EQ(linesWith("lossTable.json (not valid JSON)"), 1U);
}

// Each level costs two bytes, so 70000 levels make 140000 bytes, more than twice the cap. The
// first 65536 bytes are opening brackets only, so no whole value can be found in them. The moved
// file must still hold the full text, including the part past the cap.
TEST_F(BoundedLoad, SeventyThousandLevelsInA140KilobyteFileAreMovedAsideUnread) {
    const std::string text = nested(70000);
    enginetest::writeText(dir.path() / "staminaDamageDealtTable.json", text);
    EXPECT_EQ(storage.load("staminaDamageDealtTable.json").outcome, Outcome::MovedAside);
    EXPECT_EQ(enginetest::readText(dir.path() / "staminaDamageDealtTable.json.corrupt"), text);
    EXPECT_EQ(linesWith("too large: 140000 bytes"), 1U);
}

// The string holds a hundred opening brackets, an escaped quote and a closing bracket. Were
// brackets in strings counted, the limit of 16 would be passed; were the escaped quote taken for
// the string's end, the bracket after it would close the array and the 2 would be lost.
TEST_F(BoundedLoad, BracketsInsideStringsDoNotCount) {
    const std::string text = "[\"" + std::string(100, '[') + "\\\"]\", 2]";
    const auto reading = engine::parseBounded(text, 16);
    ASSERT_TRUE(reading.isJson);
    EXPECT_TRUE(reading.damage.empty());
    EXPECT_EQ(reading.value[1], 2);
}

// One number as it is spelled in the file. `entry` is raw JSON text, put unquoted between 1 and 3,
// and `damaged` says whether it must be read as null with a message.
struct NumberCase {
    std::string title;
    std::string entry;
    bool damaged;
};
// GoogleTest finds this overload through the argument's type, so it has to stay in the same
// namespace as NumberCase. With it a failure shows the title, not the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.title; }

// BoundedLoad is already a test class, so only the parameter interface is added here;
// TestWithParam would bring in a second ::testing::Test base.
class NumbersPastADouble : public BoundedLoad, public ::testing::WithParamInterface<NumberCase> {};

// For "1e400" the file is [1, 1e400, 3] and must load as [1, null, 3] with one message. For
// "1e-400" the middle entry must stay a number, with no message at all.
TEST_P(NumbersPastADouble, SpoilOnlyTheirOwnEntry) {
    enginetest::writeText(dir.path() / "roundTable.json", "[1, " + GetParam().entry + ", 3]");
    const LoadedFile found = storage.load("roundTable.json");
    ASSERT_EQ(found.outcome, Outcome::Read);
    ASSERT_EQ(found.value.size(), 3U);
    EXPECT_EQ(found.value[0], 1);
    EXPECT_EQ(found.value[2], 3);
    // Null holds the place of a number that cannot be kept, so the entries after it do not shift.
    EXPECT_EQ(found.value[1].is_null(), GetParam().damaged);
    EXPECT_EQ(found.damage.size(), GetParam().damaged ? 1U : 0U);
    if (GetParam().damaged) {
        EXPECT_NE(found.damage[0].find("beyond what can be held"), std::string::npos) << found.damage[0];
    }
}

// The largest double is about 1.8e308, so 1e309 is the nearest power of ten past it, and 400 nines
// overflow with no exponent written. 1e-400 is too small rather than too large and is no damage.
// 9223372036854775808 is one more than a signed 64-bit integer holds, yet it still fits an
// unsigned one or a double.
INSTANTIATE_TEST_SUITE_P(Cases, NumbersPastADouble,
                         ::testing::Values(NumberCase{"Huge", "1e400", true}, NumberCase{"HugeNegative", "-1e400", true},
                                           NumberCase{"JustPast", "1e309", true},
                                           NumberCase{"FourHundredDigits", std::string(400, '9'), true},
                                           NumberCase{"Tiny", "1e-400", false},
                                           NumberCase{"TwoToTheSixtyThree", "9223372036854775808", false},
                                           NumberCase{"Negative", "-3", false}),
                         [](const auto& testCase) { return testCase.param.title; });

// The text is two bytes over the cap, 65538 in all, and its closing bracket is the last of them,
// so the part within the cap holds no whole value. With a .corrupt copy already there, the new one
// must take the next name, -1, and leave the earlier copy's bytes alone.
TEST_F(BoundedLoad, AFileLargerThanTheCapIsMovedAsideUnreadWithItsSize) {
    std::string big = "[" + std::string(Storage::maxFileBytes, ' ') + "]";
    enginetest::writeText(dir.path() / "totalRoundsTable.json", big);
    enginetest::writeText(dir.path() / "totalRoundsTable.json.corrupt", "an earlier copy");

    EXPECT_EQ(storage.load("totalRoundsTable.json").outcome, Outcome::MovedAside);

    EXPECT_FALSE(fs::exists(dir.path() / "totalRoundsTable.json"));
    EXPECT_EQ(enginetest::readText(dir.path() / "totalRoundsTable.json.corrupt"), "an earlier copy");
    EXPECT_EQ(enginetest::readText(dir.path() / "totalRoundsTable.json.corrupt-1"), big);
    EXPECT_EQ(linesWith("too large: " + std::to_string(big.size()) + " bytes"), 1U);
}

// The cap itself is allowed: 2 bytes of "[1", 65533 blanks and the closing bracket make exactly
// 65536. A comparison that refused equality would fail here, while the test above would still
// pass.
TEST_F(BoundedLoad, AFileRightAtTheCapIsRead) {
    std::string padded = "[1" + std::string(Storage::maxFileBytes - 3, ' ') + "]";
    ASSERT_EQ(padded.size(), Storage::maxFileBytes);
    enginetest::writeText(dir.path() / "winTable.json", padded);
    const LoadedFile found = storage.load("winTable.json");
    ASSERT_EQ(found.outcome, Outcome::Read);
    EXPECT_EQ(found.value, json::array({1}));
}

// What may follow a saved table on the disk: blanks are nothing, anything else is damage
// named with its size, and the table before it is read.
struct AfterTheTableCase {
    std::string title;
    // Appended directly to "[4, 5, 6]", with nothing put between.
    std::string after;
    std::string damage;  // empty: none
};
void PrintTo(const AfterTheTableCase& c, std::ostream* out) { *out << c.title; }

class AfterTheTable : public BoundedLoad, public ::testing::WithParamInterface<AfterTheTableCase> {};

// The same table has to come out of every case; only the damage message differs. It is compared
// whole, so the byte count, the singular "byte" and the wording are all fixed by these cases.
TEST_P(AfterTheTable, IsNamedAndTheTableBeforeItIsRead) {
    const std::string text = "[4, 5, 6]" + GetParam().after;
    enginetest::writeText(dir.path() / "lossTable.json", text);

    const LoadedFile found = storage.load("lossTable.json");

    ASSERT_EQ(found.outcome, Outcome::Read);
    EXPECT_EQ(found.value, json::array({4, 5, 6}));
    EXPECT_EQ(found.asFound, text) << "the bytes as found, for a copy";
    // The load makes no copy of a file under the cap. It hands the bytes over in `asFound`, and
    // `keptAs` stays empty because the file was not moved.
    EXPECT_TRUE(found.keptAs.empty());
    if (GetParam().damage.empty()) {
        EXPECT_TRUE(found.damage.empty()) << found.damage.front();
    } else {
        ASSERT_EQ(found.damage.size(), 1U);
        EXPECT_EQ(found.damage[0], GetParam().damage);
    }
}

// The count takes in everything after the closing bracket, blanks too: a newline and 9 NUL bytes
// are 10, and " and more" is 9 with its leading blank. Blanks alone give no message, and blanks
// mixed with NUL bytes are still described as NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AfterTheTable,
    ::testing::Values(
        AfterTheTableCase{"Blanks", " \n\t\r\n", ""},
        AfterTheTableCase{"NulBytes", std::string(4096, '\0'), "followed by 4096 bytes after the end of its JSON, NUL bytes all"},
        AfterTheTableCase{"ANewlineThenNulBytes", "\n" + std::string(9, '\0'),
                          "followed by 10 bytes after the end of its JSON, NUL bytes all"},
        AfterTheTableCase{"ASecondTable", "[7]", "followed by 3 bytes after the end of its JSON that are not part of it"},
        AfterTheTableCase{"OneBracketTooMany", "]", "followed by 1 byte after the end of its JSON that are not part of it"},
        AfterTheTableCase{"Text", " and more", "followed by 9 bytes after the end of its JSON that are not part of it"}),
    [](const auto& testCase) { return testCase.param.title; });

// Calls the parser directly, since a bare string, number or boolean is a whole JSON value too. A
// number has no closing sign of its own, so "12" followed by a NUL byte checks that the NUL ends
// the number without spoiling it.
TEST_F(BoundedLoad, OnlyTheFirstValueIsReadWhateverItIs) {
    struct Case {
        std::string text;
        json value;
    };
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes: a std::string made from a plain literal would stop at the
    // first one, and nothing would follow the value.
    for (const Case& c : {Case{"\"text\"\0\0"s, json("text")}, Case{"12\0"s, json(12)}, Case{"true\0"s, json(true)},
                          Case{"{\"a\": [1]}\0"s, json{{"a", {1}}}}}) {
        const auto reading = engine::parseBounded(c.text, 16);
        ASSERT_TRUE(reading.isJson) << c.value;
        EXPECT_EQ(reading.value, c.value);
        ASSERT_EQ(reading.damage.size(), 1U) << c.value;
    }
    // Here the NUL comes before the closing bracket, so it falls inside the value instead of after
    // it, and there is no shorter whole value to fall back on.
    EXPECT_FALSE(engine::parseBounded("[1, 2\0]"s, 16).isJson) << "a NUL inside the table leaves no whole table";
}

// A file over the cap is read no further than the cap. When those first bytes hold one
// whole table, the table is read and the whole file kept aside; else it is moved aside.
struct OverTheCapCase {
    std::string title;
    // Must be longer than the cap, which the test asserts before it loads anything.
    std::string text;
    std::optional<json> table;  // nothing: no whole value in the first bytes
    std::string moreDamage;     // beside the size, if any
};
void PrintTo(const OverTheCapCase& c, std::ostream* out) { *out << c.title; }

class OverTheCap : public BoundedLoad, public ::testing::WithParamInterface<OverTheCapCase> {};

// Both branches expect the file gone from its own name and kept byte for byte as .corrupt. They
// differ in who reports it: with no table the load logs the line itself, and with a table it logs
// nothing and returns the reason in `damage` and the copy's name in `keptAs`.
TEST_P(OverTheCap, TheWholeFileIsKeptAsideAndATableInItsFirstBytesIsRead) {
    const OverTheCapCase& c = GetParam();
    ASSERT_GT(c.text.size(), Storage::maxFileBytes);
    enginetest::writeText(dir.path() / "healthDamageDealtTable.json", c.text);

    const LoadedFile found = storage.load("healthDamageDealtTable.json");

    EXPECT_FALSE(fs::exists(dir.path() / "healthDamageDealtTable.json"));
    EXPECT_EQ(enginetest::readText(dir.path() / "healthDamageDealtTable.json.corrupt"), c.text) << "kept whole";
    const std::string size = "too large: " + std::to_string(c.text.size()) + " bytes";
    if (!c.table) {
        EXPECT_EQ(found.outcome, Outcome::MovedAside);
        EXPECT_EQ(linesWith("Could not read healthDamageDealtTable.json (" + size), 1U);
        return;
    }
    ASSERT_EQ(found.outcome, Outcome::Read);
    EXPECT_EQ(found.value, *c.table);
    EXPECT_EQ(found.keptAs, "healthDamageDealtTable.json.corrupt");
    ASSERT_GE(found.damage.size(), 1U);
    // The size comes first in `damage`, and whatever is wrong after the table comes second, so the
    // index matters here.
    EXPECT_NE(found.damage[0].find(size), std::string::npos) << found.damage[0];
    EXPECT_NE(found.damage[0].find("read what its first 65536 bytes hold"), std::string::npos) << found.damage[0];
    if (c.moreDamage.empty()) {
        EXPECT_EQ(found.damage.size(), 1U);
    } else {
        ASSERT_EQ(found.damage.size(), 2U);
        EXPECT_NE(found.damage[1].find(c.moreDamage), std::string::npos) << found.damage[1];
    }
    EXPECT_EQ(linesWith("Could not read"), 0U) << "the caller says what it kept";
}

// The sizes are 100009, 1048582, 70003 and 70003 bytes. In the last case the value is whole in the
// file but its closing bracket lies past byte 65536, so what is read is one opening bracket and
// blanks. Blanks after a table add no second message, even a megabyte of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverTheCap,
    ::testing::Values(
        OverTheCapCase{"ATableThenNulBytes", "[1, 2, 3]" + std::string(100000, '\0'), json::array({1, 2, 3}),
                       "NUL bytes all"},
        OverTheCapCase{"ATableThenBlanks", "[1, 2]" + std::string(1 << 20, ' '), json::array({1, 2}), ""},
        OverTheCapCase{"ATableThenText", "[9]" + std::string(70000, 'x'), json::array({9}), "not part of it"},
        OverTheCapCase{"NoWholeValueInTheFirstBytes", "[" + std::string(70000, ' ') + "1]", std::nullopt, ""}),
    [](const auto& testCase) { return testCase.param.title; });

// Ways a file can stand where a saved file should and still not be readable.
struct UnreadableCase {
    std::string title;
    // A plain function pointer is enough because the lambdas in the cases capture nothing. It is
    // given the path where the saved file should be and has to put something unreadable there.
    void (*make)(const fs::path&);
    // Matched straight after the opening parenthesis of the log line, so it must be the start of
    // the reason.
    std::string reason;
};
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.title; }

class UnreadableFiles : public BoundedLoad, public ::testing::WithParamInterface<UnreadableCase> {};

// One failed load marks the name for the rest of the run: later saves are refused, later loads
// return the same outcome without another try, and each kind of message is logged once however
// often it is asked for. Nothing is moved aside, as the bytes were never seen.
TEST_P(UnreadableFiles, AreLeftWhereTheyAreNeverWrittenOverAndSkippedWithOneLine) {
    const fs::path path = dir.path() / "myLevelTable.json";
    // The superuser (CI) would read the file anyway: this thread obeys permissions here.
    std::optional<testing_support::FilePermissionsObeyed> obeyed;
    // Tied to the case by its title, so renaming that case would leave this out without any error.
    // The optional keeps the object alive until the test ends, which covers the second load as
    // well.
    if (GetParam().title == "NoReadPermission") obeyed.emplace();
    GetParam().make(path);
    // symlink_status looks at the link itself; status would try to follow the link that points to
    // itself and fail.
    const auto before = fs::symlink_status(path).type();

    EXPECT_EQ(storage.load("myLevelTable.json").outcome, Outcome::LeftAsItIs);
    EXPECT_TRUE(storage.isLeftAsItIs("myLevelTable.json"));
    EXPECT_EQ(linesWith("Could not read myLevelTable.json (" + GetParam().reason), 1U) << log.lines().front();
    EXPECT_EQ(linesWith("is not overwritten in this run"), 1U);

    // Three saves, so that the single "Not saving" line below shows the message is not repeated.
    for (int save = 0; save < 3; ++save) EXPECT_FALSE(storage.saveJson("myLevelTable.json", json::array({1})));
    EXPECT_EQ(storage.load("myLevelTable.json").outcome, Outcome::LeftAsItIs) << "not looked at again";
    storage.flush();
    EXPECT_EQ(linesWith("Not saving myLevelTable.json"), 1U);
    EXPECT_EQ(linesWith("Could not read"), 1U);
    EXPECT_EQ(fs::symlink_status(path).type(), before);
    EXPECT_FALSE(fs::exists(dir.path() / "myLevelTable.json.corrupt"));
}

// The wording after "it cannot be read:" is the system's own text for the error. The link's target
// is a bare file name, which is resolved in the link's own folder and so leads back to the link.
// Opening a pipe that has no writer would block, so the load has to tell what it is without
// waiting on it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFiles,
    ::testing::Values(
        UnreadableCase{"AFolder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
        UnreadableCase{"NoReadPermission",
                       [](const fs::path& p) {
                           enginetest::writeText(p, "[1]");
                           // Only after the text is written, since the write needs the permission
                           // taken away here.
                           fs::permissions(p, fs::perms::none);
                       },
                       "it cannot be read: Permission denied"},
        UnreadableCase{"ALinkToItself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
                       "it cannot be read: Too many levels of symbolic links"},
        UnreadableCase{"APipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "it is not a plain file"}),
    [](const auto& testCase) { return testCase.param.title; });

// keepCopy returns the name it really used, and a caller has to use that name and not the one it
// asked for. The number goes at the very end: -1 for the second copy, -2 for the third. The last
// check makes sure no temporary file stays behind.
TEST_F(BoundedLoad, CopiesTakeAFreshNameAndNeverReplaceAnEarlierOne) {
    EXPECT_EQ(storage.keepCopy("winTable.json.before-repair", "first"), "winTable.json.before-repair");
    EXPECT_EQ(storage.keepCopy("winTable.json.before-repair", "second"), "winTable.json.before-repair-1");
    EXPECT_EQ(storage.keepCopy("winTable.json.before-repair", "third"), "winTable.json.before-repair-2");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.before-repair"), "first");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.before-repair-1"), "second");
    EXPECT_EQ(enginetest::readText(dir.path() / "winTable.json.before-repair-2"), "third");
    EXPECT_FALSE(fs::exists(dir.path() / "winTable.json.before-repair.tmp"));
}

// Here the caller, not a failed load, marks the file. saveJson returns false both times, and the
// text with its damaged entry stays as it was.
TEST_F(BoundedLoad, AFileLeftAsItIsSkipsEverySaveWithOneLine) {
    enginetest::writeText(dir.path() / "lossTable.json", "[1, \"two\"]");
    storage.leaveAsItIs("lossTable.json");
    EXPECT_FALSE(storage.saveJson("lossTable.json", json::array({0})));
    EXPECT_FALSE(storage.saveJson("lossTable.json", json::array({0})));
    storage.flush();
    EXPECT_EQ(enginetest::readText(dir.path() / "lossTable.json"), "[1, \"two\"]");
    EXPECT_EQ(linesWith("Not saving lossTable.json"), 1U);
}

// There is no flush between the saves and the load, on purpose: the load must give version 200
// even if some of the writes have not yet reached the disk. `exists` has to agree with it.
TEST_F(BoundedLoad, ALoadReadsTheVersionLastHandedOver) {
    for (int version = 1; version <= 200; ++version) storage.saveJson("globalMatchMovesTable.json", json::array({version}));
    EXPECT_EQ(storage.loadJson("globalMatchMovesTable.json"), json::array({200}));
    EXPECT_TRUE(storage.exists("globalMatchMovesTable.json"));
}

}  // namespace
