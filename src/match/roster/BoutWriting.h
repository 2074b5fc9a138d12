#pragma once
// Small writers that let each bout definition read like a table: one call per record,
// per player row and per opponent slot, each writing plain values into a FighterSetup.
// Only the bout definition files include this.

#include "match/roster/FighterRecords.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace boxing::bout {

using namespace limitWords;
using namespace slotKinds;
using namespace specialKinds;

struct Range {
    int low;
    int high;
};

struct PlayerRecord {
    int Health;
    int Stamina;
    int Actions;
    int Attacks;
    int Defends;
    int Specials;
};

struct EnemyRecord {
    int Health;
    int Stamina;
    int Actions;
};

inline void opponentArt(FighterSetup& s, std::string_view fighterSprite, std::string_view animationFile)
{
    s.playerStats.fighterSprite = fighterSprite;
    s.playerStats.animationFile = animationFile;
}

inline void playerRecord(FighterSetup& s, const PlayerRecord& r)
{
    s.playerStats.Health = r.Health;
    s.playerStats.Stamina = r.Stamina;
    s.playerStats.Actions = r.Actions;
    s.playerStats.Attacks = r.Attacks;
    s.playerStats.Defends = r.Defends;
    s.playerStats.Specials = r.Specials;
}

inline void attackRow(FighterSetup& s, int row, std::string_view label, std::string_view icon, Range damage,
                      int stamina, std::string_view limit)
{
    s.playerStats.attackLabel[row] = label;
    s.playerStats.attackIcon[row] = icon;
    s.playerAttackDMGLo[row] = damage.low;
    s.playerAttackDMGHi[row] = damage.high;
    s.playerAttackSTA[row] = stamina;
    s.playerAttackNumberOfUses[row] = limit;
}

inline void defendRow(FighterSetup& s, int row, std::string_view label, std::string_view icon, Range reduction,
                      int stamina, std::string_view limit)
{
    s.playerStats.defendLabel[row] = label;
    s.playerStats.defendIcon[row] = icon;
    s.playerDefendDMGLo[row] = reduction.low;
    s.playerDefendDMGHi[row] = reduction.high;
    s.playerDefendSTA[row] = stamina;
    s.playerDefendNumberOfUses[row] = limit;
}

inline void specialRow(FighterSetup& s, int row, std::string_view label, std::string_view icon, int stamina,
                       std::string_view limit)
{
    s.playerStats.specialLabel[row] = label;
    s.playerStats.specialIcon[row] = icon;
    s.playerSpecialSTA[row] = stamina;
    s.playerSpecialNumberOfUses[row] = std::string(limit);
}

// The kinds of special rows 1 to 6 (entries 7 to 12 of playerSpecialNumberOfUses).
inline void specialKindsOfRows(FighterSetup& s, std::string_view row1, std::string_view row2, std::string_view row3,
                               std::string_view row4, std::string_view row5, std::string_view row6)
{
    int row = 1;
    for (std::string_view kind : {row1, row2, row3, row4, row5, row6}) {
        s.playerSpecialNumberOfUses[highEntry(row)] = std::string(kind);
        ++row;
    }
}

inline void opponentRecord(FighterSetup& s, const EnemyRecord& r)
{
    s.enemyStats.Health = r.Health;
    s.enemyStats.Stamina = r.Stamina;
    s.enemyStats.Actions = r.Actions;
}

// Sets all eight trait flags: true for the traits listed, false for the others.
inline void opponentTraits(FighterSetup& s, std::initializer_list<Trait> traitsSet)
{
    for (const TraitInfo& info : traitTable) {
        bool set = false;
        for (Trait t : traitsSet) {
            set = set || t == info.trait;
        }
        s.enemyStats.*info.flag = set;
    }
}

// One opponent slot: its kind, its ranges (health, stamina and action damage of an attack,
// reduction of a defend), the stamina it needs as an attack and as a defend, its images.
inline void opponentSlot(FighterSetup& s, int slot, std::string_view kind, Range health, Range stamina, Range action,
                         int attackNeed, Range reduction, int defendNeed, std::string_view icon,
                         std::string_view label)
{
    s.enemyActionTypes[slot] = kind;
    s.enemyAttackHealthDMG[slot] = health.low;
    s.enemyAttackHealthDMG[highEntry(slot)] = health.high;
    s.enemyAttackStaminaDMG[slot] = stamina.low;
    s.enemyAttackStaminaDMG[highEntry(slot)] = stamina.high;
    s.enemyAttackActionDMG[slot] = action.low;
    s.enemyAttackActionDMG[highEntry(slot)] = action.high;
    s.enemyAttackStaminaRequired[slot] = attackNeed;
    s.enemyDefendDMG[slot] = reduction.low;
    s.enemyDefendDMG[highEntry(slot)] = reduction.high;
    s.enemyDefendStaminaRequired[slot] = defendNeed;
    s.enemySpriteLabels.icon[slot] = icon;
    s.enemySpriteLabels.label[slot] = label;
}

}  // namespace boxing::bout
