// World championship, rematches: bouts 55 to 60 against the opponents of bouts 45 to 50.
// Each definition is complete in itself and writes every value it sets explicitly,
// hidden rows and slots included: the match creates the images of all six rows and
// slots, and looks at the kind and stamina needs of hidden slots too.

#include "match/roster/BoutDefinitions.h"
#include "match/roster/BoutWriting.h"

namespace boxing {

using namespace bout;

// Bout 55: rematch of bout 45 against opponent 25 (no trait).
void applyBout55(FighterSetup& s)
{
    // Against bout 45 the player has 25 health instead of 18 and 15 stamina instead of 12. The
    // opponent's record is unchanged at 16, 24 and 5, and of the slot numbers just those of slot 2
    // differ. The slot icons are named after the new bout number, 55a.png to 55e.png.
    opponentArt(s, "fighter25.png", "fighter25");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {25,     15,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Attack row 1 above is still the 5 damage version with atkIcon1b.png, as in bouts 45 to 49.
    // Bouts 56 to 60 write 10 damage with atkIcon1c.png, so copying the player rows from one of
    // those would change this bout.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // The 12 stamina for this row leaves 3 of the player's 15, less than the 4 that defend row 1
    // costs. In bout 45, with 12 stamina, the same row used up everything.
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    // Specials is 3 in this rematch, so the counter row stays hidden here. The other rematches,
    // bouts 56 to 60, have 4 and show it; the row itself and its kind are written alike in all of
    // them.
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     24,      5});
    // The visible needs are 10, 9, 0, 5 and 7, together 31 against 24 stamina, 2 more than in bout
    // 45. Slots 1, 2 and 4 use exactly 24, so one more point on any of their needs would make that
    // combination too dear.
    opponentTraits(s, {});
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 10,     {0, 0},   0,      "55a.png",             "hea_attack.png");
    // Both numbers of this attack rise from 7 in bout 45 to 9 here, the damage and its need
    // together, so it still gives one damage for each stamina, as slot 1 does with 10 for 10.
    opponentSlot(s, 2, enemyattack,   {9, 9},   {0, 0},   {0, 0}, 9,      {0, 0},   0,      "55b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "55c.png",             "hea_attack.png");
    opponentSlot(s, 4, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 5,      {0, 0},   0,      "55d.png",             "sta_attack.png");
    // This is the opponent's one visible defend slot. Its reduction of 3 equals the damage of the
    // player's attack row 2, and its need of 7 stands in the defend column, with the attack column
    // left at 0.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   7,      "55e.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 56: rematch of bout 46 against opponent 26 (no trait).
void applyBout56(FighterSetup& s)
{
    opponentArt(s, "fighter26.png", "fighter26");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {25,     15,      4,       4,       3,       4});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1c.png",               {10, 10}, 10,      oncePerMatch);
    // Row 1 above now does 10 damage for 10 stamina, twice the 5 of bout 46 at the same cost and
    // the same limit of once per match. Its icon changes with it, from atkIcon1b.png to
    // atkIcon1c.png, so damage and icon should be edited together.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // Rows 1 and 3 cost 10 and 5, which uses up the player's 15 stamina exactly. After that pair
    // this free row is the one attack left that can be paid for, and it has no limit to run out.
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    // Specials is 4 in this record, against 3 in bout 46, so this row is now visible and rows 5
    // and 6 are the hidden ones. Its kind, counterAttack, is the fourth one in the call below.
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {22,     15,      4});
    // Actions goes from 3 in bout 46 to 4, and health from 13 to 22, while stamina stays at 15.
    // The visible needs are 2, 11, 11 and 2, together 26. Both cheap slots with one of the others
    // make exactly 15; slots 2 and 3 together make 22 and still do not fit.
    opponentTraits(s, {});
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {20, 20}, {0, 0},   {0, 0}, 2,      {0, 0},   0,      "56a.png",             "hea_attack.png");
    // The numbers are those of bout 46, but the player's 25 health changes their weight: an
    // unreduced hit of 20 leaves 5, where it exceeded the 18 of the first meeting.
    opponentSlot(s, 2, enemyattack,   {20, 20}, {0, 0},   {0, 0}, 11,     {0, 0},   0,      "56b.png",             "hea_attack.png");
    // The player's stamina is 15 in both meetings, so unlike the health attacks of slots 1 and 2,
    // this hit of 20 is still larger than a full record.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {20, 20}, {0, 0}, 11,     {0, 0},   0,      "56c.png",             "sta_attack.png");
    // This slot is hidden in bout 46 and becomes a real attack here, which is why Actions had to
    // rise to 4 as well. It does 4 damage for 2 stamina, a fifth of what slot 1 does for the same
    // need.
    opponentSlot(s, 4, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 2,      {0, 0},   0,      "56d.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 57: rematch of bout 47 against opponent 27 (cutman).
void applyBout57(FighterSetup& s)
{
    opponentArt(s, "fighter27.png", "fighter27");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {25,     15,      4,       4,       3,       4});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1c.png",               {10, 10}, 10,      oncePerMatch);
    // The player's 15 stamina cannot pay for rows 1 and 2 together, which cost 17, although it
    // does cover row 1 with row 3, or rows 2 and 3 at 12 with 3 left over.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {23,     22,      6});
    // The opponent has 23 health and 22 stamina, up from 16 and 16 in bout 47, while the needs
    // still add up to 27. The three defend slots need 20 together, which now fits the record and
    // leaves 2; in the first meeting it did not fit.
    opponentTraits(s, {Trait::cutman});
    // The count matches the single trait in the list above and the single enemyspecial slot below.
    // All three are carried over from bout 47, and a change to one calls for the same change to
    // the others.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {11, 11}, {0, 0},   {0, 0}, 7,      {0, 0},   0,      "57a.png",             "hea_attack.png");
    // Slot 1 above does 11 damage here, one more than this free attack. In bout 47 both did 10, so
    // its need of 7 bought no extra damage there.
    opponentSlot(s, 2, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 0,      {0, 0},   0,      "57b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   10,     "57c.png",             "def.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   7,      "57d.png",             "def.png");
    // Of the three defend slots this is the cheapest, with the same reduction of 1 for 3 stamina
    // where slots 3 and 4 need 10 and 7. It can still be paid for when less than 7 stamina is
    // left.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   3,      "57e.png",             "def.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

// Bout 58: rematch of bout 48 against opponent 28 (ironChin).
void applyBout58(FighterSetup& s)
{
    // Against bout 48 the opponent gains 2 health and 5 stamina, and four slots get stronger: slot
    // 1 goes from 15 to 17, slots 2 and 3 from 10 to 11, and the reduction of slot 4 from 3 to 4.
    // None of the needs changes.
    opponentArt(s, "fighter28.png", "fighter28");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {25,     15,      4,       4,       3,       4});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1c.png",               {10, 10}, 10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {12,     20,      6});
    // The needs of 10, 0, 5, 5 and 3 add up to 23 against 20 stamina, where bout 48 had 15. Slots
    // 1, 3 and 4 now fit together and use exactly 20.
    opponentTraits(s, {Trait::ironChin});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {17, 17}, {0, 0},   {0, 0}, 10,     {0, 0},   0,      "58a.png",             "hea_attack.png");
    // This attack needs nothing, so its 11 damage is available whatever the stamina. Slot 1 adds 6
    // damage to that for a need of 10.
    opponentSlot(s, 2, enemyattack,   {11, 11}, {0, 0},   {0, 0}, 0,      {0, 0},   0,      "58b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {0, 0},   {11, 11}, {0, 0}, 5,      {0, 0},   0,      "58c.png",             "sta_attack.png");
    // A reduction of 4 is more than the 3, 2 and 1 damage of the player's attack rows 2 to 4. Row
    // 1, with 10 damage once per match, is the visible attack that exceeds it, by 6.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {4, 4},   5,      "58d.png",             "def.png");
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   3,      "58e.png",             "def.png");
    // The slot counts as visible because Actions is 6, and its label ironchin.png has to name the
    // same trait as the list above. Its zero needs mean that it takes no share of the 23 stamina
    // counted for slots 1 to 5.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironchin.png");
}

// Bout 59: rematch of bout 49 against opponent 29 (reallyFit).
void applyBout59(FighterSetup& s)
{
    // Opponent 29 has the art of bout 49 but a different record: health rises from 14 to 25,
    // stamina stays at 20, and Actions drops from 6 to 5 because one special slot is gone.
    opponentArt(s, "fighter29.png", "fighter29");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {25,     15,      4,       4,       3,       4});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1c.png",               {10, 10}, 10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {25,     20,      5});
    // Bout 49 also lists counterpunch here. Without it, slot 5 is the last visible slot and slot 6
    // goes back to dummy art, so restoring the trait would mean changing this list, the count,
    // Actions and the art of slot 6 together.
    opponentTraits(s, {Trait::reallyFit});
    // The count is 1 although two slots below have the kind enemyspecial. It goes with the one
    // trait and the one visible special slot, and the hidden slot 6 is not part of it.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {18, 18}, {0, 0},   {0, 0}, 16,     {0, 0},   0,      "59a.png",             "hea_attack.png");
    // This free attack does 20 damage, more than the 18 that slot 1 does for 16 stamina. One
    // unreduced hit takes the player from 25 health to 5, so lowering its damage or giving it a
    // need would change the balance of this bout more than any other slot.
    opponentSlot(s, 2, enemyattack,   {20, 20}, {0, 0},   {0, 0}, 0,      {0, 0},   0,      "59b.png",             "hea_attack.png");
    // Slots 3 and 4 keep the numbers of bout 49 and need 10 each, exactly the 20 stamina of the
    // record. Using slot 1 leaves 4 and rules both out until stamina is regained.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {5, 5},   {0, 0}, 10,     {0, 0},   0,      "59c.png",             "sta_attack.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   10,     "59d.png",             "def.png");
    // Slot 6 below is hidden but also has the kind enemyspecial, where the hidden slots of bouts
    // 45, 46, 55 and 56 are enemydefend. The match looks at the kind of hidden slots as well, so
    // the two kinds should not be exchanged as if they were mere filler.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 60: rematch of bout 50 against opponent 30 (fastHands).
void applyBout60(FighterSetup& s)
{
    // The player record and all eighteen player rows are the same as in bouts 56 to 59, but they
    // are written out again here. A change meant for the player in all these rematches has to be
    // made in each definition.
    opponentArt(s, "fighter30.png", "fighter30");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {25,     15,      4,       4,       3,       4});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1c.png",               {10, 10}, 10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // Defend row 3 is the largest reduction the player has, 10 for 12 stamina, and can be used
    // once per match. It exceeds the damage of every attack slot of this opponent, the highest
    // being 6.
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {18,     20,      6});
    // The needs are 10, 7, 5, 3 and 0, together 25 against 20 stamina. Slots 1, 2 and 4 make
    // exactly 20, while slots 1, 2 and 3 make 22 and do not fit.
    opponentTraits(s, {Trait::fastHands});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {6, 6},   {0, 0},   {0, 0}, 10,     {0, 0},   0,      "60a.png",             "hea_attack.png");
    // The health attacks do 6 for 10, 5 for 7 and, in slot 5, 1 for nothing. One unreduced hit
    // from each adds up to 12, less than half of the player's 25 health.
    opponentSlot(s, 2, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 7,      {0, 0},   0,      "60b.png",             "hea_attack.png");
    // Slots 3 and 4 aim at stamina, with 4 for 5 and 3 for 3. One hit from each takes 7 of the
    // player's 15 and leaves 8, too little for attack row 1 or defend rows 2 and 3.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {4, 4},   {0, 0}, 5,      {0, 0},   0,      "60c.png",             "sta_attack.png");
    opponentSlot(s, 4, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 3,      {0, 0},   0,      "60d.png",             "sta_attack.png");
    // The free attack keeps the opponent able to act with no stamina, but at 1 damage it is the
    // weakest of the five, just as the player's own free row 4 does 1.
    opponentSlot(s, 5, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "60e.png",             "hea_attack.png");
    // With five attacks and this special filling all six slots, the opponent has no defend slot,
    // and its reduction pairs are all zero. The fasthands.png label belongs to Trait::fastHands in
    // the list above.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "fasthands.png");
}

}  // namespace boxing
