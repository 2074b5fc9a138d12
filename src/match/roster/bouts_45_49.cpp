// World championship, first meetings: bouts 45 to 49, arts 25 to 29.
// Each definition is complete in itself and writes every value it sets explicitly,
// hidden rows and slots included: the match creates the images of all six rows and
// slots, and looks at the kind and stamina needs of hidden slots too.

#include "match/roster/BoutDefinitions.h"
#include "match/roster/BoutWriting.h"

namespace boxing {

using namespace bout;

// Bout 45: first meeting with opponent 25 (no trait).
void applyBout45(FighterSetup& s)
{
    // The same two art strings are written again in applyBout55, the rematch with this opponent,
    // and neither definition takes anything from the other. New art for opponent 25 has to be
    // entered in both, or the two bouts will name different pictures.
    opponentArt(s, "fighter25.png", "fighter25");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Rows 1 to 4 trade damage against stamina: 5 for 10, 3 for 7, 2 for 5 and 1 for nothing. With
    // the 12 stamina of this player record, rows 2 and 3 together use exactly 12, while row 1
    // leaves 2, too little for either of them.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // This row costs nothing and has no limit, so the player still has an attack with stamina at
    // zero or with rows 1 to 3 used up. Giving it a cost or a limit would take that fallback away.
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    // Attacks is 4 in the player record, so rows 5 and 6 are hidden. They need image names all the
    // same, because their images are created too. Raising Attacks to 5 would bring this dummy row
    // into view, so it has to be given real art and numbers first.
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // A cost of 12 is the player's whole stamina in this bout, so anything spent earlier puts this
    // row out of reach until stamina is regained. In bouts 46 to 49 the record holds 15, and the
    // same row leaves 3 over.
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    // Specials is 3, so this row is hidden although it has a real label and, in specialKindsOfRows
    // below, a real kind. Bouts 56 to 60 show the same row, with the same text, by setting
    // Specials to 4.
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    // Kinds are matched to rows by position, one for each of rows 1 to 6, and must stay in step
    // with the labels above: playercutman.png with cutman, playeraction.png with extraAction, and
    // so on. Swapping two rows without swapping their kinds here would show one special and set
    // another.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     24,      5});
    // With Actions at 5, slots 1 to 5 are visible. Their needs of 10, 7, 0, 5 and 7 add up to 29
    // against the 24 stamina in the record, so a full record cannot pay for each slot once.
    opponentTraits(s, {});
    // The number follows the trait list: 0 for an empty list, 1 for one trait, 2 for the two
    // traits of bout 49. It is assigned directly and not worked out by opponentTraits in this
    // code, so adding or removing a trait means editing both lines.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 10,     {0, 0},   0,      "45a.png",             "hea_attack.png");
    // An attack slot carries its stamina need in the attack column and leaves the defend column at
    // 0; slot 5 does the reverse. Changing the kind of a slot therefore also means moving its need
    // to the other column.
    opponentSlot(s, 2, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 7,      {0, 0},   0,      "45b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "45c.png",             "hea_attack.png");
    // The damage stands in the stamina pair instead of the health pair, and the label says so with
    // sta_attack.png. The label is plain text that is not derived from the numbers, so moving the
    // damage to the other pair means changing the label too.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 5,      {0, 0},   0,      "45d.png",             "sta_attack.png");
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   7,      "45e.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 46: first meeting with opponent 26 (no trait).
void applyBout46(FighterSetup& s)
{
    // The player has 15 stamina here against 12 in bout 45; the other five values are the same.
    // Attack row 1 at 10 now leaves 5, just enough for row 3, a pair that the record of bout 45
    // cannot pay for.
    opponentArt(s, "fighter26.png", "fighter26");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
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
    opponentRecord(s, {13,     15,      3});
    // The three visible slots need 2, 11 and 11, which is 24 against 15 stamina. Slot 1 with one
    // of the others makes 13 and fits; slots 2 and 3 together make 22 and do not. There is no free
    // slot here, so below 2 stamina none of the needs can be met.
    opponentTraits(s, {});
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {20, 20}, {0, 0},   {0, 0}, 2,      {0, 0},   0,      "46a.png",             "hea_attack.png");
    // Slots 1 and 2 both do 20 health damage, 2 more than the player's full 18, and differ just in
    // their needs of 2 and 11. Taking off the 10 of defend row 3 leaves 10, while the 3 of defend
    // row 2 leaves 17, one short of a full record.
    opponentSlot(s, 2, enemyattack,   {20, 20}, {0, 0},   {0, 0}, 11,     {0, 0},   0,      "46b.png",             "hea_attack.png");
    // This is the stamina counterpart of slot 2, with the same 20 damage and the same need of 11.
    // The player's record holds 15 stamina, so an unreduced hit is larger than a full supply.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {20, 20}, {0, 0}, 11,     {0, 0},   0,      "46c.png",             "sta_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02e4ic.png",          "02e4la.png");
    // Slots 4 to 6 lie above the Actions value of 3. Slot 4 names its own pair, 02e4ic.png and
    // 02e4la.png, where slots 5 and 6 use the dummy art. Images are created for hidden slots too,
    // so those two names matter even though the slot is not shown.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 47: first meeting with opponent 27 (cutman).
void applyBout47(FighterSetup& s)
{
    opponentArt(s, "fighter27.png", "fighter27");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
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
    opponentRecord(s, {16,     16,      6});
    // Trait::cutman belongs to the opponent and is a different name from the unqualified cutman in
    // specialKindsOfRows, which describes player row 1. The opponent's trait appears in three
    // places that must agree: this list, the count of 1 below and the cutman.png label of slot 6.
    opponentTraits(s, {Trait::cutman});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 7,      {0, 0},   0,      "47a.png",             "hea_attack.png");
    // This attack does the same 10 damage as slot 1 but needs nothing, where slot 1 needs 7. It is
    // the one visible attack or defend slot of this opponent that can be used with stamina at
    // zero.
    opponentSlot(s, 2, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 0,      {0, 0},   0,      "47b.png",             "hea_attack.png");
    // Slots 3 to 5 each reduce by 1 and differ in their need: 10, 7 and 3. Together they need 20,
    // more than the 16 stamina in the record, while slots 4 and 5 need 10 and leave 6.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   10,     "47c.png",             "def.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   7,      "47d.png",             "def.png");
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   3,      "47e.png",             "def.png");
    // Actions is 6, so this slot is visible and there are no hidden ones. Its pairs and needs are
    // all zero; what it stands for is given by the enemyspecial kind and the label, which has to
    // match the trait.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

// Bout 48: first meeting with opponent 28 (ironChin).
void applyBout48(FighterSetup& s)
{
    opponentArt(s, "fighter28.png", "fighter28");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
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
    opponentRecord(s, {10,     15,      6});
    // The needs of the visible slots are 10, 0, 5, 5 and 3, together 23 against 15 stamina. Slot 1
    // with either of the slots needing 5 uses exactly 15, so raising any of those three needs by 1
    // would break a pair that now fits.
    opponentTraits(s, {Trait::ironChin});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {15, 15}, {0, 0},   {0, 0}, 10,     {0, 0},   0,      "48a.png",             "hea_attack.png");
    // Slot 2 gives up 5 of the health damage of slot 1 and needs no stamina in return: 10 for
    // nothing against 15 for 10. Because of it the opponent has an attack left with stamina at
    // zero.
    opponentSlot(s, 2, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 0,      {0, 0},   0,      "48b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {0, 0},   {10, 10}, {0, 0}, 5,      {0, 0},   0,      "48c.png",             "sta_attack.png");
    // A reduction of 3 for 5 stamina stands next to 1 for 3 in slot 5. The 3 equals the damage of
    // the player's attack row 2 and exceeds that of rows 3 and 4, so of the visible attacks just
    // row 1 is larger.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   5,      "48d.png",             "def.png");
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   3,      "48e.png",             "def.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironchin.png");
}

// Bout 49: first meeting with opponent 29 (reallyFit, counterpunch).
void applyBout49(FighterSetup& s)
{
    opponentArt(s, "fighter29.png", "fighter29");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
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
    opponentRecord(s, {14,     20,      6});
    // The two traits are written in the order of the two special slots below: reallyFit with
    // reallyfit.png in slot 5, counterpunch with counter.png in slot 6. The player's own counter
    // is a separate thing, named counterAttack and labelled playercounter.png.
    opponentTraits(s, {Trait::reallyFit, Trait::counterpunch});
    // Two traits, two visible enemyspecial slots and a count of 2 belong together. Bout 59 drops
    // counterpunch and lowers this number to 1 along with it.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {20, 20}, {0, 0},   {0, 0}, 16,     {0, 0},   0,      "49a.png",             "hea_attack.png");
    // The free attack is weak here, 3 damage against the 20 that slot 1 does for 16 stamina. In
    // the rematch, bout 59, this same slot does 20 and still needs nothing.
    opponentSlot(s, 2, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "49b.png",             "hea_attack.png");
    // Slots 3 and 4 need 10 each and together use exactly the 20 stamina of the record. Slot 1 at
    // 16 leaves 4, so it cannot be combined with either of them from a full record.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {5, 5},   {0, 0}, 10,     {0, 0},   0,      "49c.png",             "sta_attack.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   10,     "49d.png",             "def.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "counter.png");
}

}  // namespace boxing
