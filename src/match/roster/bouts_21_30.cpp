// National championship, first meetings: bouts 21 to 30, arts 11 to 20.
// Each definition is complete in itself and writes every value it sets explicitly,
// hidden rows and slots included: the match creates the images of all six rows and
// slots, and looks at the kind and stamina needs of hidden slots too.

#include "match/roster/BoutDefinitions.h"
#include "match/roster/BoutWriting.h"

namespace boxing {

using namespace bout;

// Bout 21: first meeting with opponent 11 (no trait).
void applyBout21(FighterSetup& s)
{
    // Art is numbered by opponent and slot icons by bout: bout 21 takes fighter11 here but 21a.png
    // to 21e.png for its slots. Through bouts 21 to 30 the fighter number is the bout number less
    // 10, so a copied definition needs both sets of names changed.
    opponentArt(s, "fighter11.png", "fighter11");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Weigh these rows against the player's Stamina of 10. Row 1 needs all of it, and rows 2 and 3
    // need 7 + 5 = 12 together, so a full bar covers either of them but not both. The same player
    // rows are repeated in all ten definitions, so a change to the player's moves has to be made
    // ten times.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    // Need 0 with no limit keeps this attack open when stamina is gone and the limited rows are
    // used up. With a need above 0 here, a player at 0 stamina would have no attack left to pay
    // for.
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    // Attacks is 4 in playerRecord, so rows 5 and 6 lie beyond the count. They get zero damage and
    // placeholder art, and the file names still have to be loadable because hidden rows get images
    // too.
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // The stronger defence is dear: reduction 3 for the full 10 stamina, against 2 for 4 in row 1.
    // After attack row 3 has taken 5, the remaining 5 cover row 1 but not this row.
    defendRow(s, 2, "defLabel2.png",               "defIcon2.png",                {3, 3},   10,      oncePerRound);
    // Row 3 has art of its own although Defends is 2, so it lies beyond the count. With reduction
    // 0 and need 0 it would neither soften a hit nor use stamina if the count were raised to 3.
    defendRow(s, 3, "defLabel3.png",               "defIcon3.png",                {0, 0},   0,       infinite);
    // From here on the defend rows are pure placeholders: zero reduction, zero need and dummy art.
    defendRow(s, 4, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 5, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    defendRow(s, 6, "dummyplayerdefendlabel.png",  "dummyplayerdefendicon.png",   {0, 0},   0,       oncePerMatch);
    //           row label                          icon                           stamina  limit
    specialRow(s, 1, "playercutman.png",            "specialstar.png",             0,       oncePerMatch);
    // Special rows take no value pair, only art, stamina and limit. All of them need 0 stamina, so
    // the limit is the one thing in the row that holds a special back.
    specialRow(s, 2, "playeraction.png",            "specialstar.png",             0,       oncePerMatch);
    // Specials is 2 in playerRecord, yet rows 3 and 4 are filled in with real art. Raising the
    // count would therefore bring in finished rows, while rows 5 and 6 are placeholders.
    specialRow(s, 3, "playersecondwind.png",        "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 4, "playercounter.png",           "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 5, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    specialRow(s, 6, "dummyplayerspeciallabel.png", "specialstar.png",             0,       oncePerMatch);
    // Ties an effect to each special row by position: the first kind belongs to row 1, the sixth
    // to row 6. The rows themselves carry only pictures and limits, so swapping two rows means
    // swapping their kinds here as well, or the label will promise a different effect. The
    // placeholder rows 5 and 6 get noSpecial.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {12,     15,      5});
    // An opponent without traits still passes an empty list, so the absence is stated here and not
    // left to whatever s held before the call.
    opponentTraits(s, {});
    // Set directly on the stats and not through a helper, so nothing in this function derives it
    // from the trait list. In all ten definitions it equals the number of traits listed just
    // above; change the two together.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 6,      {0, 0},   0,      "21a.png",             "hea_attack.png");
    // Same damage as slot 1 for half the need, 3 against 6. One use of both adds up to 20 before
    // any reduction, more than the player's Health of 15, for 9 of the opponent's 15 stamina.
    opponentSlot(s, 2, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 3,      {0, 0},   0,      "21b.png",             "hea_attack.png");
    // An attack on stamina puts its pair in the stamina column, leaves health at zero and uses the
    // sta_attack label. The label is passed separately from the numbers, so moving the pair to the
    // other column means changing the picture too. A hit for 7 leaves a full player bar at 3, too
    // little for any attack row but row 4.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {7, 7},   {0, 0}, 2,      {0, 0},   0,      "21c.png",             "sta_attack.png");
    // Need 0, so the opponent can still pay for this slot with no stamina left.
    opponentSlot(s, 4, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "21d.png",             "hea_attack.png");
    // The five needs come to 6 + 3 + 2 + 0 + 5 = 16, one more than the opponent's Stamina of 15,
    // so a full bar does not cover one use of everything. Actions is 5, which makes this the last
    // slot in play.
    opponentSlot(s, 5, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 5,      {0, 0},   0,      "21e.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemylabel.png", "dummyenemyicon.png");
}

// Bout 22: first meeting with opponent 12 (counterpunch).
void applyBout22(FighterSetup& s)
{
    // The player's half of this definition, down to specialKindsOfRows, has the same values as in
    // bout 21. What sets the bout apart is the art and the opponent's record, traits and slots.
    opponentArt(s, "fighter12.png", "fighter12");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // Row 1's reduction of 2 is already more than slot 2's damage of 1 and half of slot 1's 4, so
    // against this opponent the extra point of row 2 costs 6 more stamina for little gain.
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
    // All six kinds are passed even though Specials is 2, so rows 3 and 4 have their effect set
    // beyond the count.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {16,     15,      6});
    // A trait shows up in three places that must agree: this list, the count on the next line and
    // an enemyspecial slot with the matching label, here slot 6 with counter.png.
    opponentTraits(s, {Trait::counterpunch});
    // One trait, so 1.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "22a.png",             "hea_attack.png");
    // The free attack of this bout. Together with slot 1 it makes 4 + 1 = 5 damage, a third of the
    // player's 15 Health, so most of this opponent's slots serve defence.
    opponentSlot(s, 2, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "22b.png",             "hea_attack.png");
    // A defend slot uses the last two number columns, reduction and defend needs, and leaves the
    // health, stamina and attack columns at zero. This one is the poorest of the three: reduction
    // 3 for 10 stamina, where the next two give 5 for 6.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   10,     "22c.png",             "def.png");
    // Reduction 5 equals the damage of the player's strongest attack, row 1, and is above that of
    // rows 2 to 4. Raising the player's damage or lowering this number changes that balance.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   6,      "22d.png",             "def.png");
    // A twin of slot 4 apart from its icon. Both together need 12 of the opponent's 15 stamina,
    // while either of them with slot 3 needs 16 and does not fit in a full bar.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   6,      "22e.png",             "def.png");
    // The trait's slot carries no numbers; its kind and label are what mark it. It counts towards
    // Actions, so the 6 in the record stands for five moves and one trait.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "counter.png");
}

// Bout 23: first meeting with opponent 13 (cutman).
void applyBout23(FighterSetup& s)
{
    // Three of this opponent's slots go for stamina and two for health, so the player's stamina
    // needs below matter more here than in the two bouts before.
    opponentArt(s, "fighter13.png", "fighter13");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // A hit from slot 3 takes a full bar from 10 to 5, which no longer covers this row's 7 but
    // still covers row 3's 5.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // Row 2 can be paid for only from a full bar, so even slot 2's stamina hit of 2 puts it out of
    // reach until stamina is regained.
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
    opponentRecord(s, {15,     20,      6});
    // Trait::cutman is the opponent's trait. The bare cutman passed to specialKindsOfRows above is
    // the kind of the player's first special. The names match but belong to different sides, so
    // keep the qualifier.
    opponentTraits(s, {Trait::cutman});
    // Counts the opponent's single trait; the player's cutman special is not part of it.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 6,      {0, 0},   0,      "23a.png",             "sta_attack.png");
    // One use each of slots 1 to 3 takes 3 + 2 + 5 = 10 stamina, the player's whole bar. The
    // opponent would need 6 + 5 + 18 = 29 for that, well above its own 20.
    opponentSlot(s, 2, enemyattack,   {0, 0},   {2, 2},   {0, 0}, 5,      {0, 0},   0,      "23b.png",             "sta_attack.png");
    // The highest need in these ten bouts. It fits only because Stamina is 20 here: 2 are left
    // from a full bar, enough for slot 4 or 5 but not for slots 1 or 2. Lowering the opponent's
    // Stamina below 18 would put this slot out of reach.
    opponentSlot(s, 3, enemyattack,   {0, 0},   {5, 5},   {0, 0}, 18,     {0, 0},   0,      "23c.png",             "sta_attack.png");
    // The strongest hit on health in this bout is also nearly free: 7 damage for 1 stamina. It
    // stays within reach even straight after slot 3.
    opponentSlot(s, 4, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 1,      {0, 0},   0,      "23d.png",             "hea_attack.png");
    // The free slot, for when even slot 4's need of 1 cannot be met.
    opponentSlot(s, 5, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "23e.png",             "hea_attack.png");
    // The opponent's trait label is cutman.png; the player's row uses playercutman.png. The two
    // pictures are not shared.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

// Bout 24: first meeting with opponent 14 (no trait).
void applyBout24(FighterSetup& s)
{
    // The fighter number changes to 14, while the icons of slots 1 to 3 take 24. Only those three
    // slots have numbered moves, so the letters stop at c.
    opponentArt(s, "fighter14.png", "fighter14");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // One use of each attack row gives 5 + 3 + 2 + 1 = 11 damage, 4 short of this opponent's
    // Health of 15, and needs 10 + 7 + 5 = 22 stamina, more than two full bars.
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
    opponentRecord(s, {15,     20,      3});
    // No trait here means no specialstar slot further down either; slots 4 to 6 are plain fillers.
    opponentTraits(s, {});
    // Zero to match the empty list, not left out.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {12, 12}, {0, 0},   {0, 0}, 6,      {0, 0},   0,      "24a.png",             "hea_attack.png");
    // The same need as slot 1 for a sixth of its damage, 2 against 12. The three attacks together
    // make 12 + 2 + 1 = 15, exactly the player's Health before any reduction, for 12 of the
    // opponent's 20 stamina. One point more on any of them, or one less on the player, shifts that
    // balance.
    opponentSlot(s, 2, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 6,      {0, 0},   0,      "24b.png",             "hea_attack.png");
    // The free attack and the last slot in play, as Actions is 3.
    opponentSlot(s, 3, enemyattack,   {1, 1},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "24c.png",             "hea_attack.png");
    // hidden slots, above Actions
    opponentSlot(s, 4, noKind,        {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "02e4ic.png",          "02e4la.png");
    // Hidden slots in this bout use noKind, where bouts 21 and 27 give theirs the kind
    // enemyspecial. The kind is read for hidden slots as well, so treat it as a real value and do
    // not swap one for the other as if it were filler. Zero needs go with it for the same reason.
    opponentSlot(s, 5, noKind,        {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    // To turn a hidden slot into a move, set its kind, numbers and art and raise Actions in
    // opponentRecord so that the slot falls within the count.
    opponentSlot(s, 6, noKind,        {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 25: first meeting with opponent 15 (reallyFit, ironAbs).
void applyBout25(FighterSetup& s)
{
    // The opponent with the highest needs for its stamina in this group: its four moves need 47 in
    // all against a bar of 15.
    opponentArt(s, "fighter15.png", "fighter15");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {15,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Slot 4 further down has reduction 1, so this row's 3 is well above what the opponent's one
    // defence covers.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // Slot 3's damage of 3 equals this row's reduction, while slots 1 and 2 with 5 and 7 go beyond
    // it.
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
    opponentRecord(s, {18,     15,      6});
    // The list order is not the slot order: reallyFit comes first here but is shown in slot 6,
    // with ironAbs in slot 5. Match slots to traits by label, not by position.
    opponentTraits(s, {Trait::reallyFit, Trait::ironAbs});
    // Two traits, so 2, and two enemyspecial slots below.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 5,      {0, 0},   0,      "25a.png",             "hea_attack.png");
    // Needs 14 of 15, so from a full bar only 1 is left and none of the other moves can follow
    // until stamina is regained. Using slot 1 first leaves 10, which rules this slot out.
    opponentSlot(s, 2, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 14,     {0, 0},   0,      "25b.png",             "hea_attack.png");
    // The three attacks add up to 5 + 7 + 3 = 15, the player's full Health in this bout, but they
    // need 5 + 14 + 14 = 33 stamina, more than two full bars.
    opponentSlot(s, 3, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 14,     {0, 0},   0,      "25c.png",             "hea_attack.png");
    // The need of 14 buys a reduction of only 1. It also leaves this opponent without any free
    // move: the lowest need is slot 1's 5, so below 5 stamina it can pay for nothing. In the other
    // nine bouts at least one attack has need 0.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   14,     "25d.png",             "def.png");
    // Slots 5 and 6 hold the two traits, placed after the moves and counted in Actions: 4 moves +
    // 2 traits = 6.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironabs.png");
    // The counterpart of reallyFit, the first entry in the trait list.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
}

// Bout 26: first meeting with opponent 16 (fastHands, counterpunch).
void applyBout26(FighterSetup& s)
{
    // From this bout to bout 30 the player's Health is 18 instead of 15. The rest of the player's
    // record and all the player's rows stay as they were in bouts 21 to 25.
    opponentArt(s, "fighter16.png", "fighter16");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Slot 4's reduction of 5 is above this row's damage of 3 and equal to row 1's 5.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // At reduction 3 this row equals the damage of slots 2 and 3, but not the 10 of slot 1.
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
    opponentRecord(s, {13,     15,      6});
    // Here the list and the slots do run in the same order: fastHands in slot 5, counterpunch in
    // slot 6. The trait is written counterpunch, its label file counter.png.
    opponentTraits(s, {Trait::fastHands, Trait::counterpunch});
    // Matches the two entries in the list.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 8,      {0, 0},   0,      "26a.png",             "hea_attack.png");
    // Three damage for nothing, the same as slot 3 gives for 5 stamina.
    opponentSlot(s, 2, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "26b.png",             "hea_attack.png");
    // One use of each attack makes 10 + 3 + 3 = 16 damage, 2 short of the player's 18 Health, for
    // 8 + 0 + 5 = 13 of 15 stamina.
    opponentSlot(s, 3, enemyattack,   {3, 3},   {0, 0},   {0, 0}, 5,      {0, 0},   0,      "26c.png",             "hea_attack.png");
    // After slots 1 and 3 only 2 stamina are left of 15, too little for this defence. It fits
    // beside either one of them: 8 + 5 = 13 or 5 + 5 = 10.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {5, 5},   5,      "26d.png",             "def.png");
    // First of two trait slots. With four moves before them they fill Actions up to 6.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "fasthands.png");
    // Same label and kind as slot 6 in bout 22, the other opponent here with this trait.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "counter.png");
}

// Bout 27: first meeting with opponent 17 (no trait).
void applyBout27(FighterSetup& s)
{
    // The strongest single hit of these ten bouts belongs to this opponent: 13 in slot 1, against
    // a player Health of 18.
    opponentArt(s, "fighter17.png", "fighter17");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // With Health 19, this opponent outlasts one use of all four attack rows, 11 damage, by 8.
    attackRow(s, 2, "atkLabel2.png",               "atkIcon2.png",                {3, 3},   7,       oncePerRound);
    attackRow(s, 3, "atkLabel3.png",               "atkIcon3.png",                {2, 2},   5,       oncePerRound);
    attackRow(s, 4, "atkLabel4.png",               "atkIcon4.png",                {1, 1},   0,       infinite);
    attackRow(s, 5, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       oncePerRound);
    attackRow(s, 6, "dummyplayerattacklabel.png",  "dummyplayerattackicon.png",   {0, 0},   0,       infinite);
    //          row label                          icon                           reduction stamina  limit
    defendRow(s, 1, "defLabel1.png",               "defIcon1.png",                {2, 2},   4,       oncePerRound);
    // A reduction of 3 is small beside slot 1's 13, and it takes the player's whole stamina bar.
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
    opponentRecord(s, {19,     15,      4});
    // No traits, and so no specialstar among the slots.
    opponentTraits(s, {});
    // Stays 0 although the two hidden slots below have the kind enemyspecial. The value follows
    // the trait list, not the number of slots of that kind.
    s.enemyStats.specialTurnsActive = 0;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {13, 13}, {0, 0},   {0, 0}, 5,      {0, 0},   0,      "27a.png",             "hea_attack.png");
    // Same need as slot 1 for less than half the damage, 5 against 13.
    opponentSlot(s, 2, enemyattack,   {5, 5},   {0, 0},   {0, 0}, 5,      {0, 0},   0,      "27b.png",             "hea_attack.png");
    // A free attack with damage 7, the highest among the need-0 slots in this group. With slot 1
    // it makes 20, above the player's 18 Health, for only 5 stamina.
    opponentSlot(s, 3, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "27c.png",             "hea_attack.png");
    // The last slot in play, as Actions is 4. The four needs come to 5 + 5 + 0 + 5 = 15, exactly
    // the opponent's Stamina, so a full bar covers one use of everything. Raising any need or
    // lowering Stamina breaks that fit.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {3, 3},   5,      "27d.png",             "def.png");
    // hidden slots, above Actions
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
    // These fillers share their kind with real trait slots but have dummy art and lie above
    // Actions. A trait added to this opponent needs its own art here, an entry in the list, a
    // count of 1 and a higher Actions value.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "dummyenemyicon.png",  "dummyenemylabel.png");
}

// Bout 28: first meeting with opponent 18 (cutman, glassJaw).
void applyBout28(FighterSetup& s)
{
    // This opponent has the highest Health of the group, 23, and attacks in all four of its move
    // slots.
    opponentArt(s, "fighter18.png", "fighter18");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // One use of every attack row gives 11 damage, less than half of the opponent's 23 Health. The
    // opponent has no defend slot, so no reduction from a slot stands against it.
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
    opponentRecord(s, {23,     18,      6});
    // Two traits in slot order: cutman in slot 5, glassJaw in slot 6.
    opponentTraits(s, {Trait::cutman, Trait::glassJaw});
    // Keep at 2 while the list has two entries.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 15,     {0, 0},   0,      "28a.png",             "hea_attack.png");
    // Ten damage for 6 stamina, where slot 1 needs 15 for the same amount.
    opponentSlot(s, 2, enemyattack,   {10, 10}, {0, 0},   {0, 0}, 6,      {0, 0},   0,      "28b.png",             "hea_attack.png");
    // With slot 2 this makes 10 + 8 = 18 damage, exactly the player's Health before any reduction,
    // for 9 stamina. Slots 1 and 3 reach the same 18 but need 15 + 3 = 18, the opponent's whole
    // bar.
    opponentSlot(s, 3, enemyattack,   {8, 8},   {0, 0},   {0, 0}, 3,      {0, 0},   0,      "28c.png",             "hea_attack.png");
    // The free slot goes for stamina here, not health, hence the pair in the stamina column and
    // the sta_attack label. Taking 3 from a full bar leaves 7, just enough for the player's attack
    // row 2.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {3, 3},   {0, 0}, 0,      {0, 0},   0,      "28d.png",             "sta_attack.png");
    // The trait slots have zero needs as well, so the moves alone account for the total of 15 + 6
    // + 3 + 0 = 24 against 18 stamina.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
    // Last of the six, with the label for the second trait in the list.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "glassjaw.png");
}

// Bout 29: first meeting with opponent 19 (ironChin).
void applyBout29(FighterSetup& s)
{
    // Slot letters run up to e in this bout because five of the six slots are moves, with one
    // trait after them.
    opponentArt(s, "fighter19.png", "fighter19");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // Above the reduction of 1 in each of the three defend slots, as are rows 1 and 3; only row
    // 4's damage of 1 is no more than that.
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
    opponentRecord(s, {12,     12,      6});
    // A single trait, shown in slot 6 with ironchin.png.
    opponentTraits(s, {Trait::ironChin});
    // One entry in the list, one specialstar slot, so 1.
    s.enemyStats.specialTurnsActive = 1;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 3,      {0, 0},   0,      "29a.png",             "hea_attack.png");
    // The free attack. With slot 1 it makes 7 + 4 = 11 damage for 3 stamina, 7 short of the
    // player's 18 Health.
    opponentSlot(s, 2, enemyattack,   {4, 4},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "29b.png",             "hea_attack.png");
    // First of three defences with equal numbers, a reduction of 1 for 2 stamina each. Only the
    // icon differs between them, so a change to one probably belongs in all three.
    opponentSlot(s, 3, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   2,      "29c.png",             "def.png");
    // One use of all three defences needs 6 stamina, which fits beside slot 1's 3: 9 of 12 for
    // every move in the bout, with 3 to spare.
    opponentSlot(s, 4, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   2,      "29d.png",             "def.png");
    // Fifth and last move. It keeps its own icon, 29e.png, although its numbers repeat slot 3.
    opponentSlot(s, 5, enemydefend,   {0, 0},   {0, 0},   {0, 0}, 0,      {1, 1},   2,      "29e.png",             "def.png");
    // Completes Actions at 6: two attacks, three defences and the trait.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "ironchin.png");
}

// Bout 30: first meeting with opponent 20 (reallyFit, cutman).
void applyBout30(FighterSetup& s)
{
    // The opponent's Stamina of 12 sets the pace here. Its three moves with a need take 7, 7 and
    // 8, so no two of them fit into one full bar.
    opponentArt(s, "fighter20.png", "fighter20");

    //               Health  Stamina  Actions  Attacks  Defends  Specials
    playerRecord(s, {18,     10,      4,       4,       2,       2});

    //          row label                          icon                           damage    stamina  limit
    attackRow(s, 1, "atkLabel1.png",               "atkIcon1b.png",               {5, 5},   10,      oncePerMatch);
    // The opponent has no defend slot, so nothing in its slots stands against this row's 3 damage.
    // Its Health of 13 is 2 more than one use of all four attack rows.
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
    // The last argument pair stays noSpecial for rows 5 and 6. The first, cutman, is the player's
    // special, separate from the Trait::cutman given to the opponent below.
    specialKindsOfRows(s, cutman, extraAction, secondWind, counterAttack, noSpecial, noSpecial);

    //                 Health  Stamina  Actions
    opponentRecord(s, {13,     12,      6});
    // Both traits also occur singly or in other pairs earlier: reallyFit in bout 25, cutman in
    // bouts 23 and 28. The labels are the same files there.
    opponentTraits(s, {Trait::reallyFit, Trait::cutman});
    // Two traits listed, two trait slots in use.
    s.enemyStats.specialTurnsActive = 2;

    //            slot kind           health    stamina   action  attack  reduction defend  icon                   label
    //                                                            needs             needs
    opponentSlot(s, 1, enemyattack,   {7, 7},   {0, 0},   {0, 0}, 7,      {0, 0},   0,      "30a.png",             "hea_attack.png");
    // Need 7 like slot 1, for 2 damage instead of 7, and slot 3 gives the same 2 for nothing.
    opponentSlot(s, 2, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 7,      {0, 0},   0,      "30b.png",             "hea_attack.png");
    // With need 0 this can go together with any one of the other three attacks. All three health
    // attacks make 7 + 2 + 2 = 11, below the player's 18.
    opponentSlot(s, 3, enemyattack,   {2, 2},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "30c.png",             "hea_attack.png");
    // The dearest move of the bout has the smallest effect: 8 of 12 stamina to take 1 from the
    // player. That 1 still matters to a full bar, since attack row 1 and defend row 2 both need
    // all 10.
    opponentSlot(s, 4, enemyattack,   {0, 0},   {1, 1},   {0, 0}, 8,      {0, 0},   0,      "30d.png",             "sta_attack.png");
    // Slots 5 and 6 follow the order of the trait list, unlike bout 25, where reallyFit is in slot
    // 6.
    opponentSlot(s, 5, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "reallyfit.png");
    // Closes the six slots in play, four attacks and two traits, so this bout has no hidden slots.
    opponentSlot(s, 6, enemyspecial,  {0, 0},   {0, 0},   {0, 0}, 0,      {0, 0},   0,      "specialstar.png",     "cutman.png");
}

}  // namespace boxing
