/*
 * Turns the settings switches and the sixty-entry tables into JSON, and reads them back as far as
 * each value makes sense. A reading starts from a default record, copies in the entries that pass
 * their check, and gathers the faults as text in problems. discardedSomething is kept apart from
 * problems, because a file that only lacks entries loses nothing when it is rewritten. Neither
 * files nor GameState are touched here: the caller gets the reading and acts on it.
 */
#include "progress/SavedFormats.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace boxing {

namespace {

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += ", ";
        text += item;
    }
    return text;
}

// What a saved count is: a whole number from 0 up to the largest int (3.0 counts as 3),
// a whole number beyond that, or anything else.
enum class CountKind { Count, TooLarge, NotCount };

struct SavedCount {
    CountKind kind = CountKind::NotCount;
    int value = 0;
};

// Sorts one JSON value without narrowing a number that does not fit an int; the returned value is
// 0 unless the kind is Count. The unsigned test must come first, because the library's
// is_number_integer is also true for unsigned numbers. So 7 and 7.0 give Count 7, 3000000000 gives
// TooLarge, and -1, 2.5 and true give NotCount.
SavedCount wholeCount(const nlohmann::json& entry)
{
    constexpr auto largest = std::numeric_limits<int>::max();
    if (entry.is_number_unsigned()) {
        const auto value = entry.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(largest)) return {CountKind::Count, static_cast<int>(value)};
        return {CountKind::TooLarge, 0};
    }
    if (entry.is_number_integer()) {
        const auto value = entry.get<std::int64_t>();
        if (value >= 0 && value <= largest) return {CountKind::Count, static_cast<int>(value)};
        return {value > largest ? CountKind::TooLarge : CountKind::NotCount, 0};
    }
    if (entry.is_number_float()) {
        const auto value = entry.get<double>();
        if (std::isfinite(value) && value >= 0 && std::floor(value) == value) {
            // The range test has to stand before the cast: converting a double beyond the range of
            // int is undefined behaviour.
            if (value <= largest) return {CountKind::Count, static_cast<int>(value)};
            return {CountKind::TooLarge, 0};
        }
    }
    return {CountKind::NotCount, 0};
}

}  // namespace

nlohmann::json encodeSettings(const GlobalVars& record)
{
    auto saved = nlohmann::json::object();
    // Writer and reader both walk settingsKeys, so a switch added to that list is saved, expected
    // and recognised together.
    for (const auto& key : settingsKeys) saved[key.name] = record.*key.member;
    return saved;
}

nlohmann::json encodeTable(const BoutTable& table)
{
    auto saved = nlohmann::json::array();
    // Entries carry no bout number, so position is all that links them to a bout: readTable takes
    // position 0 as bout 1.
    for (int entry : table) saved.push_back(entry);
    return saved;
}

SettingsReading readSettings(const nlohmann::json& saved)
{
    SettingsReading reading;
    if (!saved.is_object()) {
        reading.problems.push_back(std::string("holds a JSON ") + saved.type_name() +
                                   ", not an object of the 16 switches");
        reading.discardedSomething = true;
        return reading;
    }
    std::vector<std::string> missing;
    std::vector<std::string> notBoolean;
    for (const auto& key : settingsKeys) {
        const auto found = saved.find(key.name);
        if (found == saved.end()) {
            missing.emplace_back(key.name);
        } else if (!found->is_boolean()) {
            notBoolean.emplace_back(key.name);
        } else {
            reading.record.*key.member = found->get<bool>();
        }
    }
    std::vector<std::string> unknown;
    for (const auto& [name, value] : saved.items()) {
        bool known = false;
        for (const auto& key : settingsKeys) known = known || name == key.name;
        if (!known) unknown.push_back(name);
    }
    // Missing switches are a problem but leave discardedSomething alone, since the file held
    // nothing for them; the record keeps its defaults there.
    if (!missing.empty()) reading.problems.push_back("missing " + joined(missing));
    if (!notBoolean.empty()) {
        reading.problems.push_back("not true or false: " + joined(notBoolean));
        reading.discardedSomething = true;
    }
    if (!unknown.empty()) {
        reading.problems.push_back("unknown keys: " + joined(unknown));
        reading.discardedSomething = true;
    }
    return reading;
}

TableReading readTable(const nlohmann::json& saved, TableKind kind)
{
    TableReading reading;
    if (!saved.is_array()) {
        reading.problems.push_back(std::string("holds a JSON ") + saved.type_name() +
                                   ", not a list of 60 numbers");
        reading.discardedSomething = true;
        return reading;
    }
    const auto count = saved.size();
    if (count != static_cast<std::size_t>(boutCount)) {
        reading.problems.push_back("has " + std::to_string(count) + " entries, not 60");
        // With 62 entries the last two are dropped, so something is lost. With 58, bouts 59 and 60
        // just keep their initial value.
        if (count > static_cast<std::size_t>(boutCount)) reading.discardedSomething = true;
    }
    std::vector<std::string> unreadable;
    std::vector<std::string> tooLarge;
    std::vector<std::string> aboveOne;
    // The second bound stops a short list from being read past its end, and the first ignores
    // whatever follows bout 60.
    for (int bout = 1; bout <= boutCount && static_cast<std::size_t>(bout) <= count; ++bout) {
        const SavedCount entry = wholeCount(saved[static_cast<std::size_t>(bout - 1)]);
        if (entry.kind == CountKind::NotCount) {
            // This case must precede the TooLarge one: a mark too big for an int still counts as
            // completed, while the same number in a counts table is dropped.
            unreadable.push_back(std::to_string(bout));
        } else if (kind == TableKind::CompletionMarks && (entry.kind == CountKind::TooLarge || entry.value > 1)) {
            // A completion mark above 1 still says the bout was won.
            aboveOne.push_back(std::to_string(bout));
            // Stored as exactly 1, because the level selection compares marks with 1: a saved 3
            // kept as it is would show no KO mark.
            reading.table[bout] = 1;
        } else if (entry.kind == CountKind::TooLarge) {
            tooLarge.push_back(std::to_string(bout));
        } else {
            reading.table[bout] = entry.value;
        }
    }
    if (!unreadable.empty()) {
        reading.problems.push_back("not a whole number of at least 0 for bouts " + joined(unreadable));
        reading.discardedSomething = true;
    }
    if (!tooLarge.empty()) {
        reading.problems.push_back("a whole number too large to count (above " +
                                   std::to_string(std::numeric_limits<int>::max()) + ") for bouts " + joined(tooLarge));
        reading.discardedSomething = true;
    }
    if (!aboveOne.empty()) {
        reading.problems.push_back("above 1 for bouts " + joined(aboveOne) + ", read as completed");
        reading.discardedSomething = true;
    }
    return reading;
}

}  // namespace boxing
