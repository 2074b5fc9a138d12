// Local championship, rematches: bouts 11 to 20 against the opponents of bouts 1 to 10.
// Each definition is complete in itself and writes every value it sets explicitly,
// hidden rows and slots included: the match creates the images of all six rows and
// slots, and looks at the kind and stamina needs of hidden slots too.

#include "match/roster/BoutDefinitions.h"
#include "match/roster/BoutWriting.h"

namespace boxing {

using namespace bout;

// Bout 11: rematch of bout 1 against opponent 01 (counterpunch).
void applyBout11(FighterSetup& s)
{
    // The art carries the opponent number, 01, while the slot icons further down carry the bout
    // number, 11a to 11d. In these definitions the two differ by ten, so a definition copied for
    // another bout needs both sets of names changed, each by its own count.
    opponentArt(s, "fighter01.png", "fighter01");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    // Row 1 asks for 10 stamina, the whole Stamina of playerRecord. This row asks for 7 and leaves
    // 3, which is less than the 5 of row 3 and the 4 of defend row 1. From a full 10, the one pair
    // of priced rows that fits is attack row 3 with defend row 1, 5 + 4 = 9.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // Stamina 0 together with infinite makes this the fallback attack: neither an empty stamina
    // bar nor a used-up limit rules it out. Give it a price or a limit and a player who has spent
    // rows 1 to 3 could be left without an attack.
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    // Rows 5 and 6 lie above the Attacks count of 4 in playerRecord, which is why they hold filler
    // art and zero damage. The count and the rows are set by separate calls, so raising Attacks to
    // 5 also means giving this row a real label, icon, damage, price and limit.
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // Defends is 1, so this row and row 3 are hidden although they carry real art, and their zeros
    // are placeholders rather than a free defence. To open row 2, raise the count and fill in the
    // numbers together, as bout 16 does with Defends 2, reduction 3 and stamina 10.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {0, 0},   0,       oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    // The special rows ask for no stamina, so they never compete with attacks or defends for the
    // 10 points; oncePerMatch is the restriction written here. They also share one star icon,
    // which leaves the label image to tell rows 1 to 4 apart.
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    // The arguments after s stand for rows 1 to 6 by position. The last two are noSpecial because
    // rows 5 and 6 hold nothing but the filler label. The kind is passed here and not in
    // specialRow, so a new special needs an entry in both places.
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     10,      5});
    // The trait is named here, while slot 5 below gives it a picture: that slot has the kind
    // enemyspecial and the label counter.png but does not say which trait it stands for. Change
    // the trait and the label has to follow by hand.
    opponentTraits(s, {Trait::counterpunch});
    // This value is assigned directly, without a helper. In bouts 11 to 20 it is 1 where
    // opponentTraits names a trait and 0 where the list is empty, so the two lines should be
    // edited as a pair.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 7,      {0, 0},   0,      "11a.png",             "hea_attack.png");
    // Slots 1 and 2 need 7 + 6 = 13 stamina, more than the 10 in opponentRecord, so a full bar
    // does not cover both. That matters for balance: their damage together would be 10 + 8 = 18
    // against the player's Health of 15, while slots 1 and 3 come to 13.
    opponentSlot(s, 2, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "11b.png",             "hea_attack.png");
    // A need of 0 keeps this attack within reach when the opponent has no stamina left, the same
    // part that attack row 4 plays for the player.
    opponentSlot(s, 3, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "11c.png",             "hea_attack.png");
    // A defend slot fills the reduction and defend needs columns and leaves attack needs at 0. Its
    // need of 10 takes the full Stamina. The reduction of 5 covers the 3, 2 and 1 of the player's
    // attack rows 2 to 4, and leaves 0 to 2 of row 1's 5 to 7.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   10,     "11d.png",             "def.png");
    // Slot 5 is the last visible one, since Actions is 5. Moving the special to a higher slot
    // without raising Actions would hide the trait's picture from the player.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "counter.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 12: rematch of bout 2 against opponent 02 (no trait).
void applyBout12(FighterSetup& s)
{
    // The player's side repeats bout 11 value for value, and so do bouts 13 to 15. Nothing is
    // shared between the definitions, so a change to the player's rows in one bout has to be made
    // again in each of the others that should have it.
    opponentArt(s, "fighter02.png", "fighter02");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    // The limits of the two filler rows differ, oncePerRound here and infinite in row 6. With
    // Attacks at 4 both are hidden; choose the limit afresh if one of them is ever opened.
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {0, 0},   0,       oncePerRound);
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {15,     10,      4});
    // The empty list records that this opponent has no trait. In keeping with that, the two
    // enemyspecial slots of this bout are 5 and 6, both above the Actions count of 4.
    opponentTraits(s, {});
    // The zero is written out because this is a plain assignment to a setup passed in by
    // reference: if s had already been filled for a bout with a trait, leaving the line out would
    // keep that bout's 1.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {3, 10},  {0, 0},   {0, 0}, 3,      {0, 0},   0,      "12a.png",             "hea_attack.png");
    // Slots 1 and 2 have a spread, 3 to 10 and 1 to 6, where bout 11 used equal pairs such as {8,
    // 8}. The lower number stands first in each pair. With a need of 0, this slot is also the
    // attack that remains when stamina has run out.
    opponentSlot(s, 2, enemyattack,   {1, 6},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "12b.png",             "hea_attack.png");
    // An attack on stamina keeps the kind enemyattack; the filled stamina pair, the zero health
    // pair and the label sta_attack.png set it apart. Taking 7 from the player's 10 leaves 3,
    // below the cheapest priced row at 4, while taking 3 leaves 7, still enough for attack row 2.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {3, 7},   {0, 0}, 2,      {0, 0},   0,      "12c.png",             "sta_attack.png");
    // The need of 10 equals the opponent's full Stamina, so this defend does not fit beside slot
    // 1, which needs 3, or slot 3, which needs 2, out of one full bar. Even its lowest reduction,
    // 3, matches the damage of the player's attack row 2.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 5},   10,     "12d.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    // Filler slots use the kind enemyspecial with zero numbers throughout these definitions. Since
    // the kind of hidden slots is looked at too, giving one the kind enemyattack or enemydefend
    // would present it to the match as a move that costs nothing.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 13: rematch of bout 3 against opponent 03 (no trait).
void applyBout13(FighterSetup& s)
{
    // The icon prefix below is 13 while the fighter is 03. Actions is 4 and all four visible slots
    // are attacks, so the reduction and defend needs columns stay at zero for this opponent.
    opponentArt(s, "fighter03.png", "fighter03");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    // The top damages of the player's rows 1 to 3 add up to 7 + 3 + 2 = 12 for 22 stamina, against
    // an opponent with Health 19. One use of each therefore leaves at least 7 to be found from the
    // free row 4 or from later rounds.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // The row stays closed with Defends at 1. That leaves the player a reduction of 2 from defend
    // row 1, which brings the opponent's heaviest hit here from 10 to 8.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {0, 0},   0,       oncePerRound);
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {19,     16,      4});
    // The opponent's Stamina of 16 is exactly what slot 1 needs. Lower the Stamina in
    // opponentRecord by even one point and that attack is out of reach from a full bar, so the two
    // numbers have to be tuned together.
    opponentTraits(s, {});
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 16,     {0, 0},   0,      "13a.png",             "hea_attack.png");
    // Slots 2 and 3 have the same numbers and differ in their icons. Together they need 12 of the
    // 16 stamina for 8 damage, against 10 damage for all 16 in slot 1, so the opponent trades some
    // damage for 4 points left over.
    opponentSlot(s, 2, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "13b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "13c.png",             "hea_attack.png");
    // One damage for no stamina, the same terms as the player's attack row 4. After slots 2 and 3
    // have used 12 of 16, the remaining 4 points do not cover another priced slot, and this is
    // what is left.
    opponentSlot(s, 4, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "13d.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 14: rematch of bout 4 against opponent 04 (no trait).
void applyBout14(FighterSetup& s)
{
    // The player's rows are those of bout 11 again. What sets this bout apart is the opponent: one
    // weak attack, three defends and a large Health value.
    opponentArt(s, "fighter04.png", "fighter04");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // This free attack deals 1, which the smallest reduction of this opponent, 2, covers
    // completely. The same holds for the 2 damage of row 3, so rows 1 and 2 are the ones that can
    // get past a single cheap defend.
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {0, 0},   0,       oncePerRound);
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {25,     10,      4});
    // The Health of 25 is the highest of the opponents in bouts 11 to 20. With a single attack of
    // 2 against the player's 15, it takes eight hits without reduction to reach 16, so this
    // pairing is tuned for length, not for heavy blows.
    opponentTraits(s, {});
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "14a.png",             "hea_attack.png");
    // The defends need 6, 5 and 2 stamina. Out of 10, slots 2 and 4 fit together at 8 and slots 3
    // and 4 at 7, while slots 2 and 3 come to 11. Lowering one of those two needs by a single
    // point would let the pair fit.
    opponentSlot(s, 2, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   6,      "14b.png",             "def.png");
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {2, 2},   5,      "14c.png",             "def.png");
    // Added to slot 2, this makes a total reduction of 5 + 2 = 7, equal to the top of the player's
    // strongest attack, 5 to 7. That pair is therefore the highest defence a full bar can pay for.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {2, 2},   2,      "14d.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "dummyenemylabel.png");
    // The two hidden slots combine specialstar.png with the filler label, where the other bouts
    // use dummyenemyicon.png. Their images are created although they are not shown, so the file
    // names have to exist like those of visible slots.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "dummyenemylabel.png");
}

// Bout 15: rematch of bout 5 against opponent 05 (no trait).
void applyBout15(FighterSetup& s)
{
    // The bout has the shortest Health on the opponent's side and the highest single damage value
    // among its attacks, so small changes to either record shift the outcome more here than in
    // bout 14.
    opponentArt(s, "fighter05.png", "fighter05");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    // At best, one use each of rows 1 to 3 deals 7 + 3 + 2 = 12, exactly this opponent's Health.
    // They ask for 10 + 7 + 5 = 22 stamina, more than twice the player's 10, so one full bar does
    // not pay for all three.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {0, 0},   0,       oncePerRound);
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {12,     10,      4});
    // No trait and a turn count of 0 belong together here too. The four visible slots are three
    // attacks and one defend, and the special kind appears in hidden slots 5 and 6.
    opponentTraits(s, {});
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {15, 15}, {0, 0},   {0, 0}, 1,      {0, 0},   0,      "15a.png",             "hea_attack.png");
    // Taking 2 from a full 10 leaves the player 8, which puts attack row 1 out of reach because it
    // needs all 10, while row 2 at 7 still fits. The slot itself needs nothing, so the opponent
    // can pay for it at any stamina level.
    opponentSlot(s, 2, enemyattack,   {0, 0},   {2, 2},   {0, 0}, 0,      {0, 0},   0,      "15b.png",             "sta_attack.png");
    // This attack needs the full 10, so it does not fit beside slot 1 even though that one needs a
    // single point. Slot 1's damage of 15 equals the player's Health in playerRecord; raising that
    // Health also decides whether one unreduced hit is enough.
    opponentSlot(s, 3, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 10,     {0, 0},   0,      "15c.png",             "hea_attack.png");
    // The need of 3 fits beside slot 1, 1 + 3 = 4 of 10, but not beside slot 3. Its reduction of 3
    // covers the player's attack row 2 in full.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   3,      "15d.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 16: rematch of bout 6 against opponent 06 (reallyFit).
void applyBout16(FighterSetup& s)
{
    // From this bout to bout 20 the player's Defends is 2 instead of 1, and defend row 2 has
    // working numbers. The rest of the player's side is the same as in bouts 11 to 15.
    opponentArt(s, "fighter06.png", "fighter06");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // This row is visible because Defends is 2. It reduces 3 for the whole 10 stamina, where row 1
    // reduces 2 for 4. Out of a full bar it leaves nothing for a priced attack or for row 1, so
    // the free attack row 4 is the one that goes with it.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // With Defends at 2, this is the first hidden defend row. It has real art but zero reduction,
    // so opening it by the count alone would show a defence that does nothing.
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {18,     15,      5});
    // The trait reallyFit is matched by the label reallyfit.png in slot 5. Because Actions is 5,
    // that slot is visible and the player can see the trait.
    opponentTraits(s, {Trait::reallyFit});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "16a.png",             "hea_attack.png");
    // The need of 15 is the opponent's full Stamina. The one attack, slot 1 with 8 damage, needs
    // nothing and so can be paid for beside any of the defends; two unreduced hits make 16, one
    // more than the player's Health.
    opponentSlot(s, 2, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   15,     "16b.png",             "def.png");
    // The three defends need 15, 14 and 14, and the cheapest pair comes to 28, so a full bar of 15
    // pays for one of them. Raising the opponent's Stamina has no effect on that until it reaches
    // 28.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {4, 4},   14,     "16c.png",             "def.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   14,     "16d.png",             "def.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 17: rematch of bout 7 against opponent 07 (fastHands).
void applyBout17(FighterSetup& s)
{
    // The fighter art is 07 and the slot icons are 17a to 17d. The player's side is that of bout
    // 16, with two open defend rows.
    opponentArt(s, "fighter07.png", "fighter07");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // Reducing 3 costs all 10 stamina. Against slot 1 of this opponent it turns 8 damage into 5,
    // and against slot 3 it covers the 2 damage completely, which row 1 already does for 4.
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     16,      5});
    // The trait has its picture in slot 5, labelled fasthands.png, and a turn count of 1 below.
    // Those three places do not refer to one another in code, so they have to be kept in step by
    // hand.
    opponentTraits(s, {Trait::fastHands});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 10,     {0, 0},   0,      "17a.png",             "hea_attack.png");
    // This is the strongest stamina attack in bouts 11 to 20. Taking 8 from a full 10 leaves the
    // player 2, below the 4 of the cheapest priced row, so the free attack row 4 is the main thing
    // left to use.
    opponentSlot(s, 2, enemyattack,   {0, 0},   {8, 8},   {0, 0}, 8,      {0, 0},   0,      "17b.png",             "sta_attack.png");
    opponentSlot(s, 3, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "17c.png",             "hea_attack.png");
    // With 16 stamina, slot 1 at 10 fits neither with slot 2, 18 in all, nor with this defend, 17
    // in all. Slot 2 and this defend do fit, 8 + 7 = 15. One more point of Stamina in
    // opponentRecord would already admit the second pair.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {2, 2},   7,      "17d.png",             "def.png");
    // Like the other visible special slots, this one has zero in both needs columns, so stamina
    // does not stand in its way.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "fasthands.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 18: rematch of bout 8 against opponent 08 (ironChin).
void applyBout18(FighterSetup& s)
{
    // Actions is 4 in this bout although the opponent has a trait, so the special takes slot 4 and
    // two filler slots follow, where bouts 16 and 17 have five visible slots.
    opponentArt(s, "fighter08.png", "fighter08");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    // Two damage for half of the player's bar. This opponent has no defend slot, so no reduction
    // from its visible moves stands against the player's damage values.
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {13,     18,      4});
    // The label for this trait, ironchin.png, sits in slot 4 and not in slot 5. The slot number
    // follows from Actions being 4: the special is the last visible slot.
    opponentTraits(s, {Trait::ironChin});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 8,      {0, 0},   0,      "18a.png",             "hea_attack.png");
    // Both priced attacks fit in one full bar, 8 + 7 = 15 of 18, for 10 damage. Slot 3 can be
    // added for nothing and brings the sum to 11, still 4 short of the player's Health of 15.
    opponentSlot(s, 2, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 7,      {0, 0},   0,      "18b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "18c.png",             "hea_attack.png");
    // If Actions were lowered to 3, this slot would be hidden while the trait and the turn count
    // stayed set, and the player would face a trait with no picture for it.
    opponentSlot(s, 4, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironchin.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 19: rematch of bout 9 against opponent 09 (outOfShape).
void applyBout19(FighterSetup& s)
{
    // The opponent has six visible slots, so no filler is needed on that side. The player's rows
    // still include filler, because their counts in playerRecord are separate from the opponent's
    // Actions.
    opponentArt(s, "fighter09.png", "fighter09");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // The reduction of 3 brings the 10 damage of slots 2 and 3 down to 7, and the top of slot 1
    // from 15 to 12. The price is the full bar, which slot 5 puts out of reach as soon as it takes
    // any stamina.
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {15,     20,      6});
    // The trait's picture is in slot 6, labelled outofshape.png. It can stand that high because
    // Actions is 6 in this bout.
    opponentTraits(s, {Trait::outOfShape});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 15}, {0, 0},   {0, 0}, 8,      {0, 0},   0,      "19a.png",             "hea_attack.png");
    // The needs of slots 1 to 3 add up to 8 + 3 + 3 = 14, inside the Stamina of 20, so a full bar
    // covers all of them. Two of these hits without reduction come to at least 20 damage, past the
    // player's Health of 15.
    opponentSlot(s, 2, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 3,      {0, 0},   0,      "19b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 3,      {0, 0},   0,      "19c.png",             "hea_attack.png");
    // Six damage at no stamina is a strong fallback: three unreduced hits make 18. Running the
    // opponent out of stamina therefore does less for the player here than in bouts where the free
    // attack deals 1.
    opponentSlot(s, 4, enemyattack,   {6, 6},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "19d.png",             "hea_attack.png");
    // Taking 5 from the player's 10 leaves exactly the price of attack row 3, or enough for defend
    // row 1 at 4, but not both. The slot needs no stamina from the opponent.
    opponentSlot(s, 5, enemyattack,   {0, 0},   {5, 5},   {0, 0}, 0,      {0, 0},   0,      "19e.png",             "sta_attack.png");
    // Slot 6 is visible here, since Actions is 6, and there are no hidden slots in this
    // definition. Lowering Actions would hide the special first.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "outofshape.png");
}

// Bout 20: rematch of bout 10 against opponent 10 (cutman).
void applyBout20(FighterSetup& s)
{
    // The closing definition again pairs art by opponent number, 10, with slot icons by bout
    // number, 20a to 20e. As in bout 19, six Actions make all the opponent's slots visible.
    opponentArt(s, "fighter10.png", "fighter10");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       1});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    // Three damage is less than half of the reduction of 7 in the opponent's slot 5. Even rows 2
    // and 3 together, 3 + 2 = 5, stay under it, though their 12 stamina is already beyond one full
    // bar.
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
    specialKindsOfRows(s, cutman, secondWind, extraAction, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {15,     10,      6});
    // Trait::cutman is the opponent's trait and is written with its scope. The bare cutman passed
    // to specialKindsOfRows above names the kind of the player's row 1; the two are set by
    // separate calls, so removing one leaves the other in place.
    opponentTraits(s, {Trait::cutman});
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 2,      {0, 0},   0,      "20a.png",             "hea_attack.png");
    // All three health attacks deal 3, and they need 2, 2 and 0 stamina. Together they make 9
    // damage for 4 of the opponent's 10 points, so the danger here lies in several small hits, not
    // in one large one.
    opponentSlot(s, 2, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 2,      {0, 0},   0,      "20b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "20c.png",             "hea_attack.png");
    // The four attacks together need 2 + 2 + 0 + 3 = 7 stamina, which fits in 10. This one takes 3
    // from the player's stamina; from a full bar that leaves 7, just enough for attack row 2 but
    // no longer for row 1.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 3,      {0, 0},   0,      "20d.png",             "sta_attack.png");
    // The reduction of 7 equals the top of the player's strongest attack, so it covers any single
    // attack row. It needs 6 and leaves 4: enough for slots 1 and 2 together, or for slot 4 by
    // itself, with slot 3 free in either case.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {7, 7},   6,      "20e.png",             "def.png");
    // The label cutman.png shows the trait set above. This is the sixth and last slot, so another
    // move for this opponent would have to replace one of the existing ones.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

}  // namespace boxing
