// What a bout definition writes and what it leaves to the defaults. A definition is applied
// over fresh defaults; the fields it does not write keep whatever they held, so the only
// defaults that survive are the ones a definition deliberately leaves alone.

#include "match/roster/BoutRoster.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace boxing {
namespace {

// A setup in which every field differs from its default and from anything a bout writes.
FighterSetup poisoned()
{
    // Numbers become -99 and texts "poison", so a field that a definition skips can be recognised
    // afterwards. A field added to FighterSetup needs its marker here too, or a definition that
    // forgets it goes unnoticed.
    FighterSetup s;
    PlayerStats& p = s.playerStats;
    p.Health = p.Stamina = p.Actions = p.Attacks = p.Defends = p.Specials = -99;
    for (RowTexts* texts : {&p.attackLabel, &p.attackIcon, &p.defendLabel, &p.defendIcon, &p.specialLabel,
                            &p.specialIcon, &s.enemySpriteLabels.icon, &s.enemySpriteLabels.label,
                            &s.playerAttackNumberOfUses, &s.playerDefendNumberOfUses, &s.enemyActionTypes}) {
        texts->fill("poison");
    }
    p.fighterSprite = p.animationFile = "poison";
    p.StartingActions = -99;
    for (RowTable* table : {&s.playerAttackDMGLo, &s.playerAttackDMGHi, &s.playerAttackSTA, &s.playerDefendDMGLo,
                            &s.playerDefendDMGHi, &s.playerDefendSTA, &s.playerSpecialSTA,
                            &s.enemyAttackStaminaRequired, &s.enemyDefendStaminaRequired}) {
        table->fill(-99);
    }
    for (RangeTable* table :
         {&s.enemyAttackHealthDMG, &s.enemyAttackStaminaDMG, &s.enemyAttackActionDMG, &s.enemyDefendDMG}) {
        table->fill(-99);
    }
    s.playerSpecialNumberOfUses.fill(std::string("poison"));
    EnemyStats& e = s.enemyStats;
    e.Health = e.Stamina = e.Actions = e.specialTurnsActive = -99;
    e.startingHealth = e.startingStamina = e.counterpunchDamage = -99;
    // A flag has no spare value to serve as a marker, so it is set to true, the opposite of its
    // default. A skipped flag then shows as true where the fresh setup has false.
    for (const TraitInfo& trait : traitTable) {
        e.*trait.flag = true;
    }
    return s;
}

// Applies `bout` over the poisoned setup, then puts the defaults back into the fields that
// the definition is meant to leave alone: everything else must have been written.
using Restore = std::function<void(FighterSetup& restored, const FighterSetup& fresh)>;

// Compares the same definition applied over the poison and over the defaults. Whatever it writes
// is equal in both; whatever it skips is still poison in one of them.
void expectWritesEverythingBut(int bout, const Restore& leftAlone)
{
    FighterSetup s = poisoned();
    ASSERT_TRUE(applyBoutDefinition(bout, s));
    const FighterSetup fresh = setupForBout(bout);
    // Filled by the match, never by a definition.
    EXPECT_EQ(s.playerStats.StartingActions, -99);
    EXPECT_EQ(s.enemyStats.startingHealth, -99);
    EXPECT_EQ(s.enemyStats.startingStamina, -99);
    EXPECT_EQ(s.enemyStats.counterpunchDamage, -99);
    s.playerStats.StartingActions = fresh.playerStats.StartingActions;
    s.enemyStats.startingHealth = fresh.enemyStats.startingHealth;
    s.enemyStats.startingStamina = fresh.enemyStats.startingStamina;
    s.enemyStats.counterpunchDamage = fresh.enemyStats.counterpunchDamage;
    // Must run before the comparison. It clears only the poison that this bout is allowed to
    // leave.
    leftAlone(s, fresh);
    EXPECT_TRUE(s == fresh) << "bout " << bout << " leaves a field unwritten";
}

// Puts back only the entry at highEntry(row) for each of the six rows. The table's other entries
// stay poisoned unless written, so the definition still has to fill those.
void restoreSpecialKinds(FighterSetup& s, const FighterSetup& fresh)
{
    for (int row = 1; row <= 6; ++row) {
        // The marker must still be there; otherwise restoring the default would hide a kind that
        // the definition wrote.
        EXPECT_EQ(s.specialKind(row), "poison") << "row " << row;
        s.playerSpecialNumberOfUses[highEntry(row)] = fresh.specialKind(row);
    }
}

TEST(BoutForm, FirstFiveBoutsLeaveTraitsAndSpecialKindsToTheDefaults)
{
    for (int bout = 1; bout <= 5; ++bout) {
        expectWritesEverythingBut(bout, [](FighterSetup& s, const FighterSetup& fresh) {
            restoreSpecialKinds(s, fresh);
            EXPECT_EQ(s.enemyStats.specialTurnsActive, -99);
            s.enemyStats.specialTurnsActive = fresh.enemyStats.specialTurnsActive;
            for (const TraitInfo& trait : traitTable) {
                // Still true means untouched, since a definition that wrote false would have
                // cleared it.
                EXPECT_TRUE(s.enemyStats.*trait.flag) << trait.name << " was written";
                s.enemyStats.*trait.flag = fresh.enemyStats.*trait.flag;
            }
        });
        // The poison shows what is left unwritten; this shows what the player then meets: no
        // special turns running and no traits.
        const EnemyStats e = setupForBout(bout).enemyStats;
        EXPECT_EQ(e.specialTurnsActive, 0);
        for (const TraitInfo& trait : traitTable) {
            EXPECT_FALSE(e.*trait.flag) << "bout " << bout << " " << trait.name;
        }
    }
}

TEST(BoutForm, BoutsSixToTenSetOnlyTheirOneTrait)
{
    // Indexed by bout - 6, so bout 8 takes entry 2, ironChin.
    const Trait traitOfBout[] = {Trait::reallyFit, Trait::fastHands, Trait::ironChin, Trait::outOfShape, Trait::cutman};
    for (int bout = 6; bout <= 10; ++bout) {
        const Trait own = traitOfBout[bout - 6];
        expectWritesEverythingBut(bout, [own](FighterSetup& s, const FighterSetup& fresh) {
            restoreSpecialKinds(s, fresh);
            for (const TraitInfo& trait : traitTable) {
                // The bout's own trait is not restored, so it faces the full comparison.
                // specialTurnsActive is not restored either, which means these bouts must write
                // it, unlike bouts 1 to 5.
                if (trait.trait != own) {
                    EXPECT_TRUE(s.enemyStats.*trait.flag) << trait.name << " was written";
                    s.enemyStats.*trait.flag = fresh.enemyStats.*trait.flag;
                }
            }
        });
        const EnemyStats e = setupForBout(bout).enemyStats;
        for (const TraitInfo& trait : traitTable) {
            EXPECT_EQ(e.*trait.flag, trait.trait == own) << "bout " << bout << " " << trait.name;
        }
    }
}

TEST(BoutForm, FromBoutElevenEveryDefinitionWritesEveryField)
{
    for (int bout = 11; bout <= 60; ++bout) {
        // Nothing is restored, so from here on a definition must also write the traits the
        // opponent lacks, as false, and all the special kinds. Only the four fields filled by the
        // match stay exempt.
        expectWritesEverythingBut(bout, [](FighterSetup&, const FighterSetup&) {});
    }
}

TEST(BoutForm, ADefinitionIsAppliedOverFreshDefaults)
{
    FighterSetup s = FighterSetup::defaults();
    ASSERT_TRUE(applyBoutDefinition(27, s));
    EXPECT_TRUE(s == setupForBout(27));
    // A fixed number from the definition itself, because two setups that both stayed at the
    // defaults would also be equal.
    EXPECT_EQ(s.enemyStats.Health, 19);
    // Nothing carries over from one bout to the next when each starts from the defaults.
    const FighterSetup withTrait = setupForBout(8);
    // Bout 3 leaves the traits unwritten, so an ironChin left over from bout 8 would show up here.
    const FighterSetup after = setupForBout(3);
    EXPECT_TRUE(withTrait.enemyStats.ironChin);
    EXPECT_FALSE(after.enemyStats.ironChin);
}

TEST(BoutForm, NumbersOutsideTheRosterChangeNothing)
{
    // 0 and 61 lie just outside the roster. INT_MIN and INT_MAX make sure the range is checked
    // before the number is used as an index.
    for (int bout : {0, -1, 61, 100, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(isValidBout(bout)) << bout;
        FighterSetup s = FighterSetup::defaults();
        EXPECT_FALSE(applyBoutDefinition(bout, s)) << bout;
        EXPECT_TRUE(s == FighterSetup::defaults()) << bout;
        // setupForBout has no way to report failure: a bad number simply gives the plain defaults,
        // so callers who need to know must ask isValidBout.
        EXPECT_TRUE(setupForBout(bout) == FighterSetup::defaults()) << bout;
    }
    for (int bout = firstBout; bout <= lastBout; ++bout) {
        EXPECT_TRUE(isValidBout(bout));
        // The roster is indexed by the bout number itself, with no shift by one.
        EXPECT_NE(boutRoster()[bout], nullptr);
    }
}

}  // namespace
}  // namespace boxing
