/*
 * Ties each championship to its stored name and belt flag through one table, read by `index()`.
 * Text is turned back into a championship by searching that same table, and a belt is judged from
 * the completion entries alone, not from its flag.
 */
#include "game/Championship.h"

#include <cstddef>

namespace boxing {

namespace {

struct ChampionshipFacts {
    std::string_view stored;
    bool GlobalVars::*beltFlag;
};

// Rows must stay in `index()` order, or a championship takes another's name and belt.
constexpr std::array<ChampionshipFacts, 3> facts{{
    {"local", &GlobalVars::localBeltWon},
    {"national", &GlobalVars::nationalBeltWon},
    {"world", &GlobalVars::worldBeltWon},
}};

constexpr const ChampionshipFacts& factsOf(Championship championship) {
    return facts[static_cast<std::size_t>(championship.index())];
}

}  // namespace

std::optional<Championship> Championship::fromStored(std::string_view text) {
    for (const Championship championship : all()) {
        if (factsOf(championship).stored == text) return championship;
    }
    return std::nullopt;
}

Championship Championship::chosen(std::string_view champSelection) {
    return fromStored(champSelection).value_or(local);
}

std::string_view Championship::stored() const { return factsOf(*this).stored; }

bool GlobalVars::*Championship::beltFlag() const { return factsOf(*this).beltFlag; }

bool Championship::beltWon(const BoutTable& completed) const {
    int sum = 0;
    // Both ends count: national sums entries 21 to 40.
    for (int bout = firstBout(); bout <= lastBout(); ++bout) sum += completed[bout];
    return sum == boutsPerChampionship;
}

}  // namespace boxing
