#pragma once
// Painters of the move art that other pictures reuse (the tutorial shows a move label).

#include <cairo.h>

#include <string_view>

namespace assetgen {

// Paints the player's move label of that image name ("atkLabel2.png", ...) at 0, 0, in
// label size; throws std::invalid_argument for a name that is not a player move label.
void paintPlayerMoveLabel(cairo_t* cr, std::string_view image);

// Paints the opponent's slot icon of that image name ("02c.png", ...) at 0, 0, in icon size,
// as the bouts that show it have it; throws std::invalid_argument for a name no bout shows.
void paintOpponentSlotIcon(cairo_t* cr, std::string_view image);

}  // namespace assetgen
