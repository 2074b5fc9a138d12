#pragma once
// The three championships, twenty bouts each: local (bouts 1-20), national (21-40) and
// world (41-60), each with a belt that is won once all twenty of its bouts are completed.
//
// `champSelection` holds a championship as its stored name, "local", "national" or
// "world"; `stored` and `fromStored` are the one place that text is written or read.

#include <array>
#include <optional>
#include <string_view>

#include "game/Bouts.h"
#include "game/GameState.h"

namespace boxing {

inline constexpr int boutsPerChampionship = 20;

class Championship {
public:
    static const Championship local, national, world;

    // Local, national, world: the order of the main menu.
    static constexpr std::array<Championship, 3> all();

    // The championship of bout `bout`: local for bouts up to 20, national for 21-40,
    // world from 41 on.
    static constexpr Championship ofBout(int bout);

    // The championship named by `text` ("local", "national" or "world"); nothing for any
    // other text.
    static std::optional<Championship> fromStored(std::string_view text);
    // `champSelection` as the screens read it: any text but the three names reads as local.
    static Championship chosen(std::string_view champSelection);
    // "local", "national" or "world".
    std::string_view stored() const;

    // 0, 1 and 2 for local, national and world.
    constexpr int index() const { return index_; }
    constexpr int firstBout() const { return 1 + boutsPerChampionship * index_; }
    constexpr int lastBout() const { return firstBout() + boutsPerChampionship - 1; }

    // The belt flag of `globalVars`: localBeltWon, nationalBeltWon or worldBeltWon.
    bool GlobalVars::*beltFlag() const;
    // The belt rule: won when the championship's twenty completion entries add up to 20.
    bool beltWon(const BoutTable& completed) const;

    friend constexpr bool operator==(Championship, Championship) = default;

private:
    constexpr explicit Championship(int index) : index_(index) {}
    int index_;
};

inline constexpr Championship Championship::local{0};
inline constexpr Championship Championship::national{1};
inline constexpr Championship Championship::world{2};

constexpr std::array<Championship, 3> Championship::all() { return {local, national, world}; }

constexpr Championship Championship::ofBout(int bout) { return bout <= 20 ? local : bout <= 40 ? national : world; }

}  // namespace boxing
