#pragma once
// The fighter records and the move and slot tables that describe one bout to the match.
//
// The player has three lists of six rows (attacks, defends, specials); the first
// `Attacks`, `Defends` and `Specials` rows of each are shown, the rest hidden. The opponent
// has six action slots; slots 1 to `Actions` are shown, and the last `specialTurnsActive`
// of those only display one of its traits. The match creates the images of all rows and
// slots, shown or hidden, so every image name here must name an image the game ships.
//
// A range table has twelve entries: the low end of slot k at entry k and the high end at
// entry k + 6. A roll on it is a uniform whole number from low to high, both included.
// Stamina figures are thresholds: a move is usable while its owner's stamina reaches the
// figure, and using it spends none.

#include "game/OneBased.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace boxing {

inline constexpr int rowCount = 6;         // rows of each player list, opponent slots
inline constexpr int rangeTableSize = 12;  // low ends at 1..6, high ends at 7..12

// Entry of the high end of slot (or row) k in a range table.
constexpr int highEntry(int k) { return k + rowCount; }

// How often a row can be used.
namespace limitWords {
inline constexpr std::string_view oncePerMatch = "oncePerMatch";
inline constexpr std::string_view oncePerRound = "oncePerRound";
inline constexpr std::string_view infinite = "infinite";
}  // namespace limitWords

// The kind of a player special row (entries 7 to 12 of `playerSpecialNumberOfUses`).
namespace specialKinds {
inline constexpr std::string_view cutman = "cutman";
inline constexpr std::string_view secondWind = "secondWind";
inline constexpr std::string_view extraAction = "extraAction";
inline constexpr std::string_view counterAttack = "counterAttack";
inline constexpr std::string_view noSpecial = "";  // a row without a special
}  // namespace specialKinds

// The kind of an opponent slot (`enemyActionTypes`).
namespace slotKinds {
inline constexpr std::string_view enemyattack = "enemyattack";
inline constexpr std::string_view enemydefend = "enemydefend";
inline constexpr std::string_view enemyspecial = "enemyspecial";  // only displays a trait
inline constexpr std::string_view noKind = "";                    // found only on hidden slots
}  // namespace slotKinds

using RowTable = OneBased<int, rowCount>;
using RowTexts = OneBased<std::string, rowCount>;
using RangeTable = OneBased<int, rangeTableSize>;

struct PlayerStats {
    int Health = 1;   // start health; at 0 the player is knocked out
    int Stamina = 1;  // start stamina, a threshold for the rows
    int Actions = 1;  // moves in each of the player's turns
    int Attacks = 6;  // attack rows shown (rows 1 to Attacks)
    int Defends = 6;  // defend rows shown
    int Specials = 6; // special rows shown (0: the special list is empty)

    // Image file names of the rows, entry k for row k (attackLabel[1] is "attackLabel1").
    RowTexts attackLabel = RowTexts::filled("dummyplayerattacklabel.png");
    RowTexts attackIcon = RowTexts::filled("dummyplayerattackicon.png");
    RowTexts defendLabel = RowTexts::filled("dummyplayerdefendlabel.png");
    RowTexts defendIcon = RowTexts::filled("dummyplayerdefendicon.png");
    RowTexts specialLabel = RowTexts::filled("dummyplayerspeciallabel.png");
    RowTexts specialIcon = RowTexts::filled("dummyplayerspecialicon.png");

    // The OPPONENT's sprite sheet: its image ("fighter01.png" to "fighter30.png") and the
    // atlas that cuts it ("fighter01" to "fighter30"). Empty until a bout definition sets them.
    std::string fighterSprite;
    std::string animationFile;

    // Filled by the match at the start: `Actions`, lowered by the opponent's action damage;
    // the actions given back at every round banner.
    int StartingActions = 0;

    friend bool operator==(const PlayerStats&, const PlayerStats&) = default;
};

struct EnemyStats {
    int Health = 10;  // start health; at 0 the opponent is knocked out
    int Stamina = 10; // start stamina, a threshold for its slots
    int Actions = 6;  // slots shown and considered in its turn (slots 1 to Actions)

    // Traits.
    bool reallyFit = false;     // stamina restored to its start value at every round banner
    bool fastHands = false;     // its attacks in its first turn deal double
    bool ironChin = false;      // the player's head damage halved, rounded half up
    bool ironAbs = false;       // the player's body damage halved, rounded half up
    bool cutman = false;        // health restored to its start value at the round 2 banner
    bool glassJaw = false;      // the player's head damage doubled
    bool outOfShape = false;    // the player's body damage doubled
    bool counterpunch = false;  // hits back after each player attack

    int specialTurnsActive = 0;  // trait slots at the end of the shown slots

    // Filled by the match at the start and during the bout.
    int startingHealth = 0;
    int startingStamina = 0;
    int counterpunchDamage = 0;

    friend bool operator==(const EnemyStats&, const EnemyStats&) = default;
};

// The icon and label image of each opponent slot: icon[k] is "icon<k>", label[k] "label<k>".
struct EnemySpriteLabels {
    RowTexts icon = RowTexts::filled("dummyenemyicon.png");
    RowTexts label = RowTexts::filled("dummyenemylabel.png");

    friend bool operator==(const EnemySpriteLabels&, const EnemySpriteLabels&) = default;
};

enum class Trait { reallyFit, fastHands, ironChin, ironAbs, cutman, glassJaw, outOfShape, counterpunch };

struct TraitInfo {
    Trait trait;
    std::string_view name;  // the flag's name
    bool EnemyStats::*flag;
    std::string_view label;  // label image of the trait slot that shows it
};

// The eight traits in the order of their flags, with the label image each is shown with
// (a trait slot has the icon "specialstar.png").
inline constexpr std::array<TraitInfo, 8> traitTable{{
    {Trait::reallyFit, "reallyFit", &EnemyStats::reallyFit, "reallyfit.png"},
    {Trait::fastHands, "fastHands", &EnemyStats::fastHands, "fasthands.png"},
    {Trait::ironChin, "ironChin", &EnemyStats::ironChin, "ironchin.png"},
    {Trait::ironAbs, "ironAbs", &EnemyStats::ironAbs, "ironabs.png"},
    {Trait::cutman, "cutman", &EnemyStats::cutman, "cutman.png"},
    {Trait::glassJaw, "glassJaw", &EnemyStats::glassJaw, "glassjaw.png"},
    {Trait::outOfShape, "outOfShape", &EnemyStats::outOfShape, "outofshape.png"},
    {Trait::counterpunch, "counterpunch", &EnemyStats::counterpunch, "counter.png"},
}};

inline constexpr std::string_view traitSlotIcon = "specialstar.png";

constexpr const TraitInfo& traitInfo(Trait trait) { return traitTable[static_cast<std::size_t>(trait)]; }

// Everything a bout definition writes: the two fighter records, the player's move tables
// and the opponent's slot tables, every member starting at its default. The set-up makes
// it afresh at every entry into the match and then applies the chosen bout's definition.
struct FighterSetup {
    PlayerStats playerStats;

    // The player's attack rows: damage range, stamina needed, limit word.
    RowTable playerAttackDMGLo{};
    RowTable playerAttackDMGHi{};
    RowTable playerAttackSTA{};
    RowTexts playerAttackNumberOfUses{"oncePerMatch", "oncePerRound", "infinite",
                                      "oncePerMatch", "oncePerRound", "infinite"};

    // The player's defend rows: the reduction added to the chosen opponent slot (only the
    // low value is used; the high one always equals it), stamina needed, limit word.
    RowTable playerDefendDMGLo{};
    RowTable playerDefendDMGHi{};
    RowTable playerDefendSTA{};
    RowTexts playerDefendNumberOfUses{"oncePerMatch", "oncePerRound", "infinite",
                                      "oncePerMatch", "oncePerMatch", "oncePerMatch"};

    // The player's special rows: stamina needed; entries 1 to 6 of
    // playerSpecialNumberOfUses hold the limit words, entries 7 to 12 the kind of special
    // rows 1 to 6 (empty optional: not set by the definition).
    RowTable playerSpecialSTA = RowTable::filled(1);
    OneBased<std::optional<std::string>, rangeTableSize> playerSpecialNumberOfUses{
        "oncePerMatch", "oncePerMatch", "oncePerMatch", "oncePerMatch", "oncePerMatch", "oncePerMatch",
        std::nullopt,   std::nullopt,   std::nullopt,   std::nullopt,   std::nullopt,   std::nullopt};

    EnemyStats enemyStats;
    EnemySpriteLabels enemySpriteLabels;
    RowTexts enemyActionTypes{"enemyattack", "enemydefend", "enemydefend",
                              "enemydefend", "enemydefend", "enemydefend"};

    // The opponent's slot ranges (range tables) and stamina needs.
    RangeTable enemyAttackHealthDMG{};
    RangeTable enemyAttackStaminaDMG{};
    RangeTable enemyAttackActionDMG{};
    RangeTable enemyDefendDMG{};
    RowTable enemyAttackStaminaRequired{};
    RowTable enemyDefendStaminaRequired{};

    // The records and tables as the set-up builds them before a bout definition is applied
    // (the member initialisers above are those defaults).
    static FighterSetup defaults() { return FighterSetup{}; }

    // The kind of special row `row` (entry row + 6), or nothing when no definition set it.
    const std::optional<std::string>& specialKind(int row) const
    {
        if (!RowTable::contains(row)) {
            throw std::out_of_range("special row " + std::to_string(row) + " outside 1..6");
        }
        return playerSpecialNumberOfUses[highEntry(row)];
    }

    friend bool operator==(const FighterSetup&, const FighterSetup&) = default;
};

}  // namespace boxing
