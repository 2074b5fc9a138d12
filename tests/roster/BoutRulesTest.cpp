// The rules every bout definition keeps. The match relies on them: a definition that broke
// one would put highlights out of step with the opponent's actions, show crosses or defend
// arrows in empty places, or hold a range that cannot be rolled.

#include "match/roster/BoutRoster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace boxing {
namespace {

// The two ends of one slot's range. zero() asks for both ends to be 0, which is how a slot without
// a value of that sort is stored; a range of 0 to 3 would not count as zero.
struct SlotRange {
    int low;
    int high;
    bool zero() const { return low == 0 && high == 0; }
};

// One RangeTable holds both ends of each slot: the low end under the slot's own number and the
// high end under highEntry(slot). Reading them together here keeps a low end from being paired
// with another slot's high end.
SlotRange rangeOf(const RangeTable& table, int slot) { return {table[slot], table[highEntry(slot)]}; }

bool isLimitWord(const std::string& word)
{
    return word == limitWords::oncePerMatch || word == limitWords::oncePerRound || word == limitWords::infinite;
}

// The label image that shows a special of this kind.
std::string labelOfSpecialKind(const std::string& kind)
{
    // A kind that matches none of these four gets an empty name.
    // SpecialKindsAreSetFromBoutElevenOn relies on that to tell a known kind from an unknown one,
    // so a new kind needs its line here as well.
    if (kind == specialKinds::cutman) return "playercutman.png";
    if (kind == specialKinds::secondWind) return "playersecondwind.png";
    if (kind == specialKinds::extraAction) return "playeraction.png";
    if (kind == specialKinds::counterAttack) return "playercounter.png";
    return "";
}

// Slots count from 1, so slot 1 must give 'a': bout 12, slot 3 gives 'a' + 3 - 1 = 'c' and the
// name "12c.png". The bout is padded to two digits, so bout 8 starts with "08".
std::string slotIcon(int bout, int slot)
{
    char name[16];
    std::snprintf(name, sizeof name, "%02d%c.png", bout, static_cast<char>('a' + slot - 1));
    return name;
}

// GoogleTest builds a new fixture for each test and bout, and sets the parameter before
// construction, so the member initialiser may already call GetParam(). Each test therefore reads
// its own setup, and nothing carries over from one test to the next.
class EveryBout : public testing::TestWithParam<int> {
protected:
    int bout() const { return GetParam(); }
    FighterSetup s = setupForBout(GetParam());
    // Trait slots sit at the end of the shown ones, so what remains in front is played. Bout 10
    // has 6 actions and 1 trait slot: slots 1 to 5 are played and slot 6 shows the trait.
    int playedSlots() const { return s.enemyStats.Actions - s.enemyStats.specialTurnsActive; }
};

TEST_P(EveryBout, SlotOneAttacksAndSlotSixNever)
{
    EXPECT_EQ(s.enemyActionTypes[1], slotKinds::enemyattack);
    // Slot 6 is checked whether it is shown or hidden; it may hold a defend, a trait or no kind,
    // but not an attack.
    EXPECT_NE(s.enemyActionTypes[6], slotKinds::enemyattack);
}

TEST_P(EveryBout, ShownSlotsAreThePlayedOnesThenTheTraitSlots)
{
    const EnemyStats& e = s.enemyStats;
    EXPECT_GE(e.Actions, 2);
    EXPECT_LE(e.Actions, 6);
    EXPECT_GE(e.specialTurnsActive, 0);
    EXPECT_LE(e.specialTurnsActive, 2);
    // Strictly less, so at least one played slot is left in front of the trait slots. Two actions
    // with two trait slots would pass the separate bounds above and still fail here.
    EXPECT_LT(e.specialTurnsActive, e.Actions);
    for (int slot = 1; slot <= e.Actions; ++slot) {
        const std::string& kind = s.enemyActionTypes[slot];
        if (slot <= playedSlots()) {
            EXPECT_TRUE(kind == slotKinds::enemyattack || kind == slotKinds::enemydefend) << "slot " << slot;
        } else {
            EXPECT_EQ(kind, slotKinds::enemyspecial) << "slot " << slot;
        }
    }
}

TEST_P(EveryBout, TraitSlotsShowExactlyTheTraitsSetTrue)
{
    // Multisets ignore the order of the slots but keep duplicates. A trait shown twice, or shown
    // while its flag is false, makes the two sides differ, and so does a flag without a slot.
    std::multiset<std::string> shown;
    for (int slot = playedSlots() + 1; slot <= s.enemyStats.Actions; ++slot) {
        EXPECT_EQ(s.enemySpriteLabels.icon[slot], traitSlotIcon) << "slot " << slot;
        shown.insert(s.enemySpriteLabels.label[slot]);
    }
    std::multiset<std::string> setTrue;
    for (const TraitInfo& trait : traitTable) {
        // trait.flag is a pointer to a bool member of EnemyStats, so a single loop over traitTable
        // reads every flag the table lists, and a trait added to the table is checked without a
        // change here.
        if (s.enemyStats.*trait.flag) {
            setTrue.insert(std::string(trait.label));
        }
    }
    EXPECT_EQ(shown, setTrue);
    EXPECT_EQ(static_cast<int>(setTrue.size()), s.enemyStats.specialTurnsActive);
}

TEST_P(EveryBout, EachSlotHoldsOnlyTheValuesOfItsKind)
{
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string& kind = s.enemyActionTypes[slot];
        const SlotRange health = rangeOf(s.enemyAttackHealthDMG, slot);
        const SlotRange stamina = rangeOf(s.enemyAttackStaminaDMG, slot);
        const SlotRange reduction = rangeOf(s.enemyDefendDMG, slot);
        const int attackNeed = s.enemyAttackStaminaRequired[slot];
        const int defendNeed = s.enemyDefendStaminaRequired[slot];
        const bool shown = slot <= s.enemyStats.Actions;
        const bool traitSlot = shown && slot > playedSlots();
        // Hidden slots and trait slots share one rule: all ranges and both stamina figures are 0.
        // Only the hidden ones need their kind checked here, since
        // ShownSlotsAreThePlayedOnesThenTheTraitSlots already fixes the kind of a trait slot.
        if (!shown || traitSlot) {
            if (!shown) {
                EXPECT_TRUE(kind == slotKinds::enemydefend || kind == slotKinds::enemyspecial || kind == slotKinds::noKind)
                    << "a hidden slot is never an attack: " << kind;
            }
            EXPECT_TRUE(health.zero() && stamina.zero() && reduction.zero());
            EXPECT_EQ(attackNeed, 0);
            EXPECT_EQ(defendNeed, 0);
        } else if (kind == slotKinds::enemyattack) {
            // Health or stamina, never both.
            EXPECT_TRUE((health.zero() && stamina.low >= 1) || (stamina.zero() && health.low >= 1));
            EXPECT_TRUE(reduction.zero());
            EXPECT_EQ(defendNeed, 0);
        } else {
            // What reaches this branch is a played slot that is not an attack, which
            // ShownSlotsAreThePlayedOnesThenTheTraitSlots requires to be a defend. It must take
            // off at least 1 and do no damage itself.
            EXPECT_GE(reduction.low, 1);
            EXPECT_TRUE(health.zero() && stamina.zero());
            EXPECT_EQ(attackNeed, 0);
        }
    }
}

TEST_P(EveryBout, RangesCanBeRolled)
{
    for (const RangeTable* table : {&s.enemyAttackHealthDMG, &s.enemyAttackStaminaDMG, &s.enemyDefendDMG}) {
        for (int slot = 1; slot <= 6; ++slot) {
            const SlotRange range = rangeOf(*table, slot);
            EXPECT_GE(range.low, 0) << "slot " << slot;
            // Equal ends are allowed and mean a fixed value; a low end above the high end would
            // leave nothing to roll.
            EXPECT_LE(range.low, range.high) << "slot " << slot;
        }
    }
    // Compares the whole table with a value-initialised one, so both the low and the high ends of
    // action damage must be 0 in every slot.
    EXPECT_EQ(s.enemyAttackActionDMG, RangeTable{});
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_GE(s.enemyAttackStaminaRequired[slot], 0);
        EXPECT_GE(s.enemyDefendStaminaRequired[slot], 0);
    }
}

TEST_P(EveryBout, ValuesStayWithinTheirBounds)
{
    const PlayerStats& p = s.playerStats;
    EXPECT_TRUE(p.Health == 13 || p.Health == 15 || p.Health == 18 || p.Health == 25) << p.Health;
    EXPECT_TRUE(p.Stamina == 10 || p.Stamina == 12 || p.Stamina == 15) << p.Stamina;
    EXPECT_TRUE(p.Attacks == 3 || p.Attacks == 4);
    EXPECT_TRUE(p.Defends >= 1 && p.Defends <= 3);
    EXPECT_TRUE(p.Specials >= 0 && p.Specials <= 4);
    EXPECT_TRUE(s.enemyStats.Health >= 9 && s.enemyStats.Health <= 30);
    EXPECT_TRUE(s.enemyStats.Stamina >= 8 && s.enemyStats.Stamina <= 24);
    // Runs over the whole table rather than the six slots, so the limits hold for low and high
    // ends alike.
    for (int entry = 1; entry <= rangeTableSize; ++entry) {
        EXPECT_LE(s.enemyAttackHealthDMG[entry], 20);
        EXPECT_LE(s.enemyAttackStaminaDMG[entry], 20);
        EXPECT_LE(s.enemyDefendDMG[entry], 7);
    }
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_LE(s.enemyAttackStaminaRequired[slot], 18);
        EXPECT_LE(s.enemyDefendStaminaRequired[slot], 15);
    }
}

TEST_P(EveryBout, EverythingShownIsAffordableAtTheStart)
{
    for (int slot = 1; slot <= s.enemyStats.Actions; ++slot) {
        // A slot has a stamina figure for at most one of the two kinds, so the sum is simply that
        // figure. In bout 49 slot 1 gives 16 + 0, within the opponent's 20.
        EXPECT_LE(s.enemyAttackStaminaRequired[slot] + s.enemyDefendStaminaRequired[slot], s.enemyStats.Stamina)
            << "slot " << slot;
    }
    const PlayerStats& p = s.playerStats;
    for (int row = 1; row <= p.Attacks; ++row) EXPECT_LE(s.playerAttackSTA[row], p.Stamina) << "attack " << row;
    // The limit may be met exactly: in bouts 41 to 45 the third defend costs 12 and the player
    // starts with 12. Lowering the player's stamina there would break this rule.
    for (int row = 1; row <= p.Defends; ++row) EXPECT_LE(s.playerDefendSTA[row], p.Stamina) << "defend " << row;
    for (int row = 1; row <= p.Specials; ++row) EXPECT_LE(s.playerSpecialSTA[row], p.Stamina) << "special " << row;
}

TEST_P(EveryBout, PlayerRowsKeepTheirRules)
{
    const PlayerStats& p = s.playerStats;
    EXPECT_EQ(p.Actions, 4);
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_LE(s.playerAttackDMGLo[row], s.playerAttackDMGHi[row]);
        // A defend has one fixed value, so its ends must be equal, while an attack may have a real
        // range such as 5 to 7.
        EXPECT_EQ(s.playerDefendDMGLo[row], s.playerDefendDMGHi[row]);
        EXPECT_TRUE(isLimitWord(s.playerAttackNumberOfUses[row]));
        EXPECT_TRUE(isLimitWord(s.playerDefendNumberOfUses[row]));
        EXPECT_EQ(s.playerSpecialNumberOfUses[row], limitWords::oncePerMatch);
        if (row <= p.Attacks) {
            EXPECT_GE(s.playerAttackDMGLo[row], 1);
        } else {
            EXPECT_EQ(s.playerAttackDMGHi[row], 0);
            EXPECT_EQ(s.playerAttackSTA[row], 0);
        }
        if (row <= p.Defends) {
            EXPECT_GE(s.playerDefendDMGLo[row], 2);
        } else {
            EXPECT_EQ(s.playerDefendDMGLo[row], 0);
            EXPECT_EQ(s.playerDefendSTA[row], 0);
        }
        if (row <= p.Specials) {
            // The assertion leaves the test before the next line dereferences an empty optional.
            // The label is compared for shown rows only, because hidden rows may hold a kind that
            // differs from their label.
            ASSERT_TRUE(s.specialKind(row).has_value());
            EXPECT_EQ(p.specialLabel[row], labelOfSpecialKind(*s.specialKind(row)))
                << "a shown special carries the label of its kind";
        }
    }
}

TEST_P(EveryBout, SpecialKindsAreSetFromBoutElevenOn)
{
    for (int row = 1; row <= 6; ++row) {
        const std::optional<std::string>& kind = s.specialKind(row);
        // No value at all and the value noSpecial are different states: up to bout 10 the optional
        // is empty, and from bout 11 on even a row without a special holds a value.
        if (bout() <= 10) {
            EXPECT_FALSE(kind.has_value()) << "row " << row;
        } else {
            ASSERT_TRUE(kind.has_value()) << "row " << row;
            EXPECT_TRUE(*kind == specialKinds::noSpecial || !labelOfSpecialKind(*kind).empty()) << *kind;
        }
    }
    EXPECT_EQ(s.playerSpecialSTA, RowTable::filled(bout() <= 10 ? 1 : 0));
}

TEST_P(EveryBout, OpponentArtFollowsTheBoutNumber)
{
    // Integer division puts twenty bouts in a block, and each block meets its ten opponents twice.
    // Bout 37 gives 36 % 10 + 1 = 7 plus 10 * (36 / 20) = 10, so art 17; bouts 45 and 55 both give
    // 25.
    const int art = ((bout() - 1) % 10) + 1 + 10 * ((bout() - 1) / 20);
    char sprite[32];
    std::snprintf(sprite, sizeof sprite, "fighter%02d.png", art);
    EXPECT_EQ(s.playerStats.fighterSprite, sprite);
    EXPECT_EQ(s.playerStats.animationFile + ".png", s.playerStats.fighterSprite);
    EXPECT_EQ(opponentNumber(bout()), art);
    EXPECT_EQ(opponentSheetImage(art), sprite);
}

// Shown attack and defend slots are named by bout and slot ("12c.png") and labelled by what
// they do: a health attack "hea_attack.png", a stamina attack "sta_attack.png", a defend
// "def.png", in every bout. Bout 1 keeps bout 2's icons, the one name outside the rule.
TEST_P(EveryBout, ShownSlotImagesFollowTheNamingRule)
{
    for (int slot = 1; slot <= playedSlots(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string& icon = s.enemySpriteLabels.icon[slot];
        const std::string& label = s.enemySpriteLabels.label[slot];
        if (bout() == 1) {
            EXPECT_EQ(icon, slotIcon(2, slot)) << "bout 1 shows bout 2's icons";
        } else {
            EXPECT_EQ(icon, slotIcon(bout(), slot));
        }
        std::string expected = "def.png";
        if (s.enemyActionTypes[slot] == slotKinds::enemyattack) {
            // The low end is enough to tell the two attacks apart, since a health attack starts at
            // 1 or more and a stamina attack has no health damage.
            expected = s.enemyAttackHealthDMG[slot] > 0 ? "hea_attack.png" : "sta_attack.png";
        }
        EXPECT_EQ(label, expected);
    }
}

TEST_P(EveryBout, EveryImageNameIsAPicture)
{
    const PlayerStats& p = s.playerStats;
    // The braced list needs one pointer type throughout. p is const but s is not, so std::as_const
    // makes the last two pointers const as well; without it the list would not compile.
    for (const RowTexts* texts : {&p.attackLabel, &p.attackIcon, &p.defendLabel, &p.defendIcon, &p.specialLabel,
                                  &p.specialIcon, &std::as_const(s).enemySpriteLabels.icon,
                                  &std::as_const(s).enemySpriteLabels.label}) {
        for (const std::string& name : *texts) {
            EXPECT_GT(name.size(), 4u);
            EXPECT_TRUE(name.ends_with(".png")) << name;
        }
    }
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(p.specialIcon[row], "specialstar.png") << "every special row, shown or hidden";
    }
}

// testing::Range leaves out its end, hence lastBout + 1 to include the last bout.
INSTANTIATE_TEST_SUITE_P(Roster, EveryBout, testing::Range(firstBout, lastBout + 1),
                         [](const testing::TestParamInfo<int>& param) { return "bout" + std::to_string(param.param); });

}  // namespace
}  // namespace boxing
