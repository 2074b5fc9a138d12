#pragma once
// The single images the game loads, with their base sizes in pixels (content units); every
// one of them also ships as "@2x" at twice the pixels. The art generators draw exactly these
// names at these sizes, and the art tests check the built asset folder against them.
//
// Not listed here: the opponents' slot icons named by the bout definitions ("07c.png", ...),
// which come from the roster and are all iconSize square, the packed sheets, and the sheet
// frames written alone (mainMenuSheetFrames), whose sizes are their frames'.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Viewport.h"

namespace assetgen::catalog {

struct ImageSpec {
    std::string_view name;
    int width;
    int height;
};

// The match screen's row grid puts rows 42 units apart: an icon column 23 units in from the
// edge and a label column 104 units in, on each side.
inline constexpr int rowPitch = 42;
inline constexpr int iconSize = 40;
inline constexpr int labelWidth = 112;
inline constexpr int labelHeight = 40;
inline constexpr int rowButtonWidth = 170;
inline constexpr int rowButtonHeight = 42;

// Backgrounds are wider and taller than the 320 x 480 content area so that they still
// cover a phone that shows more than it: as far as the engine ever shows around it.
inline constexpr int backdropWidth = static_cast<int>(engine::Viewport::maxVisibleWidth);
inline constexpr int backdropHeight = static_cast<int>(engine::Viewport::maxVisibleHeight);

// Icons and labels of the move rows, the player's and the opponent's, that do not depend on
// a bout: the opponents' per-bout slot icons are added from the roster.
inline constexpr std::array moveArt{
    ImageSpec{"atkIcon1a.png", iconSize, iconSize},
    ImageSpec{"atkIcon1b.png", iconSize, iconSize},
    ImageSpec{"atkIcon1c.png", iconSize, iconSize},
    ImageSpec{"atkIcon2.png", iconSize, iconSize},
    ImageSpec{"atkIcon3.png", iconSize, iconSize},
    ImageSpec{"atkIcon4.png", iconSize, iconSize},
    ImageSpec{"atkLabel1.png", labelWidth, labelHeight},
    ImageSpec{"atkLabel2.png", labelWidth, labelHeight},
    ImageSpec{"atkLabel3.png", labelWidth, labelHeight},
    ImageSpec{"atkLabel4.png", labelWidth, labelHeight},
    ImageSpec{"defIcon1.png", iconSize, iconSize},
    ImageSpec{"defIcon2.png", iconSize, iconSize},
    ImageSpec{"defIcon3.png", iconSize, iconSize},
    ImageSpec{"defLabel1.png", labelWidth, labelHeight},
    ImageSpec{"defLabel2.png", labelWidth, labelHeight},
    ImageSpec{"defLabel3.png", labelWidth, labelHeight},
    ImageSpec{"playercutman.png", labelWidth, labelHeight},
    ImageSpec{"playeraction.png", labelWidth, labelHeight},
    ImageSpec{"playersecondwind.png", labelWidth, labelHeight},
    ImageSpec{"playercounter.png", labelWidth, labelHeight},
    ImageSpec{"specialstar.png", iconSize, iconSize},
    ImageSpec{"hea_attack.png", labelWidth, labelHeight},
    ImageSpec{"sta_attack.png", labelWidth, labelHeight},
    ImageSpec{"def.png", labelWidth, labelHeight},
    ImageSpec{"reallyfit.png", labelWidth, labelHeight},
    ImageSpec{"fasthands.png", labelWidth, labelHeight},
    ImageSpec{"ironchin.png", labelWidth, labelHeight},
    ImageSpec{"ironabs.png", labelWidth, labelHeight},
    ImageSpec{"cutman.png", labelWidth, labelHeight},
    ImageSpec{"glassjaw.png", labelWidth, labelHeight},
    ImageSpec{"outofshape.png", labelWidth, labelHeight},
    ImageSpec{"counter.png", labelWidth, labelHeight},
    ImageSpec{"dummyplayerattacklabel.png", labelWidth, labelHeight},
    ImageSpec{"dummyplayerattackicon.png", iconSize, iconSize},
    ImageSpec{"dummyplayerdefendlabel.png", labelWidth, labelHeight},
    ImageSpec{"dummyplayerdefendicon.png", iconSize, iconSize},
    ImageSpec{"dummyplayerspeciallabel.png", labelWidth, labelHeight},
    ImageSpec{"dummyplayerspecialicon.png", iconSize, iconSize},
    ImageSpec{"dummyenemylabel.png", labelWidth, labelHeight},
    ImageSpec{"dummyenemyicon.png", iconSize, iconSize},
    // A crossed-out icon and its label: the tutorial shows the icon to explain crosses.
    ImageSpec{"02e4ic.png", iconSize, iconSize},
    ImageSpec{"02e4la.png", labelWidth, labelHeight},
};

// The belt screen's card: drawn centred 50 units above the OK button, it holds the whole
// button on its lower part.
inline constexpr int beltWidth = 280;
inline constexpr int beltHeight = 170;

// The three ring pictures: the crowd behind the ropes, the canvas the fighters stand on and,
// below the ring's edge, the apron with the championship's name. Rows and columns of the
// picture, from its top-left corner; the match draws it centred 60 units above the content
// centre, so its top-left lies 32 left of and 108 above the content area's. A standing
// opponent's shoes reach row 535: the canvas runs on below them, and the name lies low
// enough on the apron that on every screen up to 4:9 the bottom paper, whose top edge is
// 160 units above the screen's bottom, hides it whole (at 4:9 that edge is row 548).
struct RingPicture {
    int width;
    int height;
    int postInset;    // the corner posts stand this far in from the left and right edges
    int canvasTop;    // the canvas begins at this row, under the lowest rope's posts
    int canvasFront;  // and ends here, at the ring's edge; the apron lies below it
    int titleTop;     // the championship's name on the apron, with its stars, lies in
    int titleBottom;  // these rows
};
inline constexpr RingPicture ringPicture{backdropWidth, 576, 40, 372, 540, 550, 572};

// The small red panel of the results and the confirm dialogs (frame "smallredmenu" of the
// interface sheet) leaves the lowest rows of its frame clear: on a screen 480 units tall a
// knocked-out opponent lies just below it.
inline constexpr int smallPanelClearRows = 8;

// The match screen: rings, papers, row controls, banners, results, belts, hints, notices.
inline constexpr std::array matchArt{
    ImageSpec{"localring.png", ringPicture.width, ringPicture.height},
    ImageSpec{"nationalring.png", ringPicture.width, ringPicture.height},
    ImageSpec{"worldring.png", ringPicture.width, ringPicture.height},
    ImageSpec{"sprites/papertop.jpg", backdropWidth, 250},
    ImageSpec{"sprites/paperbottom.jpg", backdropWidth, 260},
    ImageSpec{"iconcross.png", iconSize, iconSize},
    ImageSpec{"greyedicon.png", iconSize, iconSize},
    ImageSpec{"greyedlabel.png", labelWidth, labelHeight},
    ImageSpec{"leftbutton.png", rowButtonWidth, rowButtonHeight},
    ImageSpec{"leftbuttonpressed.png", rowButtonWidth, rowButtonHeight},
    ImageSpec{"rightarrow.png", rowButtonWidth, rowButtonHeight},
    ImageSpec{"rightarrowpressed.png", rowButtonWidth, rowButtonHeight},
    ImageSpec{"round1.png", 280, 80},
    ImageSpec{"round2.png", 280, 80},
    ImageSpec{"round3.png", 280, 80},
    ImageSpec{"round4.png", 280, 80},
    ImageSpec{"round5.png", 280, 80},
    ImageSpec{"round6.png", 280, 80},
    ImageSpec{"round7.png", 280, 80},
    ImageSpec{"round8.png", 280, 80},
    ImageSpec{"round9.png", 280, 80},
    ImageSpec{"enemyturn.png", 280, 72},
    ImageSpec{"youwintext.png", 200, 34},
    ImageSpec{"youlosetext.png", 200, 24},
    ImageSpec{"youlosebypoints.png", 200, 26},
    ImageSpec{"tryagaintext.png", 200, 16},
    ImageSpec{"okbutton.png", 72, 30},
    ImageSpec{"okbuttonpressed.png", 72, 30},
    ImageSpec{"localbelt.png", beltWidth, beltHeight},
    ImageSpec{"nationalbelt.png", beltWidth, beltHeight},
    ImageSpec{"worldbelt.png", beltWidth, beltHeight},
    ImageSpec{"newmovemenu.png", 280, 130},
    ImageSpec{"newattack.png", 260, 56},
    ImageSpec{"newspecial.png", 260, 56},
    ImageSpec{"newdefend.png", 260, 56},
    ImageSpec{"healthincrease.png", 260, 56},
    ImageSpec{"staminaincrease.png", 260, 56},
    ImageSpec{"hint1.png", 280, 130},
    ImageSpec{"hint2.png", 280, 130},
    ImageSpec{"hint3.png", 280, 130},
    ImageSpec{"hint4.png", 280, 130},
    ImageSpec{"hint5.png", 280, 130},
};

// The main menu, the bout selection, the poster and the statistics screen.
inline constexpr int champButtonWidth = 224;
inline constexpr int champButtonHeight = 64;
inline constexpr int headSize = 60;
// The poster's portraits: the frame fills the lower part, the top stays clear.
inline constexpr int posterFaceWidth = 140;
inline constexpr int posterFaceHeight = 180;
inline constexpr int posterFaceFrameHeight = 134;
inline constexpr int nameplateWidth = 150;
inline constexpr int nameplateHeight = 44;
inline constexpr int opponentCount = 30;

inline constexpr std::array menuArt{
    ImageSpec{"paper.jpg", backdropWidth, backdropHeight},
    ImageSpec{"localchamp.png", champButtonWidth, champButtonHeight},
    ImageSpec{"localchampbig.png", champButtonWidth, champButtonHeight},
    ImageSpec{"nationalchamp.png", champButtonWidth, champButtonHeight},
    ImageSpec{"nationalchampbig.png", champButtonWidth, champButtonHeight},
    ImageSpec{"nationalchampgrey.png", champButtonWidth, champButtonHeight},
    ImageSpec{"worldchamp.png", champButtonWidth, champButtonHeight},
    ImageSpec{"worldchampbig.png", champButtonWidth, champButtonHeight},
    ImageSpec{"worldchampgrey.png", champButtonWidth, champButtonHeight},
    ImageSpec{"statsbutton.png", champButtonWidth, champButtonHeight},
    ImageSpec{"statsbuttonbig.png", champButtonWidth, champButtonHeight},
    ImageSpec{"champstar.png", champButtonWidth, champButtonHeight},
    ImageSpec{"backbutton.png", 42, 42},
    ImageSpec{"backbuttonbig.png", 42, 42},
    ImageSpec{"blankface.png", headSize, headSize},
    ImageSpec{"ko.png", headSize, headSize},
    ImageSpec{"postertop.png", 300, 60},
    ImageSpec{"playerhead.png", posterFaceWidth, posterFaceHeight},
    ImageSpec{"playertext.png", nameplateWidth, nameplateHeight},
};

// Frames of the interface sheet that the main menu shows, each also written as an image of
// its own, "<frame>.png" at the asset folder's root, with the frame's size and pixels: the
// menu's first frame then needs none of the sheet.
inline constexpr std::array<std::string_view, 5> mainMenuSheetFrames{
    "soundbutton", "soundbuttonpressed", "musicbutton", "musicbuttonpressed", "redcross"};

// Per-opponent menu images, N = 1 to 30: heads on the bout selection (released and pressed)
// and the poster's face and name.
inline std::string miniHeadName(int n) { return "minihead" + std::to_string(n) + ".png"; }
// The pressed heads put the number before "big" for opponents 1 to 20 and after it for 21 to 30.
inline std::string miniHeadPressedName(int n) {
    return n <= 20 ? "minihead" + std::to_string(n) + "big.png" : "miniheadbig" + std::to_string(n) + ".png";
}
inline std::string posterFaceName(int n) { return "posterface" + std::to_string(n) + ".png"; }
inline std::string enemyNameName(int n) { return "enemyname" + std::to_string(n) + ".png"; }

// The tutorial's pages (each its own height, all centred at one point) and its page button,
// which lies with its top-left corner at the content area's and covers all of it.
inline constexpr std::array tutorialArt{
    ImageSpec{"tut1.png", 300, 170},  ImageSpec{"tut2.png", 300, 170},  ImageSpec{"tut3.png", 300, 170},
    ImageSpec{"tut4.png", 300, 170},  ImageSpec{"tut5.png", 300, 170},  ImageSpec{"tut6.png", 300, 170},
    ImageSpec{"tut7.png", 300, 170},  ImageSpec{"tut8.png", 300, 170},  ImageSpec{"tut9.png", 300, 170},
    ImageSpec{"tut10.png", 300, 110}, ImageSpec{"tut11.png", 300, 110}, ImageSpec{"bigbutton.png", 384, 640},
};

template <std::size_t N>
constexpr const ImageSpec* findIn(const std::array<ImageSpec, N>& list, std::string_view name) {
    for (const ImageSpec& entry : list) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// The entry of a listed image; asking for an unlisted name is a mistake in the generators.
template <std::size_t N>
const ImageSpec& specOf(const std::array<ImageSpec, N>& list, std::string_view name) {
    if (const ImageSpec* entry = findIn(list, name)) {
        return *entry;
    }
    throw std::invalid_argument("not in the art catalog: " + std::string(name));
}

}  // namespace assetgen::catalog
