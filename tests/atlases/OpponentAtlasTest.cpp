// The thirty opponent sheets and the two spare animation sheets.

#include "atlases/Atlases.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using engine::FrameRecord;

// Pins the opponent sheets, where each sheet must number and place the same 23 poses alike, so
// that one set of sequences and one sprite position serve all opponents. OpponentSheet runs for
// numbers 1 to 30; opponentName turns the number into a descriptor name, and the tables poses (one
// row per frame) and contentSizes (one row per opponent) give the expected values. Further tests
// pin fighter01 rectangle by rectangle, the width of fighter26 and the two spare sheets, which
// reuse the pose table from punch01 on.
struct PoseBounds {
    const char* name;
    int width;      // 0: differs from sheet to sheet
    int rightEdge;  // sourceX + width, the same on every sheet
    // Inclusive limits on the packed height, not positions in the frame.
    int lowest;
    int highest;
};

// Frame k of every opponent sheet is row k.
constexpr std::array<PoseBounds, 23> poses{{
    {"ko01", 256, 382, 263, 277},      {"ko02", 260, 367, 225, 239},      {"ko03", 250, 353, 175, 187},
    {"ko04", 0, 321, 107, 119},        {"ko05", 0, 331, 57, 67},          {"punch01", 270, 444, 349, 359},
    {"punch02", 310, 477, 347, 359},   {"punch03", 374, 474, 353, 363},   {"punch04", 378, 467, 347, 359},
    {"punch05", 312, 420, 333, 345},   {"punch06", 318, 422, 325, 339},   {"punch07", 282, 380, 321, 335},
    {"punch08", 284, 409, 333, 345},   {"punch09", 322, 475, 345, 355},   {"punch10", 260, 433, 353, 361},
    {"punched01", 256, 425, 341, 349}, {"punched02", 246, 411, 325, 335}, {"punched03", 238, 399, 315, 325},
    {"punched04", 242, 400, 307, 323}, {"stance01", 256, 429, 345, 355},  {"stance02", 258, 429, 349, 359},
    {"stance03", 260, 433, 351, 363},  {"stance04", 264, 435, 355, 365},
}};

// Row n - 1 holds the width and height for opponent n: fighter26 is row 25, {2044, 1033}.
constexpr std::array<std::array<int, 2>, 30> contentSizes{{
    {2048, 1044}, {2022, 1038}, {2002, 1051}, {2018, 1049}, {2022, 1040}, {2022, 1038}, {2022, 1046},
    {2048, 1056}, {2022, 1042}, {2018, 1049}, {2012, 1059}, {2048, 1037}, {2022, 1048}, {2044, 1045},
    {2022, 1034}, {2048, 1036}, {2048, 1040}, {2024, 1051}, {2022, 1050}, {2022, 1026}, {2046, 1023},
    {2022, 1030}, {2048, 1038}, {2048, 1035}, {2030, 1053}, {2044, 1033}, {2036, 1053}, {2006, 1061},
    {2022, 1024}, {2028, 1037},
}};

// 7 becomes "fighter07" and 12 becomes "fighter12". The same text labels the parameterised tests,
// where GoogleTest accepts only letters, digits and underscores.
std::string opponentName(int number) { return (number < 10 ? "fighter0" : "fighter") + std::to_string(number); }

class OpponentSheet : public testing::TestWithParam<int> {
protected:
    const atlases::SheetInfo& info() const { return atlases::atlas(opponentName(GetParam())); }
};

TEST_P(OpponentSheet, HasItsContentSize) {
    const auto& sheet = info().getSheet();
    EXPECT_EQ(sheet.sheetContentWidth, contentSizes[static_cast<std::size_t>(GetParam() - 1)][0]);
    EXPECT_EQ(sheet.sheetContentHeight, contentSizes[static_cast<std::size_t>(GetParam() - 1)][1]);
    EXPECT_LE(sheet.sheetContentWidth, 2048);
}

// The animation sequences address poses by number: ko 16-19 then 1-5, punch 6-15, stance 20-23.
TEST_P(OpponentSheet, NumbersTheTwentyThreePosesLikeEveryOpponent) {
    ASSERT_EQ(info().frameCount(), 23);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // Row i must be frame i + 1: punch01 at i = 5 is 6 and stance04 at i = 22 is 23. A
        // different number would make a sequence show a different pose.
        EXPECT_EQ(info().getFrameIndex(poses[i].name), static_cast<int>(i) + 1) << poses[i].name;
    }
}

// Every pose is cut from a 600 x 375 frame and stands on its bottom line, so a sprite that
// switches poses keeps its centre and its feet where they were.
TEST_P(OpponentSheet, PosesStayInRegisterOnTheBottomLine) {
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const PoseBounds& pose = poses[i];
        // Frames are taken by position here, so the pose names in the messages hold only while the
        // numbering test passes.
        const FrameRecord& f = info().getSheet().frames[i];
        // Stops before the source fields are dereferenced, since an untrimmed frame has none.
        ASSERT_TRUE(f.trimmed()) << pose.name;
        EXPECT_EQ(f.drawnWidth(), 600) << pose.name;
        EXPECT_EQ(f.drawnHeight(), 375) << pose.name;
        // On fighter01, ko01 starts 102 down and is 273 high, 375 in all; its right edge is 126 +
        // 256 = 382.
        EXPECT_EQ(*f.sourceY + f.height, 375) << pose.name;
        EXPECT_EQ(*f.sourceX + f.width, pose.rightEdge) << pose.name;
        if (pose.width != 0) {
            EXPECT_EQ(f.width, pose.width) << pose.name;
        }
        EXPECT_GE(f.height, pose.lowest) << pose.name;
        EXPECT_LE(f.height, pose.highest) << pose.name;
    }
    // The widths of these two vary by sheet, marked 0 in the table, and are held to ranges
    // instead.
    const FrameRecord& ko04 = info().getSheet().frames[3];
    const FrameRecord& ko05 = info().getSheet().frames[4];
    EXPECT_GE(ko04.width, 232);
    EXPECT_LE(ko04.width, 244);
    EXPECT_GE(ko05.width, 230);
    EXPECT_LE(ko05.width, 240);
    // The last knockout pose is the lowest: its top lies 308 to 318 below the frame's top.
    EXPECT_GE(*ko05.sourceY, 308);
    // The limits agree with the table's heights for ko05: 375 - 57 = 318 and 375 - 67 = 308.
    EXPECT_LE(*ko05.sourceY, 318);
}

// Going down, each pose is lower than the one before; taking a punch sinks, the guard rises.
TEST_P(OpponentSheet, PoseHeightsRiseAndFallInOrder) {
    // All poses end on the same bottom line, so the packed height alone tells how high the figure
    // reaches.
    auto height = [&](const char* name) { return info().frame(name)->height; };
    EXPECT_GT(height("ko01"), height("ko02"));
    EXPECT_GT(height("ko02"), height("ko03"));
    EXPECT_GT(height("ko03"), height("ko04"));
    EXPECT_GT(height("ko04"), height("ko05"));
    EXPECT_GT(height("punched01"), height("punched02"));
    EXPECT_GT(height("punched02"), height("punched03"));
    EXPECT_GT(height("punched03"), height("punched04"));
    // The table's ranges overlap (stance01 345 to 355, stance02 349 to 359), so it takes these
    // strict comparisons to fix the order within a sheet.
    EXPECT_LT(height("stance01"), height("stance02"));
    EXPECT_LT(height("stance02"), height("stance03"));
    EXPECT_LT(height("stance03"), height("stance04"));
}

// The end of Range is exclusive, giving 1 to 30.
INSTANTIATE_TEST_SUITE_P(Opponents, OpponentSheet, testing::Range(1, 31),
                         [](const testing::TestParamInfo<int>& p) { return opponentName(p.param); });

TEST(OpponentSheets, SevenAreExactlyTheWidestAllowed) {
    int widest = 0;
    for (int number = 1; number <= 30; ++number) {
        // The comparison counts as 1 or 0, so widest is a number of sheets, not a width.
        widest += atlases::atlas(opponentName(number)).getSheet().sheetContentWidth == 2048;
    }
    EXPECT_EQ(widest, 7);
}

TEST(OpponentSheets, FirstOpponentKeepsItsDrawnLayout) {
    struct Row {
        const char* name;
        int x, y, width, height, sourceX, sourceY;
    };
    // Neighbours show the gap of 2: ko01 ends at 770 + 256 = 1026 and ko02 starts at 1028. The
    // source width and height have no columns because they are 600 and 375 for each row.
    constexpr std::array<Row, 23> drawn{{
        {"ko01", 770, 720, 256, 273, 126, 102},        {"ko02", 1028, 716, 260, 231, 107, 144},
        {"ko03", 1796, 694, 250, 181, 103, 194},       {"ko04", 1796, 877, 240, 113, 81, 262},
        {"ko05", 1028, 949, 236, 61, 95, 314},         {"punch01", 326, 361, 270, 355, 174, 20},
        {"punch02", 758, 2, 310, 353, 167, 22},        {"punch03", 2, 2, 374, 357, 100, 18},
        {"punch04", 378, 2, 378, 353, 89, 22},         {"punch05", 1070, 2, 312, 339, 108, 36},
        {"punch06", 1384, 2, 318, 333, 104, 42},       {"punch07", 2, 714, 282, 327, 98, 48},
        {"punch08", 1704, 2, 284, 337, 125, 38},       {"punch09", 2, 361, 322, 351, 153, 24},
        {"punch10", 1126, 343, 260, 357, 173, 18},     {"punched01", 1538, 694, 256, 347, 169, 28},
        {"punched02", 1290, 702, 246, 331, 165, 44},   {"punched03", 286, 718, 238, 321, 161, 54},
        {"punched04", 526, 720, 242, 313, 158, 62},    {"stance01", 1648, 341, 256, 351, 173, 24},
        {"stance02", 1388, 337, 258, 355, 171, 20},    {"stance03", 864, 357, 260, 357, 173, 18},
        {"stance04", 598, 357, 264, 361, 171, 14},
    }};
    const auto& info = atlases::atlas("fighter01");
    for (const Row& row : drawn) {
        const FrameRecord* f = info.frame(row.name);
        ASSERT_NE(f, nullptr) << row.name;
        EXPECT_EQ(f->x, row.x) << row.name;
        EXPECT_EQ(f->y, row.y) << row.name;
        EXPECT_EQ(f->width, row.width) << row.name;
        EXPECT_EQ(f->height, row.height) << row.name;
        EXPECT_EQ(f->sourceX, row.sourceX) << row.name;
        EXPECT_EQ(f->sourceY, row.sourceY) << row.name;
        EXPECT_EQ(f->sourceWidth, 600) << row.name;
        EXPECT_EQ(f->sourceHeight, 375) << row.name;
    }
    // ko05 is drawn as a 600 x 375 object whose pixels fill its bottom 61 rows from 95 to 331.
    const FrameRecord& ko05 = *info.frame("ko05");
    EXPECT_EQ(*ko05.sourceX + ko05.width, 331);
    EXPECT_EQ(*ko05.sourceY, 375 - 61);
}

// A content size is the image's, never derived from the frames: fighter26's frames end 14
// short of its right edge.
TEST(OpponentSheets, TwentySixthSheetIsWiderThanItsFrames) {
    const auto& sheet = atlases::atlas("fighter26").getSheet();
    int right = 0;
    for (const FrameRecord& f : sheet.frames) {
        right = std::max(right, f.x + f.width);
    }
    EXPECT_EQ(sheet.sheetContentWidth, 2044);
    EXPECT_EQ(sheet.sheetContentHeight, 1033);
    // The frames end at 2030. Less the border of 2, 12 columns are spare, the most that the border
    // rule in AtlasRulesTest.cpp allows an opponent sheet.
    EXPECT_EQ(sheet.sheetContentWidth - right, 14);
}

TEST(SpareAnimationSheets, HoldTheirPosesWithoutKnockouts) {
    const auto& animation = atlases::atlas("animation");
    EXPECT_EQ(animation.getSheet().sheetContentWidth, 2004);
    EXPECT_EQ(animation.getSheet().sheetContentHeight, 1041);
    ASSERT_EQ(animation.frameCount(), 18);
    // Without the five ko rows the numbers move down by five: punch01 at i = 5 becomes 1 and
    // stance04 at i = 22 becomes 18.
    for (std::size_t i = 5; i < poses.size(); ++i) {
        EXPECT_EQ(animation.getFrameIndex(poses[i].name), static_cast<int>(i) - 4) << poses[i].name;
    }
    EXPECT_EQ(animation.getFrameIndex("ko01"), std::nullopt);

    const auto& old = atlases::atlas("animation_old");
    EXPECT_EQ(old.getSheet().sheetContentWidth, 1048);
    EXPECT_EQ(old.getSheet().sheetContentHeight, 365);
    ASSERT_EQ(old.frameCount(), 4);
    EXPECT_EQ(old.getFrameIndex("stance01"), 1);
    EXPECT_EQ(old.getFrameIndex("stance04"), 4);

    // Pointers let one loop walk both sheets, which keep the opponents' 600 x 375 frame and bottom
    // line.
    for (const auto* info : {&animation, &old}) {
        for (const FrameRecord& f : info->getSheet().frames) {
            EXPECT_EQ(f.drawnWidth(), 600);
            EXPECT_EQ(f.drawnHeight(), 375);
            EXPECT_EQ(*f.sourceY + f.height, 375);
        }
    }
}

}  // namespace
