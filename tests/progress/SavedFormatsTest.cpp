// How saved files are read back: clean files exactly, odd files as far as they go.

#include <gtest/gtest.h>

#include <ostream>

#include "progress/SavedFormats.h"
#include "support/CaseNames.h"

namespace boxing {
namespace {

using nlohmann::json;

// The round brackets matter twice: vector<int>(60, value) is sixty entries where braces would give
// two, and json(...) turns that vector into an array.
json sixtyOf(int value)
{
    return json(std::vector<int>(60, value));
}

TEST(SavedFormats, SettingsAndTablesReadBackExactlyAsWritten)
{
    GlobalVars record;
    record.musicOn = false;
    record.worldBeltWon = true;
    record.move36Unlocked = true;
    const json savedSettings = encodeSettings(record);
    ASSERT_EQ(savedSettings.size(), 16u);
    // Reading accepts only true and false for a switch, so writing a number for one of them would
    // make the store's own file look odd at the next launch.
    for (const auto& [key, value] : savedSettings.items()) EXPECT_TRUE(value.is_boolean()) << key;

    const auto settings = readSettings(savedSettings);
    EXPECT_TRUE(settings.problems.empty());
    EXPECT_FALSE(settings.record.musicOn);
    EXPECT_TRUE(settings.record.soundOn);
    EXPECT_TRUE(settings.record.worldBeltWon);
    EXPECT_TRUE(settings.record.move36Unlocked);
    EXPECT_FALSE(settings.record.move41Unlocked);

    // The table in memory is indexed from bout 1 and the saved list from 0, so table[1] is saved
    // at index 0 and table[60] at index 59. Index 0 of the table has no place in the file. It
    // stays zero here, which lets the two tables compare equal at the end.
    BoutTable table{};
    table[1] = 7;
    table[60] = 123456;
    const json savedTable = encodeTable(table);
    ASSERT_TRUE(savedTable.is_array());
    ASSERT_EQ(savedTable.size(), 60u);
    EXPECT_EQ(savedTable[0], 7);  // bout 1 first
    const auto reading = readTable(savedTable, TableKind::Counts);
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(reading.table, table);
}

TEST(SavedFormats, DefaultSettingsAreSoundAndMusicOnEverythingElseOff)
{
    const json saved = encodeSettings(GlobalVars{});
    // Going through settingsKeys means that a switch added there is checked as well, and it has to
    // be off by default unless it is one of the two named here.
    for (const auto& key : settingsKeys) {
        const bool expectOn = std::string(key.name) == "soundOn" || std::string(key.name) == "musicOn";
        EXPECT_EQ(saved.at(key.name).get<bool>(), expectOn) << key.name;
    }
}

// `discarded` tells whether reading lost something that the file held. A short list is a problem
// but loses nothing, so it is false there; a 61st entry or an unreadable one makes it true.
struct TableCase {
    const char* what;
    json saved;
    TableKind kind;
    std::vector<std::pair<int, int>> expectedEntries;  // bout, value
    bool discarded;
    const char* problemFragment;
};
// GoogleTest finds this by the type's namespace, so it has to stay beside TableCase. Without it a
// failing case would not be shown by its plain name.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.what; }

class OddTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(OddTables, KeepWhatCanBeReadAndSayWhatWasWrong)
{
    const TableCase& c = GetParam();
    const auto reading = readTable(c.saved, c.kind);
    ASSERT_FALSE(reading.problems.empty()) << c.what;
    std::string problems;
    // The bar after each problem marks where it ends. A fragment such as "bouts 1, 2, 3, 4|"
    // therefore matches only if the list stops at 4, and would fail if bout 5 were reported too.
    for (const auto& p : reading.problems) problems += p + "|";
    EXPECT_NE(problems.find(c.problemFragment), std::string::npos) << problems;
    EXPECT_EQ(reading.discardedSomething, c.discarded) << c.what;
    // Bouts that a case does not list are expected to be zero, so an empty list of entries means
    // that nothing could be kept.
    BoutTable expected{};
    for (auto [bout, value] : c.expectedEntries) expected[bout] = value;
    EXPECT_EQ(reading.table, expected) << c.what;
}

// The table is taken by value, so calls can be nested to change several entries without touching a
// shared one. The index counts from 0: index 4 is bout 5.
json withEntry(json table, std::size_t index, json value)
{
    table[index] = std::move(value);
    return table;
}

json firstOf(int count)
{
    // Starting from an explicit array keeps firstOf(0) an empty list; a plain json value would be
    // null, which is a different case for the reader.
    json table = json::array();
    for (int i = 1; i <= count; ++i) table.push_back(i);
    return table;
}

// The entries that reading firstOf(count) should give. For the list of 61 the case asks for only
// 60, as the last one belongs to no bout.
std::vector<std::pair<int, int>> ascending(int count)
{
    std::vector<std::pair<int, int>> entries;
    for (int i = 1; i <= count; ++i) entries.emplace_back(i, i);
    return entries;
}

// In the two cases with five changed entries, the fifth shows where a problem ends. 3000000000 is
// a whole number, so bout 5 is missing from the list of entries that are not. 2147483647 is the
// largest count accepted, so bout 5 keeps it while 2147483648 in bout 1 becomes 0. A completion
// mark that is too large, even 2^63, is read as 1 and not as 0, so the bout still counts as won.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddTables,
    ::testing::Values(
        TableCase{"a map of keys", json{{"a", 1}}, TableKind::Counts, {}, true, "not a list of 60 numbers"},
        TableCase{"a bare number", json(5), TableKind::Counts, {}, true, "not a list"},
        TableCase{"null", json(nullptr), TableKind::Counts, {}, true, "not a list"},
        TableCase{"too short", firstOf(3), TableKind::Counts, ascending(3), false, "has 3 entries, not 60"},
        TableCase{"empty", json::array(), TableKind::Counts, {}, false, "has 0 entries"},
        TableCase{"too long", firstOf(61), TableKind::Counts, ascending(60), true, "has 61 entries, not 60"},
        TableCase{"text entry", withEntry(sixtyOf(2), 4, "7"), TableKind::Counts,
                  [] {
                      std::vector<std::pair<int, int>> e;
                      // The text "7" is not turned into the number 7: bout 5 is expected to be 0,
                      // while its neighbours keep their 2.
                      for (int b = 1; b <= 60; ++b) e.emplace_back(b, b == 5 ? 0 : 2);
                      return e;
                  }(),
                  true, "bouts 5"},
        TableCase{"negative, fraction, boolean, null",
                  withEntry(withEntry(withEntry(withEntry(withEntry(json(std::vector<int>(60, 0)), 0, -1), 1, 2.5),
                                                2, true),
                                      3, nullptr),
                            4, 3000000000LL),
                  TableKind::Counts, {}, true, "not a whole number of at least 0 for bouts 1, 2, 3, 4|"},
        // 2^31, 2^63 (read as unsigned), 2^64 (read as a double) and 1e300 are whole numbers,
        // only too large to count.
        TableCase{"whole numbers too large",
                  withEntry(withEntry(withEntry(withEntry(withEntry(sixtyOf(0), 0, 2147483648LL), 1,
                                                          9223372036854775808ULL),
                                                2, 18446744073709551616.0),
                                      3, 1e300),
                            4, 2147483647),
                  TableKind::Counts, {{5, 2147483647}}, true,
                  "a whole number too large to count (above 2147483647) for bouts 1, 2, 3, 4|"},
        TableCase{"completion mark of 2^63", withEntry(sixtyOf(0), 6, 9223372036854775808ULL),
                  TableKind::CompletionMarks, {{7, 1}}, true, "above 1 for bouts 7"},
        TableCase{"completion mark above 1", withEntry(sixtyOf(0), 2, 3), TableKind::CompletionMarks, {{3, 1}},
                  true, "above 1 for bouts 3"}),
    testing::NamedByWhat{});

TEST(SavedFormats, WholeFloatEntryIsReadWithoutComplaint)
{
    // 4.0 is how some editors write 4: the entry is kept and the file is not reported.
    const auto reading = readTable(withEntry(sixtyOf(0), 9, 4.0), TableKind::Counts);
    EXPECT_TRUE(reading.problems.empty());
    // Index 9 of the saved list is bout 10 of the table.
    EXPECT_EQ(reading.table[10], 4);
}

// A case holds no expected record, only the complaint and whether something was lost. Which
// switches are kept is checked by the last test in this file.
struct SettingsCase {
    const char* what;
    json saved;
    bool discarded;
    const char* problemFragment;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.what; }

class OddSettings : public ::testing::TestWithParam<SettingsCase> {};

// Starting from a complete default record leaves the given key as the only odd thing. A key that
// is not a setting is added as a seventeenth entry.
json settingsWith(const char* key, json value)
{
    json saved = encodeSettings(GlobalVars{});
    saved[key] = std::move(value);
    return saved;
}

json settingsWithout(const char* key)
{
    json saved = encodeSettings(GlobalVars{});
    // Erasing a key that is not there does nothing, so a misspelt name would leave a proper record
    // and the test would stop at its check for problems.
    saved.erase(key);
    return saved;
}

TEST_P(OddSettings, KeepTheBooleansAndDefaultTheRest)
{
    const SettingsCase& c = GetParam();
    const auto reading = readSettings(c.saved);
    ASSERT_FALSE(reading.problems.empty());
    std::string problems;
    for (const auto& p : reading.problems) problems += p + "|";
    EXPECT_NE(problems.find(c.problemFragment), std::string::npos) << problems;
    EXPECT_EQ(reading.discardedSomething, c.discarded);
}

// Only the missing key expects `discarded` to be false, as there was no value to lose. The number
// 1 is not accepted as true, and an unknown key counts as lost because the record has no place for
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddSettings,
    ::testing::Values(SettingsCase{"an array", json::array({true, false}), true, "not an object"},
                      SettingsCase{"missing musicOn", settingsWithout("musicOn"), false, "missing musicOn"},
                      SettingsCase{"text instead of boolean", settingsWith("soundOn", "false"), true,
                                   "not true or false: soundOn"},
                      SettingsCase{"number instead of boolean", settingsWith("worldBeltWon", 1), true,
                                   "worldBeltWon"},
                      SettingsCase{"unknown key", settingsWith("extraSwitch", true), true,
                                   "unknown keys: extraSwitch"}),
    testing::NamedByWhat{});

TEST(SavedFormats, MissingOrWrongSwitchesTakeTheirDefaultsOthersAreKept)
{
    json saved = encodeSettings(GlobalVars{});
    saved.erase("musicOn");
    // The text is not interpreted: "off" does not switch the sound off, and the default, on, is
    // used instead.
    saved["soundOn"] = "off";
    // These two are off by default, so finding them on afterwards shows that they were read from
    // the file although other keys in it were faulty.
    saved["move21Unlocked"] = true;
    saved["localBeltWon"] = true;
    const auto reading = readSettings(saved);
    EXPECT_TRUE(reading.record.musicOn);  // missing: default
    EXPECT_TRUE(reading.record.soundOn);  // not a boolean: default
    EXPECT_TRUE(reading.record.move21Unlocked);
    EXPECT_TRUE(reading.record.localBeltWon);
}

}  // namespace
}  // namespace boxing
