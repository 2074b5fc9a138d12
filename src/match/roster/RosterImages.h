#pragma once
// Every image file name that the fighter records carry, in the defaults or in any of the 60
// bout definitions, hidden rows and slots included: the row and slot icons and labels and
// the opponent sheets "fighter01.png" to "fighter30.png". The match creates all of them, so
// the game must ship each one; the asset generator draws from this list.

#include <string>
#include <vector>

namespace boxing {

// Sorted by byte order, each name once.
std::vector<std::string> rosterImageNames();

}  // namespace boxing
