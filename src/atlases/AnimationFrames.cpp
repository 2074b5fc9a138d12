// Where each frame lies in the sheets "animation" and "animation_old".
// Packed once; assetgen paints the sheets into exactly these rectangles.

#include "atlases/AtlasTables.h"

#include <array>

namespace atlases::tables {

namespace {

// After the name come x, y, width and height in the sheet, then the trimmed picture's offset and
// the untrimmed size. "punch01" is 270 by 353 and sits 174 right and 22 down in a 600 by 375
// picture. In every row the vertical offset plus the height is 375 (22 + 353), so all figures
// stand on the same bottom edge.
constexpr std::array<FrameEntry, 18> animationFrames{{
    {"punch01", 2, 2, 270, 353, 174, 22, 600, 375},
    {"punch02", 274, 354, 310, 352, 167, 23, 600, 375},
    {"punch03", 1230, 367, 374, 363, 100, 12, 600, 375},
    {"punch04", 274, 2, 378, 350, 89, 25, 600, 375},
    {"punch05", 586, 693, 312, 345, 108, 30, 600, 375},
    {"punch06", 586, 357, 318, 334, 104, 41, 600, 375},
    {"punch07", 2, 708, 282, 331, 98, 44, 600, 375},
    {"punch08", 1706, 347, 284, 333, 125, 42, 600, 375},
    {"punch09", 906, 364, 322, 345, 153, 30, 600, 375},
    {"punch10", 654, 2, 260, 353, 173, 22, 600, 375},
    {"punched01", 1704, 2, 256, 343, 169, 32, 600, 375},
    {"punched02", 2, 357, 246, 335, 165, 40, 600, 375},
    {"punched03", 286, 708, 238, 325, 161, 50, 600, 375},
    {"punched04", 900, 711, 242, 323, 158, 52, 600, 375},
    {"stance01", 1606, 682, 256, 355, 173, 20, 600, 375},
    {"stance02", 1178, 2, 258, 359, 171, 16, 600, 375},
    {"stance03", 916, 2, 260, 360, 173, 15, 600, 375},
    {"stance04", 1438, 2, 264, 363, 171, 12, 600, 375},
}};

// The names repeat those of the stances above with other rectangles, so a frame name means
// something only together with its sheet.
constexpr std::array<FrameEntry, 4> animationOldFrames{{
    {"stance01", 2, 2, 256, 351, 173, 24, 600, 375},
    {"stance02", 260, 2, 258, 355, 171, 20, 600, 375},
    {"stance03", 520, 2, 260, 357, 173, 18, 600, 375},
    {"stance04", 782, 2, 264, 361, 171, 14, 600, 375},
}};

}  // namespace

const SheetInfo& animation() {
    static const SheetInfo sheet(animationFrames, 2004, 1041);
    return sheet;
}

// The size is the furthest edge plus a border of 2: 782 + 264 + 2 = 1048 and 2 + 361 + 2 = 365.
const SheetInfo& animationOld() {
    static const SheetInfo sheet(animationOldFrames, 1048, 365);
    return sheet;
}

}  // namespace atlases::tables
