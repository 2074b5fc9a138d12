#pragma once
// The constant frame tables behind each descriptor, one accessor per sheet. Each accessor
// builds its descriptor on first use and gives that same descriptor on every call.

#include "atlases/SheetInfo.h"

namespace atlases::tables {

const SheetInfo& localOpponent(int number);     // "fighter01" to "fighter10"
const SheetInfo& nationalOpponent(int number);  // "fighter11" to "fighter20"
const SheetInfo& worldOpponent(int number);     // "fighter21" to "fighter30"
const SheetInfo& animation();
const SheetInfo& animationOld();
const SheetInfo& damageStars();
const SheetInfo& plusStars();
const SheetInfo& defended();
const SheetInfo& numbers();
const SheetInfo& interfaceSheet();

}  // namespace atlases::tables
