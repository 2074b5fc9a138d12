// Where each frame lies in "sprites/uispritesheet.png".
// Packed once; assetgen paints the sheets into exactly these rectangles.

#include "atlases/AtlasTables.h"

#include <array>

namespace atlases::tables {

namespace {

// The columns are name, x, y, width and height. Only "starbanner" is trimmed: its 593 pixels start
// 6 in from the left of a 599 wide picture. Each "pressed" picture is larger than its plain twin,
// as with 110 by 66 against 100 by 60 for "attackbutton", so the two are not interchangeable in
// size. The array length must match the rows: a length too large would leave a nameless entry that
// sorts first and shifts every frame number by one.
constexpr std::array<FrameEntry, 66> interfaceFrames{{
    {"actionslabel", 842, 827, 84, 30},
    {"attackbutton", 733, 690, 100, 60},
    {"attackbuttonpressed", 631, 752, 110, 66},
    {"bigredmenu", 631, 256, 216, 250},
    {"bluebanner", 2, 873, 573, 4},
    {"bluestar1", 970, 189, 39, 39},
    {"bluestar2", 836, 859, 39, 39},
    {"bluestar3", 746, 883, 39, 39},
    {"bodybutton", 743, 784, 91, 97},
    {"bodybuttonpressed", 849, 433, 101, 107},
    {"bodyheadtarget", 820, 49, 131, 167},
    {"bodyheadtargetbackground", 631, 2, 187, 252},
    {"bodyshottext", 820, 34, 156, 13},
    {"crossbutton", 875, 784, 37, 37},
    {"crossbuttonpressed", 967, 526, 41, 41},
    {"defendbutton", 631, 666, 100, 60},
    {"defendbuttonpressed", 849, 321, 110, 66},
    {"dmg", 978, 34, 19, 11},
    {"enemyattack", 967, 277, 42, 42},
    {"enemyattacktextbackground", 849, 542, 116, 42},
    {"enemydefend", 967, 233, 42, 42},
    {"enemydefendtextbackground", 849, 389, 116, 42},
    {"enemyspecial", 953, 145, 42, 42},
    {"enemyspecialtextbackground", 631, 622, 116, 42},
    {"exitbutton", 551, 879, 63, 63},
    {"exitbuttonpressed", 917, 862, 69, 69},
    {"glowticket", 849, 586, 106, 66},
    {"greyscreen", 2, 2, 627, 845},
    {"greyticket", 862, 654, 100, 60},
    {"headbutton", 486, 879, 63, 69},
    {"headbuttonpressed", 928, 784, 69, 76},
    {"headshottext", 820, 218, 148, 13},
    {"healthlabel", 743, 752, 84, 30},
    {"leftbutton", 964, 613, 42, 42},
    {"leftbuttonpressed", 953, 49, 46, 46},
    {"musicbutton", 681, 883, 63, 63},
    {"musicbuttonpressed", 274, 879, 69, 69},
    {"nobutton", 877, 859, 37, 37},
    {"nobuttonpressed", 967, 365, 41, 41},
    {"pausebutton", 947, 716, 61, 61},
    {"pausebuttonpressed", 416, 879, 68, 68},
    {"playerattack", 961, 321, 42, 42},
    {"playerattacktextbackground", 849, 233, 116, 42},
    {"playerdefend", 964, 657, 42, 42},
    {"playerdefendtextbackground", 849, 277, 116, 42},
    {"playerspecial", 952, 482, 42, 42},
    {"playerspecialtextbackground", 749, 654, 111, 34},
    {"quittext", 820, 17, 173, 15},
    {"redcross", 952, 433, 47, 47},
    {"restartbutton", 144, 879, 63, 63},
    {"restartbuttonpressed", 345, 879, 69, 69},
    {"restarttext", 820, 2, 179, 13},
    {"rightarrow", 967, 569, 42, 42},
    {"rightarrowpressed", 953, 97, 46, 46},
    {"smallredmenu", 631, 508, 216, 112},
    {"soundbutton", 616, 882, 63, 63},
    {"soundbuttonpressed", 2, 879, 69, 69},
    {"specialbutton", 631, 820, 100, 60},
    {"specialbuttonpressed", 835, 716, 110, 66},
    {"sta", 953, 189, 15, 11},
    {"staminalabel", 749, 622, 84, 30},
    {"starbanner", 2, 849, 593, 22, 6, 0, 599, 22},
    {"vibratebutton", 209, 879, 63, 63},
    {"vibratebuttonpressed", 73, 879, 69, 69},
    {"yesbutton", 836, 784, 37, 37},
    {"yesbuttonpressed", 874, 903, 41, 41},
}};

}  // namespace

// Frame numbers follow the sorted names, so adding a row renumbers all that sort after it: a
// "bluestar4" would move "bodybutton" from 9 to 10. The size is the furthest right and bottom
// edges plus 2: 970 + 39 + 2 = 1011 and 879 + 69 + 2 = 950.
const SheetInfo& interfaceSheet() {
    static const SheetInfo sheet(interfaceFrames, 1011, 950);
    return sheet;
}

}  // namespace atlases::tables
