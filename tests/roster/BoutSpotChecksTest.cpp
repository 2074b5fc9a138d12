// Spot checks of the roster against the bout sheets: a few bouts of every run of ten (or
// fewer), the opponent's record and all six slots, hidden ones included, and the player's
// rows by runs of bouts.

#include "match/roster/BoutRoster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace boxing {
namespace {

// Both ends of an expected range, in the order the tables below write them: {3, 5} is 3 to 5, and
// n(4) is short for {4, 4}.
struct R {
    int low;
    int high;
};

// What one slot is expected to hold. The fields are filled by position, so their order must stay
// in step with the rows of spotBouts, and three ranges of the same type are easy to swap
// unnoticed.
struct Slot {
    std::string kind;
    R health;
    R stamina;
    R reduction;
    // A slot has one figure here although the setup keeps two tables. The test compares it with
    // the table of the slot's kind and expects 0 in the other.
    int need;  // the stamina figure of the slot's own kind
    std::string icon;
    std::string label;
};

// One expected bout, also filled by position. A run of plain ints comes first, so a new field in
// the middle would shift the numbers of every row without a type error.
struct Bout {
    int bout;
    int playerHealth, playerStamina, attacks, defends, specials;
    int health, stamina, actions, traitSlots;
    // The traits expected to be set, in no particular order; traits not listed here are expected
    // to be false.
    std::vector<Trait> traits;
    std::vector<Slot> slots;  // slots 1 to 6
};

// The kinds and image names are spelled out as text instead of taken from the roster's constants,
// so changing a constant's text makes these checks fail. They must stay above spotBouts, because
// objects in one source file are initialised from top to bottom and the table copies them.
const std::string A = "enemyattack", D = "enemydefend", T = "enemyspecial", NONE = "";
const std::string HEA = "hea_attack.png", STA = "sta_attack.png", DEF = "def.png", STAR = "specialstar.png";
const std::string DUMMY_ICON = "dummyenemyicon.png", DUMMY_LABEL = "dummyenemylabel.png";
constexpr R O{0, 0};
inline R n(int v) { return {v, v}; }

// A slot past the shown ones: zero ranges and no stamina figure, yet its kind and images are still
// compared. The defaults are the dummy images; a slot that carries other names passes them, as
// slot 3 of bout 1 does with "02c.png".
Slot hidden(const std::string& kind, const std::string& icon = DUMMY_ICON, const std::string& label = DUMMY_LABEL)
{
    return {kind, O, O, O, 0, icon, label};
}
// Trait slots all have the star as icon and differ only in their label, so the label alone tells
// which trait is shown.
Slot trait(const std::string& label) { return {T, O, O, O, 0, STAR, label}; }

using enum Trait;
// Each row lists all six slots, hidden ones included. Bout 8 has 4 actions and 1 trait slot: three
// attacks, then the iron chin in slot 4, then two hidden slots. The order of the traits need not
// follow the slots: bout 25 names reallyFit first, while its slot 5 shows ironabs.
const std::vector<Bout> spotBouts = {
    // bout  player H  S  atk def spc   opponent H  S  actions traitSlots  traits
    {1, 15, 10, 3, 1, 0, 9, 10, 2, 0, {},
     {{A, {3, 5}, O, O, 3, "02a.png", HEA}, {A, {1, 3}, O, O, 0, "02b.png", HEA},
      hidden(D, "02c.png", STA), hidden(D, "02d.png", DEF), hidden(D), hidden(D)}},
    {8, 15, 10, 4, 1, 0, 12, 18, 4, 1, {ironChin},
     {{A, n(4), O, O, 10, "08a.png", HEA}, {A, n(2), O, O, 8, "08b.png", HEA}, {A, n(1), O, O, 0, "08c.png", HEA},
      trait("ironchin.png"), hidden(T, STAR, DUMMY_LABEL), hidden(D)}},
    {10, 15, 10, 4, 1, 0, 13, 15, 6, 1, {cutman},
     {{A, n(7), O, O, 12, "10a.png", HEA}, {A, n(5), O, O, 9, "10b.png", HEA}, {A, O, n(4), O, 10, "10c.png", STA},
      {A, n(2), O, O, 0, "10d.png", HEA}, {D, O, O, n(7), 10, "10e.png", DEF}, trait("cutman.png")}},
    {14, 15, 10, 4, 1, 1, 25, 10, 4, 0, {},
     {{A, n(2), O, O, 0, "14a.png", HEA}, {D, O, O, n(5), 6, "14b.png", DEF}, {D, O, O, n(2), 5, "14c.png", DEF},
      {D, O, O, n(2), 2, "14d.png", DEF}, hidden(T, STAR, DUMMY_LABEL), hidden(T, STAR, DUMMY_LABEL)}},
    {19, 15, 10, 4, 2, 1, 15, 20, 6, 1, {outOfShape},
     {{A, {10, 15}, O, O, 8, "19a.png", HEA}, {A, n(10), O, O, 3, "19b.png", HEA}, {A, n(10), O, O, 3, "19c.png", HEA},
      {A, n(6), O, O, 0, "19d.png", HEA}, {A, O, n(5), O, 0, "19e.png", STA}, trait("outofshape.png")}},
    {24, 15, 10, 4, 2, 2, 15, 20, 3, 0, {},
     {{A, n(12), O, O, 6, "24a.png", HEA}, {A, n(2), O, O, 6, "24b.png", HEA}, {A, n(1), O, O, 0, "24c.png", HEA},
      hidden(NONE, "02e4ic.png", "02e4la.png"), hidden(NONE), hidden(NONE)}},
    {25, 15, 10, 4, 2, 2, 18, 15, 6, 2, {reallyFit, ironAbs},
     {{A, n(5), O, O, 5, "25a.png", HEA}, {A, n(7), O, O, 14, "25b.png", HEA}, {A, n(3), O, O, 14, "25c.png", HEA},
      {D, O, O, n(1), 14, "25d.png", DEF}, trait("ironabs.png"), trait("reallyfit.png")}},
    {36, 18, 15, 4, 2, 3, 13, 15, 6, 2, {fastHands, counterpunch},
     {{A, n(3), O, O, 10, "36a.png", HEA}, {A, n(5), O, O, 0, "36b.png", HEA}, {A, O, n(6), O, 8, "36c.png", STA},
      {A, O, n(6), O, 2, "36d.png", STA}, trait("fasthands.png"), trait("counter.png")}},
    {37, 13, 15, 4, 2, 3, 24, 15, 4, 0, {},
     {{A, n(15), O, O, 4, "37a.png", HEA}, {A, n(7), O, O, 4, "37b.png", HEA}, {A, n(5), O, O, 0, "37c.png", HEA},
      {D, O, O, n(3), 4, "37d.png", DEF}, hidden(T), hidden(T)}},
    {41, 18, 12, 4, 3, 3, 14, 20, 3, 1, {counterpunch},
     {{A, n(15), O, O, 5, "41a.png", HEA}, {A, n(11), O, O, 0, "41b.png", HEA}, trait("counter.png"),
      hidden(D, "02e4ic.png", "02e4la.png"), hidden(D), hidden(T)}},
    {43, 18, 12, 4, 3, 3, 20, 20, 5, 0, {},
     {{A, n(12), O, O, 4, "43a.png", HEA}, {A, O, n(15), O, 9, "43b.png", STA}, {D, O, O, n(5), 9, "43c.png", DEF},
      {D, O, O, n(1), 4, "43d.png", DEF}, {D, O, O, n(1), 4, "43e.png", DEF}, hidden(T, STAR, DUMMY_LABEL)}},
    {46, 18, 15, 4, 3, 3, 13, 15, 3, 0, {},
     {{A, n(20), O, O, 2, "46a.png", HEA}, {A, n(20), O, O, 11, "46b.png", HEA}, {A, O, n(20), O, 11, "46c.png", STA},
      hidden(D, "02e4ic.png", "02e4la.png"), hidden(D), hidden(D)}},
    {49, 18, 15, 4, 3, 3, 14, 20, 6, 2, {reallyFit, counterpunch},
     {{A, n(20), O, O, 16, "49a.png", HEA}, {A, n(3), O, O, 0, "49b.png", HEA}, {A, O, n(5), O, 10, "49c.png", STA},
      {D, O, O, n(1), 10, "49d.png", DEF}, trait("reallyfit.png"), trait("counter.png")}},
    {50, 18, 15, 4, 3, 3, 15, 15, 6, 1, {fastHands},
     {{A, n(5), O, O, 10, "50a.png", HEA}, {A, n(4), O, O, 7, "50b.png", HEA}, {A, O, n(3), O, 5, "50c.png", STA},
      {A, O, n(3), O, 3, "50d.png", STA}, {A, n(1), O, O, 0, "50e.png", HEA}, trait("fasthands.png")}},
    {53, 25, 15, 4, 3, 3, 22, 20, 6, 0, {},
     {{A, n(14), O, O, 4, "53a.png", HEA}, {A, O, n(18), O, 9, "53b.png", STA}, {A, n(2), O, O, 0, "53c.png", HEA},
      {D, O, O, n(7), 9, "53d.png", DEF}, {D, O, O, n(1), 4, "53e.png", DEF}, {D, O, O, n(2), 4, "53f.png", DEF}}},
    {56, 25, 15, 4, 3, 4, 22, 15, 4, 0, {},
     {{A, n(20), O, O, 2, "56a.png", HEA}, {A, n(20), O, O, 11, "56b.png", HEA}, {A, O, n(20), O, 11, "56c.png", STA},
      {A, n(4), O, O, 2, "56d.png", HEA}, hidden(D), hidden(D)}},
    {59, 25, 15, 4, 3, 4, 25, 20, 5, 1, {reallyFit},
     {{A, n(18), O, O, 16, "59a.png", HEA}, {A, n(20), O, O, 0, "59b.png", HEA}, {A, O, n(5), O, 10, "59c.png", STA},
      {D, O, O, n(1), 10, "59d.png", DEF}, trait("reallyfit.png"), hidden(T)}},
};

TEST(BoutSpotChecks, OpponentRecordsAndSlots)
{
    for (const Bout& b : spotBouts) {
        // The trace adds the bout to each failure message; without it a mismatch inside the loop
        // would not say which row it came from.
        SCOPED_TRACE("bout " + std::to_string(b.bout));
        const FighterSetup s = setupForBout(b.bout);
        EXPECT_EQ(s.playerStats.Health, b.playerHealth);
        EXPECT_EQ(s.playerStats.Stamina, b.playerStamina);
        EXPECT_EQ(s.playerStats.Attacks, b.attacks);
        EXPECT_EQ(s.playerStats.Defends, b.defends);
        EXPECT_EQ(s.playerStats.Specials, b.specials);
        EXPECT_EQ(s.enemyStats.Health, b.health);
        EXPECT_EQ(s.enemyStats.Stamina, b.stamina);
        EXPECT_EQ(s.enemyStats.Actions, b.actions);
        EXPECT_EQ(s.enemyStats.specialTurnsActive, b.traitSlots);
        for (const TraitInfo& info : traitTable) {
            // Goes through every trait in traitTable rather than just the expected ones, so a flag
            // that is true without being listed fails as well as one that is listed but false.
            const bool expected = std::find(b.traits.begin(), b.traits.end(), info.trait) != b.traits.end();
            EXPECT_EQ(s.enemyStats.*info.flag, expected) << info.name;
        }
        // A row with too few slots would be read past its end below, so a wrong count ends the
        // test here. That also leaves the bouts after it unchecked until the row is corrected.
        ASSERT_EQ(b.slots.size(), 6u);
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            // The setup's tables count from 1 and the vector from 0, so slot k of the setup is
            // compared with element k - 1.
            const Slot& slot = b.slots[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(s.enemyActionTypes[k], slot.kind);
            EXPECT_EQ(s.enemyAttackHealthDMG[k], slot.health.low);
            // The high ends follow the six low ends, so slot k has its high end at k + 6. For slot
            // 1 of bout 1, entry 1 must be 3 and entry 7 must be 5.
            EXPECT_EQ(s.enemyAttackHealthDMG[k + 6], slot.health.high);
            EXPECT_EQ(s.enemyAttackStaminaDMG[k], slot.stamina.low);
            EXPECT_EQ(s.enemyAttackStaminaDMG[k + 6], slot.stamina.high);
            // Action damage has no column in the table because both ends are expected to be 0 in
            // every slot.
            EXPECT_EQ(s.enemyAttackActionDMG[k], 0);
            EXPECT_EQ(s.enemyAttackActionDMG[k + 6], 0);
            EXPECT_EQ(s.enemyDefendDMG[k], slot.reduction.low);
            EXPECT_EQ(s.enemyDefendDMG[k + 6], slot.reduction.high);
            // The figure belongs to one table only. Slot 2 of bout 14 is a defend with 6, so the
            // attack table must hold 0 there and the defend table 6. For a trait or a slot without
            // a kind both must be 0.
            EXPECT_EQ(s.enemyAttackStaminaRequired[k], slot.kind == A ? slot.need : 0);
            EXPECT_EQ(s.enemyDefendStaminaRequired[k], slot.kind == D ? slot.need : 0);
            EXPECT_EQ(s.enemySpriteLabels.icon[k], slot.icon);
            EXPECT_EQ(s.enemySpriteLabels.label[k], slot.label);
        }
    }
}

// One line per row and run of bouts that share it, shown rows and the hidden rows whose
// values the sheets give.
struct PlayerRow {
    // Both ends are included, so a run of a single bout has the same number twice, as in {1, 1,
    // ...}.
    int firstBout, lastBout;
    // Selects the tables that the row is compared with. The test treats every word other than
    // "attack" and "defend" as a special, so a misspelt word would be checked against the special
    // tables.
    std::string list;  // "attack", "defend" or "special"
    int row;
    std::string label, icon;
    R value;  // damage or reduction (0-0 for a special)
    int stamina;
    std::string limit;
    // Compared only for specials; attack and defend rows carry UNSET just to fill the field, and
    // their tests do not read it.
    std::optional<std::string> kind;  // specials only
};

// Like the kinds above, these are defined ahead of the table that copies them and are written as
// plain text, so they pin the exact words the setup must hold.
const std::string MATCH = "oncePerMatch", ROUND = "oncePerRound", INF = "infinite";
const std::string DAL = "dummyplayerattacklabel.png", DAI = "dummyplayerattackicon.png";
const std::string DDL = "dummyplayerdefendlabel.png", DDI = "dummyplayerdefendicon.png";
const std::string DSL = "dummyplayerspeciallabel.png";
// An optional without a value. It is not equal to an optional that holds a string, whatever that
// string is, so the rows for bouts 1 to 10 insist that no kind has been set.
const std::optional<std::string> UNSET;

// The runs of one row must not overlap, or a bout would be held to two sets of values. The first
// attack is split into 1, 2 to 20, 21 to 55 and 56 to 60, because its icon or its damage changes
// at each of those borders. When a value changes for some bouts, split the run there.
const std::vector<PlayerRow> playerRows = {
    // Bout 1's haymaker deals a fixed 5: it shows the look that says 5, not 5-7.
    {1, 1, "attack", 1, "atkLabel1.png", "atkIcon1b.png", {5, 5}, 10, MATCH, UNSET},
    {2, 20, "attack", 1, "atkLabel1.png", "atkIcon1a.png", {5, 7}, 10, MATCH, UNSET},
    {21, 55, "attack", 1, "atkLabel1.png", "atkIcon1b.png", {5, 5}, 10, MATCH, UNSET},
    {56, 60, "attack", 1, "atkLabel1.png", "atkIcon1c.png", {10, 10}, 10, MATCH, UNSET},
    {1, 60, "attack", 2, "atkLabel2.png", "atkIcon2.png", {3, 3}, 7, ROUND, UNSET},
    {1, 5, "attack", 3, "atkLabel4.png", "atkIcon3.png", {1, 1}, 0, INF, UNSET},
    {6, 60, "attack", 3, "atkLabel3.png", "atkIcon3.png", {2, 2}, 5, ROUND, UNSET},
    {1, 5, "attack", 4, DAL, DAI, {0, 0}, 0, MATCH, UNSET},
    {6, 60, "attack", 4, "atkLabel4.png", "atkIcon4.png", {1, 1}, 0, INF, UNSET},
    {1, 60, "attack", 5, DAL, DAI, {0, 0}, 0, ROUND, UNSET},
    {1, 60, "attack", 6, DAL, DAI, {0, 0}, 0, INF, UNSET},
    {1, 60, "defend", 1, "defLabel1.png", "defIcon1.png", {2, 2}, 4, ROUND, UNSET},
    {1, 15, "defend", 2, "defLabel2.png", "defIcon2.png", {0, 0}, 0, ROUND, UNSET},
    {16, 60, "defend", 2, "defLabel2.png", "defIcon2.png", {3, 3}, 10, ROUND, UNSET},
    {1, 40, "defend", 3, "defLabel3.png", "defIcon3.png", {0, 0}, 0, INF, UNSET},
    {41, 60, "defend", 3, "defLabel3.png", "defIcon3.png", {10, 10}, 12, MATCH, UNSET},
    {1, 60, "defend", 4, DDL, DDI, {0, 0}, 0, MATCH, UNSET},
    {1, 60, "defend", 6, DDL, DDI, {0, 0}, 0, MATCH, UNSET},
    {1, 10, "special", 1, "playercutman.png", "specialstar.png", {0, 0}, 1, MATCH, UNSET},
    {1, 10, "special", 2, "playeraction.png", "specialstar.png", {0, 0}, 1, MATCH, UNSET},
    {1, 10, "special", 4, "playercounter.png", "specialstar.png", {0, 0}, 1, MATCH, UNSET},
    {1, 10, "special", 6, DSL, "specialstar.png", {0, 0}, 1, MATCH, UNSET},
    {11, 60, "special", 1, "playercutman.png", "specialstar.png", {0, 0}, 0, MATCH, "cutman"},
    // Bouts 11-20 show one special; their hidden rows 2 and 3 hold kinds that differ from the labels.
    {11, 20, "special", 2, "playeraction.png", "specialstar.png", {0, 0}, 0, MATCH, "secondWind"},
    {11, 20, "special", 3, "playersecondwind.png", "specialstar.png", {0, 0}, 0, MATCH, "extraAction"},
    {21, 60, "special", 2, "playeraction.png", "specialstar.png", {0, 0}, 0, MATCH, "extraAction"},
    {21, 60, "special", 3, "playersecondwind.png", "specialstar.png", {0, 0}, 0, MATCH, "secondWind"},
    {11, 60, "special", 4, "playercounter.png", "specialstar.png", {0, 0}, 0, MATCH, "counterAttack"},
    {11, 60, "special", 5, DSL, "specialstar.png", {0, 0}, 0, MATCH, ""},
    {11, 60, "special", 6, DSL, "specialstar.png", {0, 0}, 0, MATCH, ""},
};

TEST(BoutSpotChecks, PlayerRowsByRunOfBouts)
{
    for (const PlayerRow& r : playerRows) {
        // Every bout of the run is checked, not only its ends, so a single bout that departs from
        // its neighbours is found. A setup is built for each row and bout, which keeps the rows
        // independent of each other.
        for (int bout = r.firstBout; bout <= r.lastBout; ++bout) {
            SCOPED_TRACE("bout " + std::to_string(bout) + " " + r.list + " " + std::to_string(r.row));
            const FighterSetup s = setupForBout(bout);
            const PlayerStats& p = s.playerStats;
            if (r.list == "attack") {
                EXPECT_EQ(p.attackLabel[r.row], r.label);
                EXPECT_EQ(p.attackIcon[r.row], r.icon);
                // Both ends are compared even where the row is fixed: the first attack must be 5
                // to 7 in bout 2 but 5 to 5 in bout 21, and only the high end tells those apart.
                EXPECT_EQ(s.playerAttackDMGLo[r.row], r.value.low);
                EXPECT_EQ(s.playerAttackDMGHi[r.row], r.value.high);
                EXPECT_EQ(s.playerAttackSTA[r.row], r.stamina);
                EXPECT_EQ(s.playerAttackNumberOfUses[r.row], r.limit);
            } else if (r.list == "defend") {
                EXPECT_EQ(p.defendLabel[r.row], r.label);
                EXPECT_EQ(p.defendIcon[r.row], r.icon);
                EXPECT_EQ(s.playerDefendDMGLo[r.row], r.value.low);
                EXPECT_EQ(s.playerDefendDMGHi[r.row], r.value.high);
                EXPECT_EQ(s.playerDefendSTA[r.row], r.stamina);
                EXPECT_EQ(s.playerDefendNumberOfUses[r.row], r.limit);
            } else {
                // The value column is not read for a special, which has no damage or reduction;
                // its kind is compared instead.
                EXPECT_EQ(p.specialLabel[r.row], r.label);
                EXPECT_EQ(p.specialIcon[r.row], r.icon);
                EXPECT_EQ(s.playerSpecialSTA[r.row], r.stamina);
                EXPECT_EQ(s.playerSpecialNumberOfUses[r.row], r.limit);
                // Compares the optionals themselves, so nothing is dereferenced and an unset kind
                // on either side is handled: two unset kinds are equal, and an unset one differs
                // from a set one.
                EXPECT_EQ(s.specialKind(r.row), r.kind);
            }
        }
    }
}

TEST(BoutSpotChecks, PlayerRecordByRunOfBouts)
{
    struct Run {
        int firstBout, lastBout, Health, Stamina, Attacks, Defends, Specials;
    };
    // The runs cover bouts 1 to 60 without a gap or an overlap. Bouts 36 and 37 stand alone: bout
    // 36 still has stamina 15 with the third special added, bout 37 drops health to 13, and from
    // bout 38 health is 18 again with stamina 12.
    const std::vector<Run> runs = {
        {1, 5, 15, 10, 3, 1, 0},   {6, 10, 15, 10, 4, 1, 0},  {11, 15, 15, 10, 4, 1, 1}, {16, 20, 15, 10, 4, 2, 1},
        {21, 25, 15, 10, 4, 2, 2}, {26, 30, 18, 10, 4, 2, 2}, {31, 35, 18, 15, 4, 2, 2}, {36, 36, 18, 15, 4, 2, 3},
        {37, 37, 13, 15, 4, 2, 3}, {38, 40, 18, 12, 4, 2, 3}, {41, 45, 18, 12, 4, 3, 3}, {46, 50, 18, 15, 4, 3, 3},
        {51, 55, 25, 15, 4, 3, 3}, {56, 60, 25, 15, 4, 3, 4},
    };
    for (const Run& run : runs) {
        for (int bout = run.firstBout; bout <= run.lastBout; ++bout) {
            SCOPED_TRACE("bout " + std::to_string(bout));
            // p is an object of its own, so it stays valid after the temporary setup is gone at
            // the end of this statement.
            const PlayerStats p = setupForBout(bout).playerStats;
            EXPECT_EQ(p.Health, run.Health);
            EXPECT_EQ(p.Stamina, run.Stamina);
            // The player's actions have no column in Run, since they are 4 in every bout.
            EXPECT_EQ(p.Actions, 4);
            EXPECT_EQ(p.Attacks, run.Attacks);
            EXPECT_EQ(p.Defends, run.Defends);
            EXPECT_EQ(p.Specials, run.Specials);
        }
    }
}

TEST(BoutSpotChecks, ArtOfFirstMeetingsAndRematches)
{
    // The pairs sit on the borders of the numbering. Bouts 1 and 11 share an opponent, as do 10
    // and 20; bout 21 moves on to new art, and bouts 41 and 51 share fighter21 in the same way.
    const std::vector<std::pair<int, std::string>> arts = {
        {1, "fighter01"},  {10, "fighter10"}, {11, "fighter01"}, {20, "fighter10"}, {21, "fighter11"},
        {40, "fighter20"}, {41, "fighter21"}, {45, "fighter25"}, {50, "fighter30"}, {51, "fighter21"},
        {55, "fighter25"}, {60, "fighter30"},
    };
    for (const auto& [bout, atlas] : arts) {
        const PlayerStats p = setupForBout(bout).playerStats;
        EXPECT_EQ(p.animationFile, atlas) << "bout " << bout;
        // The picture must be the animation's name plus ".png", so the two fields cannot drift
        // apart.
        EXPECT_EQ(p.fighterSprite, atlas + ".png") << "bout " << bout;
    }
}

}  // namespace
}  // namespace boxing
