// National championship, rematches: bouts 31 to 40 against the opponents of bouts 21 to 30.
// Each definition is complete in itself and writes every value it sets explicitly,
// hidden rows and slots included: the match creates the images of all six rows and
// slots, and looks at the kind and stamina needs of hidden slots too.

#include "match/roster/BoutDefinitions.h"
#include "match/roster/BoutWriting.h"

namespace boxing {

using namespace bout;

// Bout 31: rematch of bout 21 against opponent 11 (no trait).
void applyBout31(FighterSetup& s)
{
    // The opponent's number is the bout number minus 20, here 31 - 20 = 11, and it goes into both
    // strings, once with the file extension and once without. Replacing the opponent's picture
    // means changing the two together. The function returns nothing: its whole result is what this
    // call and those below write through s.
    opponentArt(s, "fighter11.png", "fighter11");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Read the stamina column against the player's Stamina of 15. Rows 1 and 3 together need 10 +
    // 5 = 15, which is exactly all of it, while rows 1 and 2 need 10 + 7 = 17, two more than the
    // record gives. A change to Stamina or to one of these amounts therefore changes which attacks
    // can be paid for side by side.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    // Damage per point of stamina falls from row to row: 5 for 10 is 0.5, 3 for 7 is about 0.43
    // and 2 for 5 is 0.4. Row 1 gives the best return but is held to one use per match, so its
    // limit is part of the balance as much as its numbers are.
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // Stamina 0 together with the infinite limit makes this the row to fall back on: a player with
    // no stamina left still has an attack to choose. Giving it a cost or a finite limit would take
    // that way out away.
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    // The record sets Attacks to 4, so rows 5 and 6 lie above the count and carry placeholder
    // images with zero damage and zero stamina. Raising Attacks to 5 is not enough to give the
    // player a fifth attack: this row would first need a real label, icon and numbers.
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // Row 2 takes off one point more than row 1 but needs six more stamina: 3 for 10 against 2 for
    // 4. Using both needs 14 of the 15 Stamina, and the 1 left over covers no attack except row 4,
    // which needs none.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // Defends is 2, so this row is above the count even though it names its own label and icon
    // instead of the placeholder ones. Its reduction is 0, so raising Defends to 3 without editing
    // this line would add a choice that takes nothing off a blow.
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    // Specials is 2 in this bout, so rows 3 and 4 are filled in with their own labels but lie
    // above the count. Bouts 36 to 40 raise the count to 3, which brings row 3 in without any
    // change to the row itself.
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    // The kinds are matched to the rows by position: the first belongs to row 1, the last to row
    // 6. The order must follow the labels above, so cutman goes with playercutman.png, extraAction
    // with playeraction.png, and the two placeholder rows get noSpecial. Swapping two rows without
    // swapping their kinds would show one special and set another.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {13,     15,      5});
    // An opponent without traits still gets the call, with an empty list, so that the definition
    // states the absence itself instead of relying on what s held before.
    opponentTraits(s, {});
    // In these ten bouts this number equals the length of the trait list just above: 0 for an
    // empty list, 1 for one trait, 2 for two. It is typed by hand, not computed, so adding or
    // removing a trait means changing it as well.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {12, 12}, {0, 0},   {0, 0}, 6,      {0, 0},   0,      "31a.png",             "hea_attack.png");
    // Slots 1 and 2 have the same health amount, 12, but slot 2 needs 3 stamina where slot 1 needs
    // 6. Together they come to 24 against the player's Health of 18, so the two in a row are more
    // than the player has unless something is taken off; one alone leaves 18 - 12 = 6.
    opponentSlot(s, 2, enemyattack,   {12, 12}, {0, 0},   {0, 0}, 3,      {0, 0},   0,      "31b.png",             "hea_attack.png");
    // This slot works on stamina, not health, which shows in two places that must agree: the
    // amount stands in the stamina column and the label is sta_attack.png. A 9 out of the player's
    // 15 leaves 6, enough for attack row 3 at 5 but not for row 2 at 7.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {9, 9},   {0, 0}, 2,      {0, 0},   0,      "31c.png",             "sta_attack.png");
    // A need of 0 gives the opponent one attack that its own stamina can never rule out. Each
    // opponent in these ten bouts has at least one such slot.
    opponentSlot(s, 4, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "31d.png",             "hea_attack.png");
    // The attack needs of the five slots add up to 6 + 3 + 2 + 0 + 5 = 16, one more than the
    // opponent's Stamina of 15, so a full 15 does not cover all of them. Actions is 5, which makes
    // this the last slot that is not hidden.
    opponentSlot(s, 5, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 5,      {0, 0},   0,      "31e.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 32: rematch of bout 22 against opponent 12 (counterpunch).
void applyBout32(FighterSetup& s)
{
    // Here the number is 32 - 20 = 12. The icons of the slots follow the bout instead, 32a.png to
    // 32e.png, so the two numberings must not be mixed when a definition is copied.
    opponentArt(s, "fighter12.png", "fighter12");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // The player's eighteen rows hold the same values in all ten functions, but each function has
    // its own copy. A new damage or stamina number entered here changes bout 32 alone; to alter
    // the player for the whole series, the same line must be edited ten times.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    // With Specials at 2, cutman and extraAction are the kinds within the count. The player's
    // counterAttack in fourth place is a separate thing from the opponent's Trait::counterpunch
    // below: the first is tied to a row of the player, the second belongs to the opponent's trait
    // list.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     15,      6});
    // A trait is written in two places: here as a value, and in slot 6 as an enemyspecial slot
    // with the label counter.png. Changing only one of them would make the label and the
    // opponent's trait disagree.
    opponentTraits(s, {Trait::counterpunch});
    // One trait in the list, so 1.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {12, 12}, {0, 0},   {0, 0}, 6,      {0, 0},   0,      "32a.png",             "hea_attack.png");
    // The second attack needs no stamina and still has a health amount of 7. With slot 1 it makes
    // 12 + 7 = 19, one more than the player's Health of 18, for a total need of only 6 out of 15.
    // Even a small change to either amount moves the pair across that line.
    opponentSlot(s, 2, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "32b.png",             "hea_attack.png");
    // Defending slots leave the health and stamina pairs at zero and use the reduction and the
    // defend needs instead. This one needs 10, so beside it only slot 2 fits within Stamina 15:
    // any of the slots that need 6 would bring the sum to 16.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   10,     "32c.png",             "def.png");
    // A reduction of 5 equals the highest damage in the player's attack rows, the 5 of row 1, and
    // it needs 6 where slot 3 needs 10 for a reduction of 3. Slots 4 and 5 have equal numbers and
    // differ only in their icons.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   6,      "32d.png",             "def.png");
    // Two of the slots that need 6 come to 12 and leave 3 of the 15; all three of them, slots 1, 4
    // and 5, would come to 18 and do not fit.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   6,      "32e.png",             "def.png");
    // Actions is 6 in this bout, so slot 6 is not hidden and gets the star icon and a real label.
    // All its numbers are zero: the slot stands for the trait, and what it means comes from the
    // trait list and not from amounts in this line.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "counter.png");
}

// Bout 33: rematch of bout 23 against opponent 13 (cutman).
void applyBout33(FighterSetup& s)
{
    // Opponent number 33 - 20 = 13.
    opponentArt(s, "fighter13.png", "fighter13");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // The damage of rows 1 to 4 adds up to 5 + 3 + 2 + 1 = 11, while this opponent has Health 14.
    // One use of each row is therefore not enough, even before the 22 stamina they need together
    // is set against the player's 15.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    // The word cutman appears twice with different types of use: in specialKindsOfRows it is the
    // kind of the player's row 1, here Trait::cutman is a trait of the opponent. Editing one has
    // no effect on the other.
    opponentTraits(s, {Trait::cutman});
    // Matches the single entry in the list above.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {0, 0},   {5, 5},   {0, 0}, 6,      {0, 0},   0,      "33a.png",             "sta_attack.png");
    // Slots 1 to 3 all aim at stamina: 5 + 4 + 7 = 16, one more than the player's 15. The two
    // cheaper ones alone take 9 and leave 6.
    opponentSlot(s, 2, enemyattack,   {0, 0},   {4, 4},   {0, 0}, 5,      {0, 0},   0,      "33b.png",             "sta_attack.png");
    // A need of 18 is nearly the whole of this opponent's Stamina of 20. It leaves 2, enough for
    // slot 4, which needs 1, and for slot 5, which needs nothing, but not for slots 1 or 2, which
    // need 6 and 5. Lowering the opponent's Stamina below 18 would put this slot out of reach even
    // at full stamina.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {7, 7},   {0, 0}, 18,     {0, 0},   0,      "33c.png",             "sta_attack.png");
    // The strongest health amount of this bout is also nearly the cheapest: 9 for a need of 1.
    // Slots 4 and 5 together make 11 against the player's 18, so most of the pressure here falls
    // on stamina.
    opponentSlot(s, 4, enemyattack,   {9, 9},   {0, 0},   {0, 0}, 1,      {0, 0},   0,      "33d.png",             "hea_attack.png");
    opponentSlot(s, 5, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "33e.png",             "hea_attack.png");
    // The label cutman.png must stay in step with the trait list, as it is the slot through which
    // that trait is shown.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

// Bout 34: rematch of bout 24 against opponent 14 (no trait).
void applyBout34(FighterSetup& s)
{
    // Opponent number 34 - 20 = 14.
    opponentArt(s, "fighter14.png", "fighter14");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       2,       2});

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
    // The zero need and infinite limit repeat the pattern of attack row 4, but with Defends at 2
    // this row is not among the player's choices, so both usable defences in this bout do need
    // stamina, 4 and 10.
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    opponentRecord(s, {15,     20,      3});
    // No trait, and accordingly none of the six slots below is an enemyspecial slot.
    opponentTraits(s, {});
    // Goes with the empty list: 0 traits, 0 here.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {14, 14}, {0, 0},   {0, 0}, 6,      {0, 0},   0,      "34a.png",             "hea_attack.png");
    // Slots 1 to 3 need 6 + 6 + 0 = 12, well within Stamina 20, so stamina does not force a choice
    // between them. Their health amounts add up to 14 + 4 + 2 = 20, two more than the player's 18.
    opponentSlot(s, 2, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "34b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "34c.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 4, noKind,        {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02e4ic.png",          "02e4la.png");
    // Actions is 3, so slots 4 to 6 are hidden, and they carry noKind where the hidden slots of
    // bouts 31 and 37 carry enemyspecial. Since the match reads the kind of hidden slots too, the
    // two are not interchangeable just because neither is shown.
    opponentSlot(s, 5, noKind,        {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    // The zero needs matter as well as the kind. If this slot took on a real need, that number
    // would be seen by the match although the player never sees the slot. Raising Actions would
    // likewise call for a real kind, images and amounts in the slots it uncovers.
    opponentSlot(s, 6, noKind,        {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 35: rematch of bout 25 against opponent 15 (reallyFit, ironAbs).
void applyBout35(FighterSetup& s)
{
    // Opponent number 35 - 20 = 15.
    opponentArt(s, "fighter15.png", "fighter15");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       2,       2});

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
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    opponentRecord(s, {17,     15,      6});
    // Two traits take up two of the six slots, which leaves four for attacks and defences. The
    // list names reallyFit first, while the slots show ironabs.png in slot 5 and reallyfit.png in
    // slot 6, so the order of the list and the order of the slots need not agree.
    opponentTraits(s, {Trait::reallyFit, Trait::ironAbs});
    // Two entries in the list, so 2.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {11, 11}, {0, 0},   {0, 0}, 5,      {0, 0},   0,      "35a.png",             "hea_attack.png");
    // Slots 2, 3 and 4 need 14 each out of a Stamina of 15, so at full stamina the opponent can
    // cover just one of them, with 1 left over. Slot 1 at 5 does not fit beside any of them
    // either, since 5 + 14 = 19.
    opponentSlot(s, 2, enemyattack,   {9, 9},   {0, 0},   {0, 0}, 14,     {0, 0},   0,      "35b.png",             "hea_attack.png");
    // This has the same need as slot 2 but a smaller health amount, 5 against 9, and slot 1 has 11
    // for a need of only 5. The order of the slots here runs from the strongest blow to the
    // weakest, not from the dearest to the cheapest.
    opponentSlot(s, 3, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 14,     {0, 0},   0,      "35c.png",             "hea_attack.png");
    // The need of 14 stands in the defend column, not the attack column. The kind enemydefend and
    // the label def.png must match that choice of column, because the attack need of this slot is
    // 0.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   14,     "35d.png",             "def.png");
    // No slot of this bout other than the two trait slots has a need of 0, so they are the only
    // ones that an opponent with less than 5 stamina could still cover.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironabs.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
}

// Bout 36: rematch of bout 26 against opponent 16 (fastHands, counterpunch).
void applyBout36(FighterSetup& s)
{
    // Opponent number 36 - 20 = 16.
    opponentArt(s, "fighter16.png", "fighter16");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     15,      4,       4,       2,       3});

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
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    // From this bout on the record sets Specials to 3, so this row is within the count for the
    // first time, and row 4 is now the only one with a label of its own that stays above it.
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    // With three specials counted, the third kind, secondWind, matters to the player too. The
    // order of the six kinds is the same as in the earlier bouts; only the count in the record has
    // changed.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {13,     15,      6});
    // Here the list and the slots run in the same order: fastHands with fasthands.png in slot 5,
    // counterpunch with counter.png in slot 6.
    opponentTraits(s, {Trait::fastHands, Trait::counterpunch});
    // Stays equal to the number of traits listed, 2.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 10,     {0, 0},   0,      "36a.png",             "hea_attack.png");
    // The slot without a need has the larger health amount, 5 against the 3 of slot 1, which needs
    // 10. Both together make 8 of the player's 18, so this opponent's blows to health alone leave
    // 10.
    opponentSlot(s, 2, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "36b.png",             "hea_attack.png");
    // Slots 3 and 4 both take 6 from stamina, 12 of the player's 15 in all, which leaves 3: too
    // little for attack rows 1 to 3 or for either counted defence, so only attack row 4 remains.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {6, 6},   {0, 0}, 8,      {0, 0},   0,      "36c.png",             "sta_attack.png");
    // The same amount as slot 3 for a need of 2 instead of 8. Slot 4 fits beside either of the
    // dearer slots, 10 + 2 = 12 or 8 + 2 = 10, but slots 1 and 3 together need 18 and exceed the
    // Stamina of 15.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {6, 6},   {0, 0}, 2,      {0, 0},   0,      "36d.png",             "sta_attack.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "fasthands.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "counter.png");
}

// Bout 37: rematch of bout 27 against opponent 17 (no trait).
void applyBout37(FighterSetup& s)
{
    // Opponent number 37 - 20 = 17.
    opponentArt(s, "fighter17.png", "fighter17");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {13,     15,      4,       4,       2,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Only in this bout does the player start with Health 13 instead of 18, while Stamina stays at
    // 15. The attack rows are unchanged, so against the opponent's 24 Health one use of each of
    // the four rows, 11 in all, does not reach half.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    opponentRecord(s, {24,     15,      4});
    // No trait, so the two slots above Actions are left over rather than used to show one.
    opponentTraits(s, {});
    // The 0 belongs to the empty trait list, even though slots 5 and 6 have the kind enemyspecial:
    // the number follows the traits, not the count of slots of that kind.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {15, 15}, {0, 0},   {0, 0}, 4,      {0, 0},   0,      "37a.png",             "hea_attack.png");
    // Slot 1 alone has a health amount of 15, more than the player's 13 in this bout. If defence
    // rows 1 and 2 both came off it, 15 - 2 - 3 = 10 would remain and leave the player 3. This
    // slot's 7 is the next in size and leaves 6.
    opponentSlot(s, 2, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 4,      {0, 0},   0,      "37b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "37c.png",             "hea_attack.png");
    // All four slots that are not hidden need 4 + 4 + 0 + 4 = 12 together and fit within Stamina
    // 15 with 3 to spare, so the opponent never has to leave one out for want of stamina while it
    // is at full strength.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   4,      "37d.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    // Both hidden slots keep zero needs and placeholder images. If Actions went up to 5 or 6, they
    // would be uncovered as special slots with no trait behind them.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 38: rematch of bout 28 against opponent 18 (cutman, glassJaw).
void applyBout38(FighterSetup& s)
{
    // Opponent number 38 - 20 = 18.
    opponentArt(s, "fighter18.png", "fighter18");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       2,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // The player's Stamina drops to 12 from this bout on, which changes what fits together. Rows 2
    // and 3 now need exactly all of it, 7 + 5 = 12, while row 1 at 10 leaves 2 and can be joined
    // only by row 4.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // At Stamina 12 the two counted defences no longer fit together, since 4 + 10 = 14. Row 1
    // still leaves 8, enough for attack row 2 or row 3, but row 2 leaves only 2.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    opponentRecord(s, {25,     18,      6});
    // Both traits have their own slot below, in the same order: cutman in slot 5, glassJaw in slot
    // 6.
    opponentTraits(s, {Trait::cutman, Trait::glassJaw});
    // Two traits, so 2; dropping one from the list means lowering this to 1 and clearing its slot.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 15,     {0, 0},   0,      "38a.png",             "hea_attack.png");
    // Slot 1 needs 15 of the opponent's 18 Stamina, so this slot does not fit beside it: 15 + 6 =
    // 21. Without slot 1, this one and slot 3 need 9 and leave half of the stamina.
    opponentSlot(s, 2, enemyattack,   {6, 6},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "38b.png",             "hea_attack.png");
    // A need of 3 is just what slot 1 leaves over, 15 + 3 = 18. That pair makes 10 + 5 = 15
    // against the player's Health of 18, while adding the 6 of slot 2 would make 21. One point
    // more on either need, or one less on the opponent's Stamina, would break the pair apart.
    opponentSlot(s, 3, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 3,      {0, 0},   0,      "38c.png",             "hea_attack.png");
    // The one slot here that takes stamina, and it needs none itself. Its 3 leaves the player 9 of
    // 12, which puts attack row 1 at 10 out of reach.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 0,      {0, 0},   0,      "38d.png",             "sta_attack.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "glassjaw.png");
}

// Bout 39: rematch of bout 29 against opponent 19 (ironChin).
void applyBout39(FighterSetup& s)
{
    // Opponent number 39 - 20 = 19.
    opponentArt(s, "fighter19.png", "fighter19");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       2,       3});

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
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    opponentRecord(s, {12,     17,      6});
    // The trait is shown by ironchin.png in slot 6; the three slots before it are ordinary
    // defences and have nothing to do with the list.
    opponentTraits(s, {Trait::ironChin});
    // One trait, so 1.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 3,      {0, 0},   0,      "39a.png",             "hea_attack.png");
    // With slot 1 this makes 8 + 4 = 12, below the player's Health of 18, so one use of each
    // attack is not enough to bring the player down. Neither attack touches the player's stamina.
    opponentSlot(s, 2, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "39b.png",             "hea_attack.png");
    // Slots 3 to 5 have equal numbers and differ only in their icons. Each takes off 1, which
    // equals the whole damage of the player's attack row 4 but only a fifth of row 1's.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   2,      "39c.png",             "def.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   2,      "39d.png",             "def.png");
    // All five numbered slots need 3 + 0 + 2 + 2 + 2 = 9 of Stamina 17, so stamina does not make
    // the opponent choose among them. The three defences together reach a reduction of 3, as much
    // as the damage of the player's attack row 2.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   2,      "39e.png",             "def.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironchin.png");
}

// Bout 40: rematch of bout 30 against opponent 20 (reallyFit, cutman).
void applyBout40(FighterSetup& s)
{
    // Opponent number 40 - 20 = 20, the last of the series.
    opponentArt(s, "fighter20.png", "fighter20");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     12,      4,       4,       2,       3});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // One use of each of the four rows makes 11 damage against the opponent's Health of 13, and
    // with Stamina 12 the player cannot pay for them all at once anyway, since they need 22.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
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
    opponentRecord(s, {13,     12,      6});
    // These are the same two traits as the slots show, reallyFit in slot 5 and cutman in slot 6.
    opponentTraits(s, {Trait::reallyFit, Trait::cutman});
    // Equal to the two traits listed above.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 7,      {0, 0},   0,      "40a.png",             "hea_attack.png");
    // Slots 1 and 2 need 7 + 6 = 13, one more than the opponent's Stamina of 12, so the strongest
    // blow fits with neither of the slots that need 6. A single extra point of Stamina would allow
    // it.
    opponentSlot(s, 2, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "40b.png",             "hea_attack.png");
    // The same health amount as slot 2 but without a need, so it can go with whatever else the
    // opponent picks. All three health amounts together make 8 + 2 + 2 = 12 of the player's 18.
    opponentSlot(s, 3, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "40c.png",             "hea_attack.png");
    // Together with slot 2 this needs 6 + 6 = 12, exactly the opponent's Stamina. The 3 it takes
    // leaves the player 9 of 12, enough for attack row 2 at 7 but no longer for row 1 at 10.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 6,      {0, 0},   0,      "40d.png",             "sta_attack.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

}  // namespace boxing
