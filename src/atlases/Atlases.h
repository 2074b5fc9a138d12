#pragma once
// Finding an atlas descriptor by its name: "fighter01" to "fighter30", "animation",
// "animation_old", "damagestars", "plusstars", "defended", "numbers" and
// "sprites.uispritesheet". Every request for a name gives the same descriptor.

#include "atlases/SheetInfo.h"

#include <span>
#include <string_view>

namespace atlases {

// The descriptor of that name, or nullptr when there is none.
const SheetInfo* findAtlas(std::string_view name);

// The descriptor of a name the game ships; asking for any other name is a programming error
// and throws std::invalid_argument.
const SheetInfo& atlas(std::string_view name);

// Every descriptor name, opponents first.
std::span<const std::string_view> atlasNames();

}  // namespace atlases
