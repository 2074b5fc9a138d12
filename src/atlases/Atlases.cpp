/*
 * Turns a sheet name into its one shared descriptor. Names made of "fighter" and two digits are
 * parsed and sent to one of three opponent tables by range; the rest are compared one by one. One
 * lookup answers an unknown name with nullptr, and the other builds on it and throws instead.
 */
#include "atlases/Atlases.h"

#include "atlases/AtlasTables.h"

#include <array>
#include <stdexcept>
#include <string>

namespace atlases {

namespace {

// This list and the comparisons in findAtlas are separate, so a new sheet must be added to both.
constexpr std::array<std::string_view, 37> allNames{
    "fighter01", "fighter02", "fighter03", "fighter04", "fighter05", "fighter06", "fighter07", "fighter08",
    "fighter09", "fighter10", "fighter11", "fighter12", "fighter13", "fighter14", "fighter15", "fighter16",
    "fighter17", "fighter18", "fighter19", "fighter20", "fighter21", "fighter22", "fighter23", "fighter24",
    "fighter25", "fighter26", "fighter27", "fighter28", "fighter29", "fighter30", "animation",
    "animation_old", "damagestars", "plusstars", "defended", "numbers", "sprites.uispritesheet",
};

// "fighter01" to "fighter30": the opponent's two-digit number, or 0 for any other name.
int opponentNumber(std::string_view name) {
    constexpr std::string_view prefix = "fighter";
    // The exact length is checked first, which keeps the two digit reads below inside the view.
    if (name.size() != prefix.size() + 2 || name.substr(0, prefix.size()) != prefix) {
        return 0;
    }
    const char tens = name[prefix.size()];
    const char ones = name[prefix.size() + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
        return 0;
    }
    const int number = (tens - '0') * 10 + (ones - '0');
    // "fighter00" and "fighter31" pass the digit test but fall outside the range, so they give 0
    // like any other name.
    return number >= 1 && number <= 30 ? number : 0;
}

}  // namespace

const SheetInfo* findAtlas(std::string_view name) {
    if (const int number = opponentNumber(name); number != 0) {
        if (number <= 10) {
            return &tables::localOpponent(number);
        }
        // The table gets the full number, not one counted from its own start: "fighter15" asks for
        // nationalOpponent(15).
        return number <= 20 ? &tables::nationalOpponent(number) : &tables::worldOpponent(number);
    }
    if (name == "animation") return &tables::animation();
    if (name == "animation_old") return &tables::animationOld();
    if (name == "damagestars") return &tables::damageStars();
    if (name == "plusstars") return &tables::plusStars();
    if (name == "defended") return &tables::defended();
    if (name == "numbers") return &tables::numbers();
    if (name == "sprites.uispritesheet") return &tables::interfaceSheet();
    return nullptr;
}

const SheetInfo& atlas(std::string_view name) {
    if (const SheetInfo* found = findAtlas(name)) {
        return *found;
    }
    throw std::invalid_argument("no atlas named " + std::string(name));
}

std::span<const std::string_view> atlasNames() { return allNames; }

}  // namespace atlases
