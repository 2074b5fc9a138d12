// Where each frame lies in the numerals sheet.
// Packed once; assetgen paints the sheets into exactly these rectangles.

#include "atlases/AtlasTables.h"

#include <array>

namespace atlases::tables {

namespace {

// The leading zero makes name order equal number order, so "07" is frame 7; without it "10" would
// sort before "2". The cells stand in one row with gaps of 2, each x being the previous x + width
// + 2: 8 + 8 + 2 = 18.
constexpr std::array<FrameEntry, 30> numeralFrames{{
    {"01", 2, 2, 4, 17},
    {"02", 8, 2, 8, 17},
    {"03", 18, 2, 9, 18},
    {"04", 29, 2, 8, 17},
    {"05", 39, 2, 9, 18},
    {"06", 50, 2, 9, 18},
    {"07", 61, 2, 8, 17},
    {"08", 71, 2, 9, 18},
    {"09", 82, 2, 9, 18},
    {"10", 93, 2, 14, 18},
    {"11", 109, 2, 9, 17},
    {"12", 120, 2, 13, 17},
    {"13", 135, 2, 14, 18},
    {"14", 151, 2, 13, 17},
    {"15", 166, 2, 14, 18},
    {"16", 182, 2, 14, 18},
    {"17", 198, 2, 13, 17},
    {"18", 213, 2, 14, 18},
    {"19", 229, 2, 14, 18},
    {"20", 245, 2, 18, 18},
    {"21", 265, 2, 13, 17},
    {"22", 280, 2, 17, 17},
    {"23", 299, 2, 18, 18},
    {"24", 319, 2, 17, 17},
    {"25", 338, 2, 18, 18},
    {"26", 358, 2, 18, 18},
    {"27", 378, 2, 17, 17},
    {"28", 397, 2, 18, 18},
    {"29", 417, 2, 18, 18},
    {"30", 437, 2, 19, 18},
}};

}  // namespace

// The width is the last cell's end plus the border: 437 + 19 + 2 = 458.
const SheetInfo& numbers() {
    static const SheetInfo sheet(numeralFrames, 458, 22);
    return sheet;
}

}  // namespace atlases::tables
