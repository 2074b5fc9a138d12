#pragma once
// How each of the thirty opponents looks: skin, hair, face, trunks, gloves and build.

#include "Style.h"

namespace assetgen::opponents {

enum class Hair { Bald, Buzz, Short, Flattop, Mohawk, Afro, Spiky, Ponytail };
enum class FacialHair { None, Moustache, Beard, Goatee, Stubble };

struct Look {
    style::Color skin;
    Hair hair;
    style::Color hairColor;
    FacialHair facial;
    style::Color trunks;
    style::Color trim;  // waistband and side stripe
    style::Color gloves;
    style::Color shoes;
    double bulk;  // 1 is an ordinary build; heavier fighters are wider
    bool headband;
};

// The look of opponent 1 to 30 (the number of its sheet).
const Look& lookOf(int number);

}  // namespace assetgen::opponents
