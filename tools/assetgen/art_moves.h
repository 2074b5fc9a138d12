#pragma once
// Painters of the move art that other pictures reuse (the tutorial shows a move icon).

#include <cairo.h>

#include <string_view>

namespace assetgen {

// Paints the opponent's slot icon of that image name ("02c.png", ...) at 0, 0, in icon size,
// as the bouts that show it have it; throws std::invalid_argument for a name no bout shows.
void paintOpponentSlotIcon(cairo_t* cr, std::string_view image);

}  // namespace assetgen
