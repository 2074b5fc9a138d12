#pragma once
// Fighters' heads: the bout selection's round heads, the poster's portraits and the
// tutorial's little pictures all use this one painter with the looks of OpponentLooks.h.

#include "OpponentLooks.h"

#include <cairo.h>

namespace assetgen::art {

// The head (and, with `shoulders`, neck, shoulders and robe collar) of a fighter. The head is
// `headHeight` tall with its centre at (cx, cy); `facing` is +1 to look right, -1 to look left.
void fighterBust(cairo_t* cr, const looks::FighterLook& look, double cx, double cy, double headHeight,
                 double facing, bool shoulders);

}  // namespace assetgen::art
