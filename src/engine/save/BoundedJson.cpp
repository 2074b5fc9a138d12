/*
 * One loop copies the text into a second string, tracking bracket depth and writing `null` where a
 * value is too deep or too large, and the JSON parser then reads that copy. The helpers take an
 * offset and return the one past what they scanned, so skipping a nested value needs a counter,
 * not recursion. Malformed text outside a skipped value goes through unchanged for the parser to
 * reject. Damage is counted on the way and put into words only once the parser has accepted the
 * copy.
 */
#include "engine/save/BoundedJson.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool inNumber(char c) { return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The end of the string that starts with the quote at `start` (past its closing quote).
std::size_t endOfString(std::string_view text, std::size_t start) {
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    std::size_t at = start + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    // With no closing quote, or a backslash as the last character, `at + 1` lies past the text;
    // the clamp keeps the result a valid offset for substr.
    return std::min(at + 1, text.size());
}

// The end of the array or object that opens at `start`, however deep it goes.
std::size_t endOfContainer(std::string_view text, std::size_t start) {
    std::size_t open = 0;
    std::size_t at = start;
    while (at < text.size()) {
        const char c = text[at];
        // Brackets inside a string are plain text: in ["]"] the first ] must not close the array.
        if (c == '"') {
            at = endOfString(text, at);
            continue;
        }
        if (c == '[' || c == '{') ++open;
        // The scan starts on an opening bracket, so `open` is at least 1 before a closing one is
        // met and cannot wrap below zero.
        if ((c == ']' || c == '}') && --open == 0) return at + 1;
        ++at;
    }
    // Never closed: the rest of the text is skipped, and any outer bracket then stays open in the
    // copy, which the parser rejects.
    return text.size();
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view token) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < token.size() && isDigit(token[at])) ++at;
        return at > from;
    };
    if (at < token.size() && token[at] == '-') ++at;
    if (at < token.size() && token[at] == '0') {
        // A leading 0 stands alone: for 01 the scan stops at offset 1 of 2, short of the token's
        // end, so the token is refused.
        ++at;
    } else if (!digits()) {
        return false;
    }
    if (at < token.size() && token[at] == '.') {
        ++at;
        if (!digits()) return false;
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (!digits()) return false;
    }
    return at == token.size();
}

bool beyondDouble(std::string_view token) {
    // strtod needs a terminated string, which a view does not promise. Only overflow gives
    // infinity: 1e400 is beyond, while 1e-400 goes to zero and is kept.
    const std::string text(token);
    return std::isinf(std::strtod(text.c_str(), nullptr));
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What follows the end of the JSON value, when it is more than blanks.
std::optional<std::string> trailingDamage(std::string_view rest) {
    std::size_t nul = 0;
    std::size_t other = 0;
    for (const char c : rest) {
        if (c == '\0') {
            ++nul;
        } else if (!isBlank(c)) {
            ++other;
        }
    }
    if (nul == 0 && other == 0) return std::nullopt;
    // The count is of the whole rest, blanks included.
    const std::string count = std::to_string(rest.size()) + (rest.size() == 1 ? " byte" : " bytes");
    if (other == 0) return "followed by " + count + " after the end of its JSON, NUL bytes all";
    return "followed by " + count + " after the end of its JSON that are not part of it";
}

std::string shortened(std::string_view token) {
    constexpr std::size_t longest = 24;
    if (token.size() <= longest) return std::string(token);
    return std::string(token.substr(0, longest)) + "...";
}

}  // namespace

BoundedJson parseBounded(std::string_view text, int maxNesting) {
    std::string bounded;
    bounded.reserve(text.size());
    int depth = 0;
    int tooDeep = 0;
    int tooLarge = 0;
    std::string largeExamples;

    // Where the first value ends: what follows it is not read, only reported.
    std::optional<std::size_t> valueEnd;
    std::size_t at = 0;
    while (at < text.size() && !valueEnd) {
        const char c = text[at];
        if (c == '"') {
            const std::size_t end = endOfString(text, at);
            bounded.append(text.substr(at, end - at));
            at = end;
            if (depth == 0) valueEnd = at;
        } else if (depth == 0 && isLetter(c)) {
            // true, false, null (or a word that is not JSON) standing alone
            const std::size_t from = at;
            while (at < text.size() && isLetter(text[at])) ++at;
            bounded.append(text.substr(from, at - from));
            valueEnd = at;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, [[[1]]] becomes [[null]]: the third bracket finds depth at 2, the
            // inner [1] is skipped whole, and depth stays 2 for the two closing brackets that
            // follow. However much nests inside it, a skipped value counts as one place.
            if (depth >= maxNesting) {
                bounded += "null";
                ++tooDeep;
                at = endOfContainer(text, at);
            } else {
                ++depth;
                bounded += c;
                ++at;
            }
        } else if (c == ']' || c == '}') {
            bounded += c;
            ++at;
            // A stray closing bracket at depth 0 is copied but not counted, so depth never goes
            // negative and the parser sees the mistake.
            if (depth > 0 && --depth == 0) valueEnd = at;
        } else if (c == '-' || isDigit(c)) {
            std::size_t end = at;
            while (end < text.size() && inNumber(text[end])) ++end;
            const std::string_view token = text.substr(at, end - at);
            // The grammar is checked first, because strtod would accept the good start of a
            // malformed token and `null` would then hide the error. A proper but too large number
            // must be replaced, since the parser treats overflow as an error and would reject the
            // whole text.
            if (isJsonNumber(token) && beyondDouble(token)) {
                bounded += "null";
                if (++tooLarge <= 3) largeExamples += (largeExamples.empty() ? "" : ", ") + shortened(token);
            } else {
                bounded.append(token);
            }
            at = end;
            if (depth == 0) valueEnd = at;
        } else {
            // Blanks, commas, colons and the letters of nested words pass one by one; their order
            // is the parser's concern.
            bounded += c;
            ++at;
        }
    }

    BoundedJson reading;
    // Without exceptions, a failed parse returns a discarded value; it is turned into a plain null
    // below, with no damage listed.
    reading.value = nlohmann::json::parse(bounded, nullptr, false);
    reading.isJson = !reading.value.is_discarded();
    if (!reading.isJson) {
        reading.value = nullptr;
        return reading;
    }
    if (tooDeep > 0) {
        reading.damage.push_back("nested deeper than " + std::to_string(maxNesting) + " levels" +
                                 (tooDeep > 1 ? " in " + std::to_string(tooDeep) + " places" : ""));
    }
    if (valueEnd) {
        if (auto trailing = trailingDamage(text.substr(*valueEnd))) reading.damage.push_back(*trailing);
    }
    if (tooLarge > 0) {
        reading.damage.push_back((tooLarge > 1 ? std::to_string(tooLarge) + " numbers" : std::string("a number")) +
                                 " beyond what can be held (" + largeExamples + (tooLarge > 3 ? ", ..." : "") + ")");
    }
    return reading;
}

}  // namespace engine
