// The records and tables as they stand before a bout definition is applied.

#include "match/roster/FighterRecords.h"

#include <gtest/gtest.h>

namespace boxing {
namespace {

// The row counts start at 6, so all rows count as shown until a bout lowers them. The sprite and
// animation names start empty, and the special icon is a dummy here although bouts must show
// specialstar.png.
TEST(FighterDefaults, PlayerRecord)
{
    const FighterSetup s = FighterSetup::defaults();
    const PlayerStats& p = s.playerStats;
    EXPECT_EQ(p.Health, 1);
    EXPECT_EQ(p.Stamina, 1);
    EXPECT_EQ(p.Actions, 1);
    EXPECT_EQ(p.Attacks, 6);
    EXPECT_EQ(p.Defends, 6);
    EXPECT_EQ(p.Specials, 6);
    EXPECT_EQ(p.attackLabel, RowTexts::filled("dummyplayerattacklabel.png"));
    EXPECT_EQ(p.attackIcon, RowTexts::filled("dummyplayerattackicon.png"));
    EXPECT_EQ(p.defendLabel, RowTexts::filled("dummyplayerdefendlabel.png"));
    EXPECT_EQ(p.defendIcon, RowTexts::filled("dummyplayerdefendicon.png"));
    EXPECT_EQ(p.specialLabel, RowTexts::filled("dummyplayerspeciallabel.png"));
    EXPECT_EQ(p.specialIcon, RowTexts::filled("dummyplayerspecialicon.png"));
    EXPECT_EQ(p.fighterSprite, "");
    EXPECT_EQ(p.animationFile, "");
}

TEST(FighterDefaults, PlayerMoveTables)
{
    // The bout definitions start from these values, so rows a bout leaves alone would show them.
    const FighterSetup s = FighterSetup::defaults();
    const RowTable zeros{};
    EXPECT_EQ(s.playerAttackDMGLo, zeros);
    EXPECT_EQ(s.playerAttackDMGHi, zeros);
    EXPECT_EQ(s.playerAttackSTA, zeros);
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    EXPECT_EQ(s.playerAttackNumberOfUses,
              (RowTexts{"oncePerMatch", "oncePerRound", "infinite", "oncePerMatch", "oncePerRound", "infinite"}));
    EXPECT_EQ(s.playerDefendDMGLo, zeros);
    EXPECT_EQ(s.playerDefendDMGHi, zeros);
    EXPECT_EQ(s.playerDefendSTA, zeros);
    EXPECT_EQ(s.playerDefendNumberOfUses,
              (RowTexts{"oncePerMatch", "oncePerRound", "infinite", "oncePerMatch", "oncePerMatch", "oncePerMatch"}));
    // Cost 1, unlike the zero cost of attacks and defends; bouts 1 to 10 are expected to have this
    // same value.
    EXPECT_EQ(s.playerSpecialSTA, RowTable::filled(1));
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(s.playerSpecialNumberOfUses[row], "oncePerMatch");
        EXPECT_FALSE(s.specialKind(row).has_value()) << "no special kind until a definition sets one";
    }
    // Rows run from 1 to 6, so 0 and 7 are the nearest invalid ones on each side. An invalid row
    // throws, while a valid row without a kind gives an empty optional. The cast to void marks the
    // result as unused on purpose.
    EXPECT_THROW((void)s.specialKind(0), std::out_of_range);
    EXPECT_THROW((void)s.specialKind(7), std::out_of_range);
}

TEST(FighterDefaults, OpponentRecordAndSlots)
{
    const FighterSetup s = FighterSetup::defaults();
    const EnemyStats& e = s.enemyStats;
    EXPECT_EQ(e.Health, 10);
    EXPECT_EQ(e.Stamina, 10);
    EXPECT_EQ(e.Actions, 6);
    // Walks the table, so a trait added to it is covered without a change here.
    for (const TraitInfo& trait : traitTable) {
        EXPECT_FALSE(e.*trait.flag) << trait.name;
    }
    EXPECT_EQ(e.specialTurnsActive, 0);
    EXPECT_EQ(s.enemySpriteLabels.icon, RowTexts::filled("dummyenemyicon.png"));
    EXPECT_EQ(s.enemySpriteLabels.label, RowTexts::filled("dummyenemylabel.png"));
    // Slot 1 is already an attack and slot 6 a defend, in line with the rule EveryBout checks for
    // those two slots.
    EXPECT_EQ(s.enemyActionTypes,
              (RowTexts{"enemyattack", "enemydefend", "enemydefend", "enemydefend", "enemydefend", "enemydefend"}));
    const RangeTable zeros{};
    EXPECT_EQ(s.enemyAttackHealthDMG, zeros);
    EXPECT_EQ(s.enemyAttackStaminaDMG, zeros);
    EXPECT_EQ(s.enemyAttackActionDMG, zeros);
    EXPECT_EQ(s.enemyDefendDMG, zeros);
    EXPECT_EQ(s.enemyAttackStaminaRequired, RowTable{});
    EXPECT_EQ(s.enemyDefendStaminaRequired, RowTable{});
}

// Ties each trait to its picture by literal name; counterpunch is the one whose label,
// counter.png, is not its own name in lower case.
TEST(FighterDefaults, TraitTableNamesEachFlagWithItsLabel)
{
    EXPECT_EQ(traitInfo(Trait::reallyFit).label, "reallyfit.png");
    EXPECT_EQ(traitInfo(Trait::fastHands).label, "fasthands.png");
    EXPECT_EQ(traitInfo(Trait::ironChin).label, "ironchin.png");
    EXPECT_EQ(traitInfo(Trait::ironAbs).label, "ironabs.png");
    EXPECT_EQ(traitInfo(Trait::cutman).label, "cutman.png");
    EXPECT_EQ(traitInfo(Trait::glassJaw).label, "glassjaw.png");
    EXPECT_EQ(traitInfo(Trait::outOfShape).label, "outofshape.png");
    EXPECT_EQ(traitInfo(Trait::counterpunch).label, "counter.png");
    EnemyStats e;
    // The call and member access bind tighter than .*, so this reads the flag pointer first and
    // then applies it to e. The two checks after it show that the pointer reaches glassJaw and
    // leaves ironChin as it was.
    e.*traitInfo(Trait::glassJaw).flag = true;
    EXPECT_TRUE(e.glassJaw);
    EXPECT_FALSE(e.ironChin);
}

}  // namespace
}  // namespace boxing
