#pragma once
// Fighters' heads: the bout selection's round heads, the poster's portraits and the
// poster's portraits use this one painter, with the looks that the opponents' sheets use too
// (OpponentLooks.h) and the faces they pull (OpponentProfiles.h).

#include "OpponentLooks.h"
#include "OpponentProfiles.h"

#include <cairo.h>

namespace assetgen::art {

// The head (and, with `shoulders`, neck, shoulders and robe collar) of a fighter. The head is
// `headHeight` tall with its centre at (cx, cy); `facing` is +1 to look right, -1 to look left.
void fighterBust(cairo_t* cr, const opponents::Look& look, const opponents::Profile& profile, double cx,
                 double cy, double headHeight, double facing, bool shoulders);

}  // namespace assetgen::art
