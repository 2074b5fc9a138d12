#pragma once
// Reads JSON text that may come from anywhere (a damaged disk, a hand edit) without ever
// recursing on the text's own nesting, and without letting one bad value spoil the rest.
//
// A first pass over the text, a plain loop, replaces by `null` every value nested deeper
// than the limit and every number too large for a double (1e400, a 400-digit integer),
// and notes each kind of damage. Only then does the JSON parser see the text, so what it
// builds is never deeper than the limit, and dumping, comparing or copying it is bounded.
//
// Only the first JSON value is read. Whatever follows it other than blanks (NUL bytes left by
// a crash, a second value, any text) is damage too, named with its size.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct BoundedJson {
    bool isJson = false;               // false: the text is not JSON at all
    nlohmann::json value;              // the content, with the damaged values as null
    std::vector<std::string> damage;   // one phrase per kind of damage, empty when none
};

BoundedJson parseBounded(std::string_view text, int maxNesting);

}  // namespace engine
