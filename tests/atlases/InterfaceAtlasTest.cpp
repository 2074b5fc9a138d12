// The interface sheet "sprites/uispritesheet.png".

#include "atlases/Atlases.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using engine::FrameRecord;

// Pins the interface sheet's frame names, numbers, sizes and a few positions against tables
// written out here. ui looks the descriptor up by name, and the tests read frames from it, either
// by name through frame or in order through getSheet. The name table ties each name to its number,
// while the size table does not depend on order. The last tests cover the one frame whose drawn
// size differs from its packed size, and four fixed places.
const atlases::SheetInfo& ui() { return atlases::atlas("sprites.uispritesheet"); }

TEST(InterfaceSheet, NumbersItsSixtySixFramesAlphabetically) {
    // Position in this table is the frame number less one: bluestar1 at index 5 is frame 6. A name
    // comes ahead of longer names that begin with it, as bodyheadtarget does before
    // bodyheadtargetbackground. A frame added in the middle raises the number of each one after
    // it, so numbers held elsewhere would then point at other frames.
    constexpr std::array<const char*, 66> names{
        "actionslabel", "attackbutton", "attackbuttonpressed", "bigredmenu", "bluebanner", "bluestar1",
        "bluestar2", "bluestar3", "bodybutton", "bodybuttonpressed", "bodyheadtarget", "bodyheadtargetbackground",
        "bodyshottext", "crossbutton", "crossbuttonpressed", "defendbutton", "defendbuttonpressed", "dmg",
        "enemyattack", "enemyattacktextbackground", "enemydefend", "enemydefendtextbackground", "enemyspecial",
        "enemyspecialtextbackground", "exitbutton", "exitbuttonpressed", "glowticket", "greyscreen",
        "greyticket", "headbutton", "headbuttonpressed", "headshottext", "healthlabel", "leftbutton",
        "leftbuttonpressed", "musicbutton", "musicbuttonpressed", "nobutton", "nobuttonpressed", "pausebutton",
        "pausebuttonpressed", "playerattack", "playerattacktextbackground", "playerdefend",
        "playerdefendtextbackground", "playerspecial", "playerspecialtextbackground", "quittext", "redcross",
        "restartbutton", "restartbuttonpressed", "restarttext", "rightarrow", "rightarrowpressed", "smallredmenu",
        "soundbutton", "soundbuttonpressed", "specialbutton", "specialbuttonpressed", "sta", "staminalabel",
        "starbanner", "vibratebutton", "vibratebuttonpressed", "yesbutton", "yesbuttonpressed",
    };
    // Together with the 66 lookups below, the count leaves no room for a frame that the table does
    // not name.
    ASSERT_EQ(ui().frameCount(), 66);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ui().getFrameIndex(names[i]), static_cast<int>(i) + 1) << names[i];
    }
    EXPECT_EQ(ui().getSheet().sheetContentWidth, 1011);
    EXPECT_EQ(ui().getSheet().sheetContentHeight, 950);
    // Lookup is case-sensitive, and the sheet's own name is not a frame.
    EXPECT_EQ(ui().getFrameIndex("ActionsLabel"), std::nullopt);
    EXPECT_EQ(ui().getFrameIndex("uispritesheet"), std::nullopt);
}

// One expected packed size; frames are looked up by name, so the rows may stand in any order.
struct Size {
    const char* name;
    int width;
    int height;
};

// The sizes the screens draw the frames at; a pressed look is about a tenth larger.
TEST(InterfaceSheet, FramesHaveTheirDrawnSizes) {
    // The count must match the rows: a spare element would be zero-filled and hold a null name.
    // Pressed looks grow in both directions, as headbutton does from 63 x 69 to 69 x 76.
    constexpr std::array<Size, 66> sizes{{
        {"attackbutton", 100, 60},          {"attackbuttonpressed", 110, 66},
        {"defendbutton", 100, 60},          {"defendbuttonpressed", 110, 66},
        {"specialbutton", 100, 60},         {"specialbuttonpressed", 110, 66},
        {"bodybutton", 91, 97},             {"bodybuttonpressed", 101, 107},
        {"headbutton", 63, 69},             {"headbuttonpressed", 69, 76},
        {"exitbutton", 63, 63},             {"exitbuttonpressed", 69, 69},
        {"musicbutton", 63, 63},            {"musicbuttonpressed", 69, 69},
        {"restartbutton", 63, 63},          {"restartbuttonpressed", 69, 69},
        {"soundbutton", 63, 63},            {"soundbuttonpressed", 69, 69},
        {"vibratebutton", 63, 63},          {"vibratebuttonpressed", 69, 69},
        {"pausebutton", 61, 61},            {"pausebuttonpressed", 68, 68},
        {"leftbutton", 42, 42},             {"leftbuttonpressed", 46, 46},
        {"rightarrow", 42, 42},             {"rightarrowpressed", 46, 46},
        {"crossbutton", 37, 37},            {"crossbuttonpressed", 41, 41},
        {"nobutton", 37, 37},               {"nobuttonpressed", 41, 41},
        {"yesbutton", 37, 37},              {"yesbuttonpressed", 41, 41},
        {"greyscreen", 627, 845},           {"bigredmenu", 216, 250},
        {"smallredmenu", 216, 112},         {"bodyheadtargetbackground", 187, 252},
        {"bodyheadtarget", 131, 167},       {"starbanner", 593, 22},
        {"bluebanner", 573, 4},             {"restarttext", 179, 13},
        {"quittext", 173, 15},              {"bodyshottext", 156, 13},
        {"headshottext", 148, 13},          {"enemyattacktextbackground", 116, 42},
        {"enemydefendtextbackground", 116, 42}, {"enemyspecialtextbackground", 116, 42},
        {"playerattacktextbackground", 116, 42}, {"playerdefendtextbackground", 116, 42},
        {"playerspecialtextbackground", 111, 34}, {"glowticket", 106, 66},
        {"greyticket", 100, 60},            {"actionslabel", 84, 30},
        {"healthlabel", 84, 30},            {"staminalabel", 84, 30},
        {"redcross", 47, 47},               {"enemyattack", 42, 42},
        {"enemydefend", 42, 42},            {"enemyspecial", 42, 42},
        {"playerattack", 42, 42},           {"playerdefend", 42, 42},
        {"playerspecial", 42, 42},          {"bluestar1", 39, 39},
        {"bluestar2", 39, 39},              {"bluestar3", 39, 39},
        {"dmg", 19, 11},                    {"sta", 15, 11},
    }};
    for (const Size& s : sizes) {
        const FrameRecord* f = ui().frame(s.name);
        ASSERT_NE(f, nullptr) << s.name;
        // width is that of the packed rectangle, without trimmed columns, so starbanner counts 593
        // here although it is drawn 599 wide.
        EXPECT_EQ(f->width, s.width) << s.name;
        EXPECT_EQ(f->height, s.height) << s.name;
    }
}

// Only the star banner is trimmed: drawn 599 wide with its first 6 columns transparent.
TEST(InterfaceSheet, StarBannerIsTheOneTrimmedFrame) {
    int trimmed = 0;
    for (const FrameRecord& f : ui().getSheet().frames) {
        // The bool adds 1 or 0, so the sum is the number of trimmed frames.
        trimmed += f.trimmed();
    }
    EXPECT_EQ(trimmed, 1);
    const FrameRecord& banner = *ui().frame("starbanner");
    EXPECT_EQ(banner.sourceX, 6);
    EXPECT_EQ(banner.sourceY, 0);
    // 6 transparent columns plus 593 packed ones make 599; no rows are trimmed, so the height
    // stays 22.
    EXPECT_EQ(banner.drawnWidth(), 599);
    EXPECT_EQ(banner.drawnHeight(), 22);
}

TEST(InterfaceSheet, KeepsTheFourPlacesOfTheDrawnSheet) {
    struct Place {
        const char* name;
        int x, y, width, height;
    };
    // The places fit the gap and border of 2: greyscreen ends at 2 + 845 = 847, so starbanner
    // starts at 849, and yesbuttonpressed ends at 903 + 41 = 944, inside the limit of 948 for a
    // height of 950.
    for (const Place& p : {Place{"greyscreen", 2, 2, 627, 845}, Place{"starbanner", 2, 849, 593, 22},
                           Place{"actionslabel", 842, 827, 84, 30}, Place{"yesbuttonpressed", 874, 903, 41, 41}}) {
        const FrameRecord& f = *ui().frame(p.name);
        EXPECT_EQ(f.x, p.x) << p.name;
        EXPECT_EQ(f.y, p.y) << p.name;
        EXPECT_EQ(f.width, p.width) << p.name;
        EXPECT_EQ(f.height, p.height) << p.name;
    }
}

}  // namespace
