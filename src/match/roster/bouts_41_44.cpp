// World championship, first meetings: bouts 41 to 44, arts 21 to 24.
// Each definition is complete in itself and writes every value it sets explicitly,
// hidden rows and slots included: the match creates the images of all six rows and
// slots, and looks at the kind and stamina needs of hidden slots too.

#include "match/roster/BoutDefinitions.h"
#include "match/roster/BoutWriting.h"

namespace boxing {

using namespace bout;

// Bout 41: first meeting with opponent 21 (counterpunch).
void applyBout41(FighterSetup& s)
{
    // The art number runs 20 behind the bout number, so bout 41 takes fighter 21. Both strings
    // carry that number and are written out separately, so a change of opponent has to touch both.
    opponentArt(s, "fighter21.png", "fighter21");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Rows 2 and 3 together cost 7 + 5 = 12, exactly the player's Stamina, for 3 + 2 = 5 damage.
    // Row 1 gives the same 5 for 10, but has a limit of once per match where these two are limited
    // per round.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // With a cost of 0 and no limit, this is the real attack that stays affordable at any stamina.
    // After row 1, 12 - 10 = 2 is left, and the other real attack and defend rows all cost 4 or
    // more.
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    // Rows 5 and 6 lie above the Attacks count of 4, so they carry placeholder art and zero damage
    // and cost. Raising that count means giving the next row real values here first.
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // The strongest defence costs the full 12 Stamina, so nothing is left for a paid attack. Even
    // the two cheaper defend rows do not fit together, since 4 + 10 = 14.
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {10, 10}, 12,      oncePerMatch);
    // The Defends count is 3, so placeholders start at row 4 here, one row earlier than among the
    // attacks.
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    // Row 4 has its own label, and a kind of its own in the call below, although Specials in the
    // player record is 3. The placeholders begin at row 5.
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    // The kinds are matched to rows by position, first argument to row 1. The labels above are set
    // separately, so moving a special to another row means changing both, or the picture and the
    // kind disagree. Rows without a special still need noSpecial to fill their place.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {14,     20,      3});
    opponentTraits(s, {Trait::counterpunch});
    // This is written straight into enemyStats and not derived from the slots. In these four bouts
    // it equals the number of enemyspecial slots within Actions: here slot 3 alone, not the hidden
    // slot 6.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {15, 15}, {0, 0},   {0, 0}, 5,      {0, 0},   0,      "41a.png",             "hea_attack.png");
    // This attack needs no stamina, while slot 1 needs 5. Together the two name 15 + 11 = 26
    // health against the player's 18, so the player's defend rows matter in this bout.
    opponentSlot(s, 2, enemyattack,   {11, 11}, {0, 0},   {0, 0}, 0,      {0, 0},   0,      "41b.png",             "hea_attack.png");
    // A special slot has zero in every amount and need. Its label has to agree with the trait
    // given above, and it takes up one of the 3 Actions, which leaves two for attacks.
    opponentSlot(s, 3, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "counter.png");
    // hidden slots, above Actions
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02e4ic.png",          "02e4la.png");
    // Slots 5 and 6 share the same placeholder art and differ only in kind. Their needs stay at 0,
    // as the match reads those even for hidden slots.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 42: first meeting with opponent 22 (glassJaw).
void applyBout42(FighterSetup& s)
{
    opponentArt(s, "fighter22.png", "fighter22");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       3,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // The player's tables repeat those of bout 41 value for value, as do those of bouts 43 and 44.
    // They are not shared, so a change meant for the player in general has to be made in all four
    // functions.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    // One use each of rows 1 to 3 adds up to 5 + 3 + 2 = 10 damage. Set against this opponent's 26
    // Health that leaves 16, where bout 41's 14 would leave 4.
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // By the table's figures a reduction of 10 equals the whole of slot 1's attack below, 10 - 10
    // = 0, and exceeds the 9 of slot 2.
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
    opponentRecord(s, {26,     15,      5});
    // The trait and the picture in slot 5 are separate settings. Replacing glassJaw means changing
    // this list and the label there together.
    opponentTraits(s, {Trait::glassJaw});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 4,      {0, 0},   0,      "42a.png",             "hea_attack.png");
    // The four attacks need 4 + 4 + 4 + 0 = 12 of the opponent's 15 Stamina, so one pass through
    // them fits and leaves 3, too little for another paid attack.
    opponentSlot(s, 2, enemyattack,   {9, 9},   {0, 0},   {0, 0}, 4,      {0, 0},   0,      "42b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 4,      {0, 0},   0,      "42c.png",             "hea_attack.png");
    // Same 4 health as slot 3, but with no stamina need, so it remains affordable when the other
    // three attacks are not.
    opponentSlot(s, 4, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "42d.png",             "hea_attack.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "glassjaw.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 43: first meeting with opponent 23 (no trait).
void applyBout43(FighterSetup& s)
{
    opponentArt(s, "fighter23.png", "fighter23");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       3,       3});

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
    opponentRecord(s, {20,     20,      5});
    // The empty list is a value in its own right: without this call the function would set no
    // traits at all.
    opponentTraits(s, {});
    // Zero goes with the empty trait list. Slot 6 is of kind enemyspecial but lies above the 5
    // Actions, so it does not count here.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {12, 12}, {0, 0},   {0, 0}, 4,      {0, 0},   0,      "43a.png",             "hea_attack.png");
    // A stamina attack puts its amount in the second pair and uses the sta_attack label. The 15
    // exceeds the player's full 12 Stamina. The 9 in the needs column is what the opponent spends,
    // not part of the effect.
    opponentSlot(s, 2, enemyattack,   {0, 0},   {15, 15}, {0, 0}, 9,      {0, 0},   0,      "43b.png",             "sta_attack.png");
    // Defend slots use the reduction pair and the last need, leaving the attack columns at 0. A
    // reduction of 5 matches the player's strongest attack, 5 - 5 = 0.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   9,      "43c.png",             "def.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   4,      "43d.png",             "def.png");
    // Taken together the five slots need 4 + 9 + 9 + 4 + 4 = 30 stamina against the opponent's 20,
    // so they cannot all be paid for from one full supply.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   4,      "43e.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "dummyenemylabel.png");
}

// Bout 44: first meeting with opponent 24 (reallyFit, cutman).
void applyBout44(FighterSetup& s)
{
    opponentArt(s, "fighter24.png", "fighter24");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       3,       3});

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
    // The plain cutman is the player's special kind for row 1. The opponent's is Trait::cutman, a
    // separate value set below, and in this bout both sides have one.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     18,      6});
    // Two traits need two special slots: slot 5 shows reallyFit and slot 6 cutman, in the order of
    // this list.
    opponentTraits(s, {Trait::reallyFit, Trait::cutman});
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 9,      {0, 0},   0,      "44a.png",             "hea_attack.png");
    opponentSlot(s, 2, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "44b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "44c.png",             "hea_attack.png");
    // Taking 10 from a full 12 Stamina leaves the player 2, below the cost of any real defend row.
    // The attacks need 9 + 6 + 0 + 6 = 21 in all, more than the opponent's 18.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {10, 10}, {0, 0}, 6,      {0, 0},   0,      "44d.png",             "sta_attack.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
    // With 6 Actions all six slots are in use, so this bout has no hidden slot and no placeholder
    // art on the opponent's side.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

}  // namespace boxing
