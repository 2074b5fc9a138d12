/*
 * Turns a bout number into a filled FighterSetup by looking up a function pointer in a constant
 * table and calling it on a record of defaults. The bounds check runs before the lookup, so a bad
 * number is reported as false rather than as an exception. It also builds the opponent art names
 * from an art number.
 */
#include "match/roster/BoutRoster.h"

#include "match/roster/BoutDefinitions.h"

#include <cstdio>

namespace boxing {

namespace {

// Order matters: entry n must be the function of bout n. A missing or extra entry does not
// compile, because the table's constructor takes exactly 60 values, but two swapped entries would
// go unnoticed.
constexpr BoutRoster roster{
    applyBout01, applyBout02, applyBout03, applyBout04, applyBout05,
    applyBout06, applyBout07, applyBout08, applyBout09, applyBout10,
    applyBout11, applyBout12, applyBout13, applyBout14, applyBout15,
    applyBout16, applyBout17, applyBout18, applyBout19, applyBout20,
    applyBout21, applyBout22, applyBout23, applyBout24, applyBout25,
    applyBout26, applyBout27, applyBout28, applyBout29, applyBout30,
    applyBout31, applyBout32, applyBout33, applyBout34, applyBout35,
    applyBout36, applyBout37, applyBout38, applyBout39, applyBout40,
    applyBout41, applyBout42, applyBout43, applyBout44, applyBout45,
    applyBout46, applyBout47, applyBout48, applyBout49, applyBout50,
    applyBout51, applyBout52, applyBout53, applyBout54, applyBout55,
    applyBout56, applyBout57, applyBout58, applyBout59, applyBout60,
};

}  // namespace

const BoutRoster& boutRoster() { return roster; }

bool isValidBout(int bout) { return BoutRoster::contains(bout); }

bool applyBoutDefinition(int bout, FighterSetup& setup)
{
    // Must come before the lookup, because roster[bout] throws std::out_of_range outside 1 to 60.
    if (!isValidBout(bout)) {
        return false;
    }
    roster[bout](setup);
    return true;
}

FighterSetup setupForBout(int bout)
{
    FighterSetup setup = FighterSetup::defaults();
    // The result can be ignored: on false the setup is untouched and still holds the defaults.
    applyBoutDefinition(bout, setup);
    return setup;
}

std::string opponentAtlasName(int opponent)
{
    char name[16];
    // Pads to two digits, so 7 gives "fighter07"; snprintf cuts anything longer than 15 characters
    // to fit the buffer.
    std::snprintf(name, sizeof name, "fighter%02d", opponent);
    return name;
}

std::string opponentSheetImage(int opponent) { return opponentAtlasName(opponent) + ".png"; }

}  // namespace boxing
