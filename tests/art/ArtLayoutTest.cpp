// The images fit the places the screens give them: rows 42 units apart with an icon and a
// label on each side, backgrounds that cover phones of every shape, result texts on the
// small red panel above their buttons, notices and hints around their OK button, heads in
// the bout grid's cells, the poster's pieces apart, and tutorial pages that leave in view
// what they explain. Positions are content units; sizes are the built files' own.

#include "ArtFiles.h"

#include "atlases/Atlases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arttest {
namespace {

namespace catalog = assetgen::catalog;

// An axis-aligned box in content units with y growing downwards, so top is the smaller number. The
// checks assume left <= right and top <= bottom.
struct Rect {
    double left, top, right, bottom;
    // The comparisons are strict, so boxes that only share an edge do not intersect and pieces may
    // stand flush against each other.
    bool intersects(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    // Edges may coincide here: a box contains itself, and a backdrop that ends exactly at the
    // screen's edge still covers it.
    bool contains(const Rect& o) const {
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
};

// Dividing by 2.0 keeps the half units of odd sizes: a width of 41 centred at 23 runs from 2.5 to
// 43.5.
Rect centredAt(double x, double y, const PixelSize& s) {
    return {x - s.width / 2.0, y - s.height / 2.0, x + s.width / 2.0, y + s.height / 2.0};
}

// A missing image has already failed the test in builtSize and becomes a box of no size at (x, y),
// so the later checks still run.
Rect placed(const std::string& image, double x, double y) { return centredAt(x, y, builtSize(image)); }

// Gives the whole drawn size of a frame in the interface sheet, which for a trimmed frame includes
// its transparent border. An unknown frame fails the test and counts as 0 x 0.
PixelSize frameSize(const char* frame) {
    const engine::FrameRecord* record = atlases::atlas("sprites.uispritesheet").frame(frame);
    if (record == nullptr) {
        ADD_FAILURE() << "no interface frame " << frame;
        return {};
    }
    return {record->drawnWidth(), record->drawnHeight()};
}

// The visible screen in content units: the 320 x 480 area letterboxed on screens of other
// shapes, so that one side shows more than the content area.
struct Screen {
    const char* name;
    double L, T, R, B;
    // The centre is the same for each screen listed below, because the extra space is split
    // evenly: -44 and 524 average to 240, -20 and 340 to 160. A screen with uneven margins would
    // need a computed centre.
    double cx() const { return 160; }
    double cy() const { return 240; }
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all{
        {"320x480", 0, 0, 320, 480},
        {"16:9 phone", 0, -44, 320, 524},
        {"19.5:9 phone", 0, -106, 320, 586},
        {"4:3 tablet", -20, 0, 340, 480},
    };
    return all;
}

const Screen plain{"320x480", 0, 0, 320, 480};

// Rows count from 1 and hang from the visible top, not from the content area: row 1 is at 93 and
// row 2 at 135 on the plain screen, but row 1 is at 49 on the 16:9 phone.
double rowY(const Screen& s, int k) { return s.T + 93 + 42 * (k - 1); }

TEST(MatchRowArt, IconsAndLabelsFitTheRowGridAndTheTwoSidesMeetWithoutOverlap) {
    const PixelSize icon = builtSize("atkIcon1a.png");
    const PixelSize label = builtSize("atkLabel1.png");
    // Row centres are one pitch apart, so an image no taller than the pitch cannot reach into the
    // row above or below.
    EXPECT_LE(icon.height, catalog::rowPitch);
    EXPECT_LE(label.height, catalog::rowPitch);
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        // Both sides use the same distances, 23 for icons and 104 for labels, measured from their
        // own screen edge. The narrowest screens are therefore the tightest: at 320 units the
        // label centres are at 104 and 216, which leaves 112 units for two half labels.
        const Rect playerIcon = placed("atkIcon1a.png", s.L + 23, rowY(s, 1));
        const Rect playerLabel = placed("atkLabel1.png", s.L + 104, rowY(s, 1));
        const Rect enemyLabel = placed("hea_attack.png", s.R - 104, rowY(s, 1));
        const Rect enemyIcon = placed("02a.png", s.R - 23, rowY(s, 1));
        EXPECT_GE(playerIcon.left, s.L);
        EXPECT_LE(enemyIcon.right, s.R);
        EXPECT_FALSE(playerIcon.intersects(playerLabel));
        EXPECT_FALSE(enemyIcon.intersects(enemyLabel));
        // The opponent's defend shows the player's attack rows beside the opponent's labels.
        EXPECT_FALSE(playerLabel.intersects(enemyLabel));
        EXPECT_FALSE(placed("atkLabel1.png", s.L + 104, rowY(s, 1))
                         .intersects(placed("atkLabel1.png", s.L + 104, rowY(s, 2))));
    }
}

// The geometry checks measure one icon and a few labels; equal sizes are what carry their results
// over to the other images that can stand in the same places.
TEST(MatchRowArt, EveryRowImageHasTheSizeOfItsKind) {
    const PixelSize icon = builtSize("atkIcon1a.png");
    const PixelSize label = builtSize("atkLabel1.png");
    for (const char* name : {"iconcross.png", "greyedicon.png", "specialstar.png", "02e4ic.png", "07c.png",
                             "dummyenemyicon.png", "dummyplayerspecialicon.png", "defIcon3.png"}) {
        EXPECT_EQ(builtSize(name), icon) << name;
    }
    for (const char* name : {"greyedlabel.png", "hea_attack.png", "counter.png", "playercounter.png", "def.png",
                             "02e4la.png", "dummyenemylabel.png", "defLabel3.png"}) {
        EXPECT_EQ(builtSize(name), label) << name;
    }
}

TEST(MatchRowArt, RowButtonShowsBesideThePlayerLabelAndTheDefendArrowBesideTheOpponentLabel) {
    // Equal sizes keep a centred button from shifting or changing its outline when the pressed
    // picture replaces the normal one.
    EXPECT_EQ(builtSize("leftbutton.png"), builtSize("leftbuttonpressed.png"));
    EXPECT_EQ(builtSize("rightarrow.png"), builtSize("rightarrowpressed.png"));
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        const Rect button = placed("leftbutton.png", s.L + 98, rowY(s, 1));
        const Rect label = placed("atkLabel1.png", s.L + 104, rowY(s, 1));
        // The button's centre lies 6 units left of the label's, so showing more than 10 units on
        // the right takes a button over 32 units wider than the label.
        EXPECT_GT(button.right, label.right + 10) << "the tab right of the label must show";
        EXPECT_GE(button.left, s.L);
        EXPECT_FALSE(button.intersects(placed("leftbutton.png", s.L + 98, rowY(s, 2))));

        const Rect arrow = placed("rightarrow.png", s.R - 98, rowY(s, 1));
        const Rect enemyLabel = placed("hea_attack.png", s.R - 104, rowY(s, 1));
        // This mirrors the button check: the arrow's centre is 6 units right of the opponent
        // label's, and its free part must show on the left.
        EXPECT_LT(arrow.left, enemyLabel.left - 10) << "the arrow left of the label must show";
        EXPECT_LE(arrow.right, s.R);
    }
}

TEST(MatchBackdrops, RingAndPapersCoverScreensOfEveryShape) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        // The ring's centre is 60 units above the screen's. The tallest phone sets its least
        // height: from a centre at 180 up to -106 is 286 units, so 572 in all.
        const Rect ring = placed("localring.png", s.cx(), s.cy() - 60);
        // The paper's centre is above the visible top, so only its lower part shows. Reaching 37
        // units into the screen from 69 above it takes a height of at least 212.
        const Rect top = placed("sprites/papertop.jpg", s.cx(), s.T - 69);
        const Rect bottom = placed("sprites/paperbottom.jpg", s.cx(), s.B - 30);
        // The top paper holds the opponent's status row and stops above the first row.
        EXPECT_TRUE(top.contains({s.L, s.T, s.R, s.T + 20 + 17}));
        // Row 1's icon is centred on rowY, so its upper edge is half an icon higher, and the paper
        // must end by there.
        EXPECT_LE(top.bottom, rowY(s, 1) - catalog::iconSize / 2.0);
        // The bottom paper holds the action buttons and the player's status row, also where
        // the tutorial puts them.
        const PixelSize action = frameSize("attackbutton");
        EXPECT_TRUE(bottom.contains({s.L, s.B - 116 - action.height / 2.0, s.R, s.B}));
        // From a centre 30 units above the screen's bottom, reaching up to 137 takes a paper at
        // least 214 units high.
        EXPECT_TRUE(bottom.contains({s.L, s.B - 137, s.R, s.B}));
        // The ring fills everything between the papers.
        EXPECT_TRUE(ring.contains({s.L, s.T, s.R, bottom.top}));
        // Only the local ring is placed, so the other two must share its size for the coverage to
        // hold for them as well.
        for (const char* other : {"nationalring.png", "worldring.png"}) {
            EXPECT_EQ(builtSize(other), builtSize("localring.png"));
        }
    }
}

TEST(MenuBackdrops, PaperAndThePageButtonCoverTheScreen) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        // One picture has to serve the widest and the tallest screen at once: 360 units across for
        // the tablet and 692 down for the 19.5:9 phone.
        EXPECT_TRUE(placed("paper.jpg", s.cx(), s.cy()).contains({s.L, s.T, s.R, s.B}));
    }
    // The tutorial's page button lies with its top-left corner at the content area's.
    const PixelSize button = builtSize("bigbutton.png");
    EXPECT_GE(button.width, 320);
    EXPECT_GE(button.height, 480);
}

TEST(MatchResults, TextsLieOnTheSmallPanelAboveTheirButtons) {
    const Screen& s = plain;
    const Rect panel = centredAt(s.cx(), s.T + 200, frameSize("smallredmenu"));
    // Both kinds of button are centred 220 below the top, but their heights may differ, so each
    // text is measured against the upper edge of the button it appears with.
    const double yesTop = s.T + 220 - frameSize("yesbutton").height / 2.0;
    const double okTop = s.T + 220 - builtSize("okbutton.png").height / 2.0;
    // One result text: its centre's distance below the screen's top, and the upper edge of the
    // buttons that it must not pass.
    struct Text {
        const char* image;
        double y;
        double buttonsTop;
    };
    for (const Text& t : {Text{"youlosetext.png", 170, yesTop}, Text{"youlosebypoints.png", 175, yesTop},
                          Text{"tryagaintext.png", 190, yesTop}, Text{"youwintext.png", 185, okTop}}) {
        SCOPED_TRACE(t.image);
        const Rect r = placed(t.image, s.cx(), s.T + t.y);
        EXPECT_TRUE(panel.contains(r));
        EXPECT_LE(r.bottom, t.buttonsTop);
    }
    EXPECT_EQ(builtSize("okbutton.png"), builtSize("okbuttonpressed.png"));
    // The knockout loss shows its text above "try again?" without the two overlapping.
    EXPECT_LE(placed("youlosetext.png", s.cx(), s.T + 170).bottom, placed("tryagaintext.png", s.cx(), s.T + 190).top);
}

TEST(MatchResults, BeltsAndBannersFitTheContentWidth) {
    for (const char* name : {"localbelt.png", "nationalbelt.png", "worldbelt.png", "enemyturn.png", "round1.png",
                             "round9.png"}) {
        // Centred at 160, a picture stays within 0 and 320 exactly when it is no wider than 320.
        const Rect r = placed(name, 160, 240);
        EXPECT_GE(r.left, 0) << name;
        EXPECT_LE(r.right, 320) << name;
    }
    // The belt screen: the belt card holds the whole OK button, and both are on screen.
    const Rect belt = placed("localbelt.png", 160, 170);
    // The button's centre is 50 units below the card's, so the card must be at least 100 units
    // taller than the button to hold it.
    const Rect ok = placed("okbutton.png", 160, 220);
    EXPECT_GE(belt.top, 0);
    EXPECT_TRUE(belt.contains(ok));
}

TEST(MatchNotices, NoticePanelAndHintsHoldTheirOkButton) {
    const Rect ok = placed("okbutton.png", 160, 190);
    const Rect panel = placed("newmovemenu.png", 160, 170);
    EXPECT_TRUE(panel.contains(ok));
    for (const char* notice : {"newattack.png", "newspecial.png", "newdefend.png", "healthincrease.png",
                               "staminaincrease.png"}) {
        SCOPED_TRACE(notice);
        const Rect r = placed(notice, 160, 145);
        // The notice is centred 25 units above the panel's centre, so its upper edge is the one
        // that comes closest to the panel's border.
        EXPECT_TRUE(panel.contains(r));
        EXPECT_LE(r.bottom, ok.top) << "the OK button is drawn under the notice";
    }
    for (int n = 1; n <= 5; ++n) {
        const std::string hint = "hint" + std::to_string(n) + ".png";
        // Hints are checked without the panel: each picture must itself surround the button, whose
        // centre is 25 units below its own.
        EXPECT_TRUE(placed(hint, 160, 165).contains(ok)) << hint;
    }
}

TEST(MenuArt, MainMenuButtonsStandApartAndTheirOtherLooksMatch) {
    // Offsets from the screen's centre at 240, in steps of 73: the buttons are centred at 45, 118,
    // 191 and 264, so none may be taller than 73.
    const double ys[] = {-195, -122, -49, 24};
    const char* buttons[] = {"localchamp.png", "nationalchamp.png", "worldchamp.png", "statsbutton.png"};
    for (int i = 0; i < 4; ++i) {
        const Rect r = placed(buttons[i], 160, 240 + ys[i]);
        EXPECT_GE(r.left, 0) << buttons[i];
        EXPECT_LE(r.right, 320) << buttons[i];
        // The buttons run from top to bottom, so comparing each with the one before it is enough;
        // the first has none above it.
        if (i > 0) {
            EXPECT_FALSE(r.intersects(placed(buttons[i - 1], 160, 240 + ys[i - 1]))) << buttons[i];
        }
    }
    for (const char* name : {"localchampbig.png", "nationalchampbig.png", "nationalchampgrey.png",
                             "worldchampbig.png", "worldchampgrey.png", "statsbuttonbig.png", "champstar.png"}) {
        EXPECT_EQ(builtSize(name), builtSize("localchamp.png")) << name;
    }
    EXPECT_EQ(builtSize("backbutton.png"), builtSize("backbuttonbig.png"));
}

TEST(MenuArt, HeadsFitTheBoutGridCellsBelowTheHeader) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        // The grid's steps follow the visible screen. On 320 x 480 they are 64 across and 480 /
        // 8.5 + 4, about 60.5, down, which are the smallest of the four screens.
        const double widthUnit = (s.R - s.L) / 5;
        const double heightUnit = (s.B - s.T) / 8.5 + 4;
        for (const char* name : {"minihead1.png", "minihead1big.png", "miniheadbig21.png", "blankface.png", "ko.png"}) {
            const PixelSize head = builtSize(name);
            EXPECT_LE(head.width, widthUnit) << name;
            EXPECT_LE(head.height, heightUnit) << name;
        }
        const Rect header = placed("localchamp.png", s.cx(), s.T + 37);
        const Rect back = placed("backbutton.png", s.L + 27, s.T + 27);
        // The first head is centred one step in and two steps down, at about (64, 121) on the
        // plain screen. Its upper edge is the limit for the header.
        const Rect firstCell = placed("minihead1.png", s.L + widthUnit, s.T + 2 * heightUnit);
        EXPECT_FALSE(header.intersects(back));
        EXPECT_LE(header.bottom, firstCell.top);
    }
}

TEST(MenuArt, PosterPiecesStandApart) {
    const Screen& s = plain;
    const Rect playerFace = placed("playerhead.png", s.cx() - 70, s.cy() - 80);
    const Rect enemyFace = placed("posterface1.png", s.cx() + 70, s.cy() - 80);
    const Rect playerName = placed("playertext.png", s.cx() - 82, s.cy() + 75);
    const Rect enemyName = placed("enemyname1.png", s.cx() + 82, s.cy() + 75);
    const Rect head = placed("postertop.png", s.cx(), s.T + 40);
    // The face centres are 140 units apart and the name centres 164, so pictures of equal width
    // may be as wide as that.
    EXPECT_FALSE(playerFace.intersects(enemyFace));
    EXPECT_FALSE(playerName.intersects(enemyName));
    EXPECT_LE(playerFace.bottom, playerName.top);
    EXPECT_LE(head.bottom, s.T + 82 - 8) << "the record heading goes below the poster head";
    // The screen's edge is the tighter limit for the names: the centre at 78 allows a width of
    // 156, less than the 164 between the two centres.
    EXPECT_GE(playerName.left, 0);
    EXPECT_LE(enemyName.right, 320);
    // The boxes above use opponent 1 only; matching sizes extend the result to each opponent up to
    // opponentCount.
    for (int n = 1; n <= catalog::opponentCount; ++n) {
        EXPECT_EQ(builtSize(catalog::posterFaceName(n)), builtSize("playerhead.png")) << n;
        EXPECT_EQ(builtSize(catalog::enemyNameName(n)), builtSize("playertext.png")) << n;
    }
}

TEST(TutorialArt, PagesLeaveInViewWhatTheyExplain) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        const Rect moveIcon = placed("02c.png", s.L + 23, rowY(s, 1));
        // The banner hangs from the visible bottom while the pages follow the centre, so the room
        // between them is smallest on the screens 480 units high.
        const Rect lowerBanner = centredAt(s.cx(), s.B - 137, frameSize("starbanner"));
        const Rect pause = centredAt(s.R - 33, s.T + 33, frameSize("pausebutton"));
        for (int n = 1; n <= 11; ++n) {
            const std::string page = "tut" + std::to_string(n) + ".png";
            const Rect r = placed(page, s.cx(), s.cy() - 30);
            EXPECT_GE(r.left, s.L) << page;
            EXPECT_LE(r.right, s.R) << page;
            // A page may overlap the banner's box by up to 6 units before this fails.
            EXPECT_LE(r.bottom, lowerBanner.top + 6) << page;
            EXPECT_FALSE(r.intersects(pause)) << page;
            if (n >= 6 && n <= 8) {
                EXPECT_FALSE(r.intersects(moveIcon)) << page << " hides the move icon it explains";
            }
            if (n >= 10) {
                // The last two pages must leave the opponent's icons and labels in view in rows 1
                // and 2; lower rows are not checked.
                for (int k = 1; k <= 2; ++k) {
                    EXPECT_FALSE(r.intersects(placed("02a.png", s.R - 23, rowY(s, k)))) << page;
                    EXPECT_FALSE(r.intersects(placed("hea_attack.png", s.R - 104, rowY(s, k)))) << page;
                }
            }
        }
    }
}

}  // namespace
}  // namespace arttest
