// Local championship, first meetings: bouts 1 to 10, arts 01 to 10.
// Each definition is complete in itself and writes every value it sets explicitly,
// hidden rows and slots included: the match creates the images of all six rows and
// slots, and looks at the kind and stamina needs of hidden slots too.

#include "match/roster/BoutDefinitions.h"
#include "match/roster/BoutWriting.h"

namespace boxing {

using namespace bout;

// Bout 1: first meeting with opponent 01 (no trait).
void applyBout01(FighterSetup& s)
{
    // The opponent's sheet and atlas are stored in playerStats, not in enemyStats. Both fields
    // default to empty strings, so a definition that left this call out would name no sheet at
    // all. The two names have to carry the same art number, because the atlas is what cuts that
    // particular image into frames.
    opponentArt(s, "fighter01.png", "fighter01");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       3,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    // The haymaker's look that shows a fixed 5.
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Stamina is a threshold and not a price. The player starts at 10, exactly what row 1 needs,
    // so a single lost point closes row 1, while this row stays open down to 10 - 3 = 7. Using
    // either row lowers nothing; the limit word is what stops repeats.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    // The fallback attack: a need of 0 is met at any stamina and infinite sets no cap, so an
    // attack is left when rows 1 and 2 are used up or out of reach. The label number 4 belongs to
    // this 1-damage move and the icon number follows the row, which is why they differ here; bouts
    // 6 to 10 put the move in row 4 with the same label and atkIcon4.png.
    attackRow(s, 3, "atkLabel4.png",               "atkIcon3.png",                {1, 1},   0,       infinite);
    // Attacks is 3, so rows 4 to 6 stay hidden, and what they write equals the FighterSetup
    // defaults, limit words included. Showing one of them takes more than a higher Attacks: with a
    // range of {0, 0} the row would roll 0 every time.
    attackRow(s, 4, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerMatch);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // Rows 2 and 3 have pictures of their own but are hidden while Defends is 1. Their reduction
    // is 0, so raising Defends alone would offer moves that add nothing to the chosen opponent
    // slot.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {0, 0},   0,       oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    // The special labels are only pictures. This definition makes no call to specialKindsOfRows,
    // so entries 7 to 12 of playerSpecialNumberOfUses keep std::nullopt and specialKind(row)
    // returns an unset optional. That fits Specials = 0; a row shown by raising Specials would
    // have a picture but no kind until that call is added.
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    // Not a plain copy of the defaults: the label is the default placeholder, but the default icon
    // is dummyplayerspecialicon.png and this call replaces it with specialstar.png. Dropping the
    // call would change the record, and with it the set of images the match creates.
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {9,      10,      2});

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {3, 5},   {0, 0},   {0, 0}, 3,      {0, 0},   0,      "02a.png",             "hea_attack.png");
    // A health attack, and labelled so.
    opponentSlot(s, 2, enemyattack,   {1, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02b.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02c.png",             "sta_attack.png");
    // Slots 3 and 4 use the same icons and labels that bout 2 puts on shown slots. Here Actions is
    // 2, so neither is considered in the opponent's turn. Sharing names adds no file, since the
    // roster's image list holds each name once.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02d.png",             "def.png");
    // Each range is split over two entries, the low end at the slot number and the high end six
    // further on. Slot 5 therefore fills entries 5 and 11 and slot 6 fills entries 6 and 12, the
    // last of the table, so no slot overwrites another.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 2: first meeting with opponent 02 (no trait).
void applyBout02(FighterSetup& s)
{
    // A bout without a trait writes no trait flag and no specialTurnsActive, so it relies on
    // receiving freshly built defaults. Applied over a setup left from bout 6, this definition
    // would keep reallyFit true and specialTurnsActive at 1, and slot 4 would then count as a
    // trait slot.
    opponentArt(s, "fighter02.png", "fighter02");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       3,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    // With equal ends the roll has one outcome, so this row deals 3 every time. Row 1 differs from
    // bout 1 here: {5, 7} gives 5, 6 or 7 with equal chance, both ends included, where {5, 5} gave
    // a fixed 5.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel4.png",               "atkIcon3.png",                {1, 1},   0,       infinite);
    attackRow(s, 4, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerMatch);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // The two ends of a defend range are kept equal because the match reads only the low one.
    // Writing {2, 4} in a defend row would not produce a roll; it would still reduce by 2.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {0, 0},   0,       oncePerRound);
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {9,      10,      4});

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {3, 5},   {0, 0},   {0, 0}, 3,      {0, 0},   0,      "02a.png",             "hea_attack.png");
    // A health attack, and labelled so.
    opponentSlot(s, 2, enemyattack,   {1, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02b.png",             "hea_attack.png");
    // A stamina attack: the health range stays {0, 0} and the 3 goes into the stamina range. One
    // unreduced hit takes the player from 10 to 7, which closes attack row 1 (needs 10) and keeps
    // row 2 (needs 7). A second leaves 4, still enough for defend row 1 but not for attack row 2.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 2,      {0, 0},   0,      "02c.png",             "sta_attack.png");
    // A defend slot puts its threshold in the second need column and leaves the attack need at 0.
    // Both are plain ints, so swapping them compiles and would leave the defend with no threshold.
    // At 10 this need equals the opponent's start stamina, so one lost point closes the slot.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   10,     "02d.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 3: first meeting with opponent 03 (no trait).
void applyBout03(FighterSetup& s)
{
    opponentArt(s, "fighter03.png", "fighter03");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       3,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel4.png",               "atkIcon3.png",                {1, 1},   0,       infinite);
    attackRow(s, 4, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerMatch);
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    // specialRow writes only entries 1 to 6 of playerSpecialNumberOfUses, the limit words; the
    // kinds live in entries 7 to 12 and have their own writer. The two can therefore be called in
    // either order without undoing each other.
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {13,     8,       4});

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 8,      {0, 0},   0,      "03a.png",             "hea_attack.png");
    // Slots 1 to 3 all need 8, which is this opponent's whole start stamina: at 8 all three are
    // usable, at 7 none is. Lowering the stamina in opponentRecord without lowering these needs
    // would shut them from the first turn on.
    opponentSlot(s, 2, enemyattack,   {6, 6},   {0, 0},   {0, 0}, 8,      {0, 0},   0,      "03b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 8,      {0, 0},   0,      "03c.png",             "hea_attack.png");
    // The need of 0 keeps one attack open when the other three close together. At full stamina the
    // four slots add up to 10 + 6 + 5 + 1 = 22 against the player's 15 health; below 8 stamina
    // only this 1 is left.
    opponentSlot(s, 4, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "03d.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 4: first meeting with opponent 04 (no trait).
void applyBout04(FighterSetup& s)
{
    opponentArt(s, "fighter04.png", "fighter04");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       3,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    // The player has 4 actions a turn, and rows 1 and 2 can take at most one each, so the rest
    // falls to this row or to defend row 1. An opening turn of attacks alone reaches at most 7 + 3
    // + 1 + 1 = 12, which is short of this opponent's 14 health even before its defends count.
    attackRow(s, 3, "atkLabel4.png",               "atkIcon3.png",                {1, 1},   0,       infinite);
    attackRow(s, 4, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerMatch);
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {14,     15,      5});

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {3, 5},   {0, 0},   {0, 0}, 3,      {0, 0},   0,      "04a.png",             "hea_attack.png");
    opponentSlot(s, 2, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "04b.png",             "hea_attack.png");
    // The three defends sit just under the start stamina of 15 and close in two steps. At 15 or 14
    // all are usable, with reductions of 5 + 3 + 3 = 11. At 13 this one drops out and 6 remain,
    // and at 12 slots 4 and 5 close as well. The attacks need only 3 and 0, so they outlast every
    // defend.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   14,     "04c.png",             "def.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   13,     "04d.png",             "def.png");
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   13,     "04e.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 5: first meeting with opponent 05 (no trait).
void applyBout05(FighterSetup& s)
{
    opponentArt(s, "fighter05.png", "fighter05");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       3,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel4.png",               "atkIcon3.png",                {1, 1},   0,       infinite);
    attackRow(s, 4, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerMatch);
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {13,     15,      3});

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {15, 15}, {0, 0},   {0, 0}, 1,      {0, 0},   0,      "05a.png",             "hea_attack.png");
    // Slot 1 deals a fixed 15, the player's entire start health, so one unreduced hit is a
    // knock-out. It needs just 1 stamina, which means only wearing the opponent down to 0 closes
    // it. What then remains is this slot, with a need of 0 and 1 damage.
    opponentSlot(s, 2, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "05b.png",             "hea_attack.png");
    // The last shown slot, as Actions is 3. Its need of 3 against a start value of 15 lets the
    // opponent lose 12 points and still defend, whereas the defends of bout 4 close after a loss
    // of 2 or 3.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   3,      "05c.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "def.png");
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 6: first meeting with opponent 06 (reallyFit).
void applyBout06(FighterSetup& s)
{
    opponentArt(s, "fighter06.png", "fighter06");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    // From this bout on the player has four attacks. The new 2-damage move takes row 3 and the
    // unlimited one moves down to row 4. With a need of 5 it fills the gap below row 2: at stamina
    // 6 it is the strongest attack still open, where bouts 1 to 5 leave only the 1-damage move.
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // The limit word must be written here, because the default for row 4 is oncePerMatch. Leaving
    // it at the default would make the fallback attack usable a single time, and the player could
    // run out of attacks.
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {15,     15,      5});
    // opponentRecord touches only health, stamina and actions, so the trait needs its own line,
    // and the order of the two does not matter. The other seven flags keep their default of false.
    // The effect here is that stamina returns to 15 at every round banner, reopening any slot that
    // had closed.
    s.enemyStats.reallyFit = true;
    // Counts trait slots back from the last shown one: with Actions at 5, slots 1 to 4 act and
    // slot 5 only displays. Actions, this count and the place of the enemyspecial slot have to
    // change together. Raising Actions to 6 alone would make slot 6 the trait slot instead of slot
    // 5.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 13,     {0, 0},   0,      "06a.png",             "hea_attack.png");
    // Slots 1, 2 and 4 share a need of 13, so the opponent can lose 2 of its 15 points and keep
    // them all. The third lost point closes both heavy attacks and the defend at once, leaving
    // slot 3 with its fixed 2 until the next banner restores the stamina.
    opponentSlot(s, 2, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 13,     {0, 0},   0,      "06b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "06c.png",             "hea_attack.png");
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   13,     "06d.png",             "def.png");
    // A display slot, so its ranges and needs are all 0. The icon matches traitSlotIcon and the
    // label is the one traitTable gives for reallyFit. The flag set above brings the effect and
    // this picture only tells the player about it; the writers do not link the two, so a change of
    // trait means editing both.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 7: first meeting with opponent 07 (fastHands).
void applyBout07(FighterSetup& s)
{
    opponentArt(s, "fighter07.png", "fighter07");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     8,       5});
    // The slot ranges below hold the plain values; the match does the doubling in the opponent's
    // first turn. Slot 3 then deals 8 instead of 4 and slot 4 deals 6 instead of 3, together 14 of
    // the player's 15 health.
    s.enemyStats.fastHands = true;
    // The four slots before the trait slot are all attacks, so this opponent has no reduction of
    // its own and the player's rolls meet no defend.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 8,      {0, 0},   0,      "07a.png",             "sta_attack.png");
    // Doubled in the first turn, slot 1 takes 6 stamina and this one 4, which together empty the
    // player's 10 and leave only the attack with a need of 0. In later turns the same pair takes 3
    // + 2 = 5, and from a full 10 the remaining 5 just reaches attack row 3.
    opponentSlot(s, 2, enemyattack,   {0, 0},   {2, 2},   {0, 0}, 2,      {0, 0},   0,      "07b.png",             "sta_attack.png");
    opponentSlot(s, 3, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 2,      {0, 0},   0,      "07c.png",             "hea_attack.png");
    opponentSlot(s, 4, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "07d.png",             "hea_attack.png");
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "fasthands.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemylabel.png", "dummyenemyicon.png");
}

// Bout 8: first meeting with opponent 08 (ironChin).
void applyBout08(FighterSetup& s)
{
    opponentArt(s, "fighter08.png", "fighter08");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {12,     18,      4});
    // Head damage is halved with halves rounded up, so the rolls 5, 6 and 7 become 3, 3 and 4. A 3
    // becomes 2, a 2 becomes 1, and a 1 stays 1 because 0.5 rounds up. The weakest attack
    // therefore loses nothing to this trait.
    s.enemyStats.ironChin = true;
    // With Actions at 4 the trait slot is slot 4 and only slots 1 to 3 act. The count covers shown
    // slots only: slot 5 is also written with the enemyspecial kind, but it lies above Actions and
    // does not raise the number.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 10,     {0, 0},   0,      "08a.png",             "hea_attack.png");
    // The needs of 10, 8 and 0 close this opponent's attacks one at a time. From a start of 18 it
    // can lose 8 points with everything open. At 9 slot 1 is gone, at 7 this slot goes too, and
    // slot 3 with its 1 damage remains.
    opponentSlot(s, 2, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 8,      {0, 0},   0,      "08b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "08c.png",             "hea_attack.png");
    opponentSlot(s, 4, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironchin.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "dummyenemylabel.png");
    opponentSlot(s, 6, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 9: first meeting with opponent 09 (outOfShape).
void applyBout09(FighterSetup& s)
{
    opponentArt(s, "fighter09.png", "fighter09");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {14,     14,      6});
    // This trait works in the player's favour: body damage is doubled, so a roll of 3 counts as 6
    // and a roll of 7 as 14. The player's own ranges above stay as they are, because the match
    // applies the factor and not the definition.
    s.enemyStats.outOfShape = true;
    // All six slots are shown in this bout, so there is no hidden one to fill in: slots 1 to 5 act
    // and slot 6 is the display.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 12}, {0, 0},   {0, 0}, 8,      {0, 0},   0,      "09a.png",             "hea_attack.png");
    // Slot 1 is the only one here that varies, with 10 stored in entry 1 and 12 in entry 7 of the
    // health table. Together with this 7 and slot 3's 5 the health attacks add up to 22 to 24,
    // well above the player's 15.
    opponentSlot(s, 2, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 4,      {0, 0},   0,      "09b.png",             "hea_attack.png");
    opponentSlot(s, 3, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "09c.png",             "hea_attack.png");
    // An unreduced hit of 10 removes the player's entire start stamina, closing attack rows 1 to 3
    // and defend row 1 and leaving only attack row 4. Slot 5 has the same effect with its 8, since
    // the 2 points left are below the lowest need above zero, which is 4.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {10, 10}, {0, 0}, 3,      {0, 0},   0,      "09d.png",             "sta_attack.png");
    opponentSlot(s, 5, enemyattack,   {0, 0},   {8, 8},   {0, 0}, 2,      {0, 0},   0,      "09e.png",             "sta_attack.png");
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "outofshape.png");
}

// Bout 10: first meeting with opponent 10 (cutman).
void applyBout10(FighterSetup& s)
{
    opponentArt(s, "fighter10.png", "fighter10");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       1,       0});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1a.png",               {5, 7},   10,      oncePerMatch);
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
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             1,       oncePerMatch);

    //                 Health  Stamina  Actions
    opponentRecord(s, {13,     15,      6});
    // This is the opponent's trait flag, separate from the player's special kind of the same name.
    // Health goes back to 13 at the round 2 banner, so damage dealt in round 1 is wiped out unless
    // it has already brought a knock-out.
    s.enemyStats.cutman = true;
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 12,     {0, 0},   0,      "10a.png",             "hea_attack.png");
    // The slots do not close in slot order. From 15, slot 1 is lost below 12, slots 3 and 5 below
    // 10, and this one only below 9. At a stamina of 9 the opponent still has this attack and slot
    // 4, but no defend.
    opponentSlot(s, 2, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 9,      {0, 0},   0,      "10b.png",             "hea_attack.png");
    // One unreduced hit takes the player from 10 to 6, which closes attack rows 1 and 2 and keeps
    // row 3 (needs 5) and defend row 1 (needs 4). A second one leaves 2 and only the unlimited
    // attack.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {4, 4},   {0, 0}, 10,     {0, 0},   0,      "10c.png",             "sta_attack.png");
    opponentSlot(s, 4, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "10d.png",             "hea_attack.png");
    // The reduction of 7 equals the highest roll of the player's strongest attack. The need of 10
    // gives the player a way past it: once the opponent has lost 6 of its 15 stamina, the slot is
    // closed.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {7, 7},   10,     "10e.png",             "def.png");
    // The label is the opponent's own cutman.png from traitTable; the player's special row uses a
    // different file, playercutman.png. Both names are in this record, so the match needs both
    // images even though the player's row is hidden.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

}  // namespace boxing
