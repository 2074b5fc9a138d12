/*
 * Holds the fixed table of opponent looks and hands out entries by number. Rows are filled by
 * position in the field order of Look, and several neighbouring fields have the same colour type,
 * so two swapped colours still compile. The first row, for example, reads as light skin, short
 * chestnut hair, no facial hair, blue trunks with white trim, red gloves, ink shoes, bulk 0.97 and
 * no headband. Row order is the numbering, so inserting or moving a row changes who has which
 * look.
 */
#include "OpponentLooks.h"

#include <array>
#include <stdexcept>

namespace assetgen::opponents {

namespace {

using style::Color;

// Skin tones. The figure code derives its creases and knee shading from them by darkening, so a
// new tone needs no separate shadow colour.
constexpr Color fair{0.99, 0.84, 0.71};
constexpr Color light{0.96, 0.76, 0.60};
constexpr Color olive{0.85, 0.64, 0.45};
constexpr Color tan{0.72, 0.50, 0.33};
constexpr Color brown{0.55, 0.36, 0.23};
constexpr Color deep{0.38, 0.24, 0.16};

// Hair colours, also used for beards and moustaches. A bald row still needs one, since its facial
// hair is drawn with it.
constexpr Color black{0.12, 0.11, 0.12};
constexpr Color chestnut{0.42, 0.24, 0.12};
constexpr Color blond{0.93, 0.78, 0.36};
constexpr Color ginger{0.80, 0.36, 0.14};
constexpr Color silver{0.78, 0.78, 0.80};
// Used for trunks in the table, not for hair.
constexpr Color purple{0.45, 0.24, 0.62};

using H = Hair;
using F = FacialHair;
namespace s = style;

// Local opponents are lean and plain, national ones bolder, world ones the heaviest.
constexpr std::array<Look, 30> looks{{
    {light, H::Short, chestnut, F::None, s::blue, s::white, s::red, s::ink, 0.97, false},
    {tan, H::Buzz, black, F::None, s::red, s::gold, s::blue, s::white, 0.97, false},
    {fair, H::Flattop, blond, F::None, s::green, s::white, s::red, s::ink, 0.98, false},
    {brown, H::Afro, black, F::None, s::gold, s::red, s::ink, s::white, 1.0, false},
    {olive, H::Spiky, black, F::Stubble, s::orange, s::ink, s::blue, s::ink, 0.98, false},
    {deep, H::Bald, black, F::Goatee, s::white, s::blue, s::red, s::ink, 1.01, false},
    {fair, H::Ponytail, ginger, F::None, s::darkBlue, s::gold, s::gold, s::white, 0.98, true},
    {tan, H::Mohawk, s::red, F::None, s::ink, s::red, s::red, s::ink, 0.99, false},
    {light, H::Short, black, F::Moustache, s::red, s::white, s::ink, s::red, 1.02, false},
    {brown, H::Buzz, black, F::Beard, s::green, s::gold, s::gold, s::ink, 1.03, false},

    {olive, H::Short, chestnut, F::Stubble, purple, s::gold, s::red, s::white, 1.0, true},
    {deep, H::Flattop, black, F::None, s::red, s::ink, s::white, s::red, 1.02, false},
    {fair, H::Bald, silver, F::Moustache, s::blue, s::gold, s::red, s::ink, 1.04, false},
    {tan, H::Afro, chestnut, F::Goatee, s::orange, s::white, s::blue, s::white, 1.0, false},
    {light, H::Spiky, blond, F::None, s::ink, s::gold, s::gold, s::ink, 0.99, false},
    {brown, H::Mohawk, black, F::Beard, s::gold, s::ink, s::red, s::ink, 1.03, false},
    {fair, H::Short, ginger, F::Beard, s::green, s::white, s::ink, s::white, 1.02, false},
    {olive, H::Ponytail, black, F::Moustache, s::darkRed, s::gold, s::gold, s::ink, 1.01, true},
    {deep, H::Short, black, F::Stubble, s::blue, s::red, s::white, s::blue, 1.04, false},
    {light, H::Buzz, chestnut, F::Goatee, s::white, s::red, s::blue, s::red, 1.05, false},

    {tan, H::Flattop, black, F::Moustache, s::gold, s::darkBlue, s::darkBlue, s::ink, 1.04, true},
    {fair, H::Mohawk, s::blue, F::Stubble, s::red, s::white, s::ink, s::white, 1.02, false},
    {brown, H::Bald, black, F::Beard, s::ink, s::gold, s::gold, s::ink, 1.07, false},
    {light, H::Afro, ginger, F::None, s::blue, s::gold, s::red, s::white, 1.03, false},
    {olive, H::Spiky, silver, F::Goatee, s::darkRed, s::white, s::white, s::darkRed, 1.05, false},
    {deep, H::Ponytail, black, F::None, purple, s::white, s::gold, s::ink, 1.02, true},
    {fair, H::Buzz, blond, F::Beard, s::orange, s::ink, s::ink, s::orange, 1.06, false},
    {tan, H::Short, silver, F::Moustache, s::green, s::gold, s::red, s::ink, 1.06, false},
    {brown, H::Flattop, black, F::Goatee, s::red, s::gold, s::gold, s::red, 1.07, true},
    {light, H::Bald, chestnut, F::Beard, s::gold, s::ink, s::red, s::ink, 1.09, false},
}};

}  // namespace

// Returns a reference into the constant table, which lives as long as the program, so callers may
// keep it.
const Look& lookOf(int number) {
    // The upper limit must match the number of rows. If the array were made larger than its list,
    // the extra entries would be zero-filled without an error.
    if (number < 1 || number > 30) {
        throw std::out_of_range("no opponent " + std::to_string(number));
    }
    // Numbers start at 1 and indexes at 0: opponent 30 is looks[29]. The check above has ruled out
    // 0, which would wrap to a huge index.
    return looks[static_cast<std::size_t>(number - 1)];
}

}  // namespace assetgen::opponents
