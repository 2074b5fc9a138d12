// The damage and plus stars, the defended markers and the numerals.

#include "atlases/Atlases.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::FrameRecord;

// Pins the layout of the effect sheets and the numerals, so that an amount maps to a known frame
// and place. Each RowSheetCase describes one single-row sheet, and the parameterised test
// recomputes every name and x position from it; twoDigits supplies the padded number that ends a
// name. The plain tests then cover names without a frame, the positions the two star sheets share,
// and the numerals, whose widths vary and are checked by range.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

struct RowSheetCase {
    const char* atlas;
    const char* word;
    // 0 for the stars and 1 for the defended markers, so star amount 7 is frame 8 but defended
    // amount 7 is frame 7.
    int firstAmount;
    int count;
    int cellWidth;
    int cellHeight;
    int contentWidth;
    int contentHeight;
    int firstX;  // frame 1, the rightmost cell
};
// GoogleTest finds this by its name and prints a case as its sheet name.
void PrintTo(const RowSheetCase& c, std::ostream* os) { *os << c.atlas; }

class EffectSheet : public testing::TestWithParam<RowSheetCase> {};

// One row of equal untrimmed cells, 2 apart, frame 1 rightmost and the amounts running left.
TEST_P(EffectSheet, LaysAmountsRightToLeftInOneRow) {
    const RowSheetCase& c = GetParam();
    const auto& info = atlases::atlas(c.atlas);
    EXPECT_EQ(info.getSheet().sheetContentWidth, c.contentWidth);
    EXPECT_EQ(info.getSheet().sheetContentHeight, c.contentHeight);
    ASSERT_EQ(info.frameCount(), c.count);
    for (int k = 1; k <= c.count; ++k) {
        const std::string name = c.word + twoDigits(c.firstAmount + k - 1);
        // Stopping on a wrong number keeps the dereference of frame(name) below from meeting a
        // missing frame.
        ASSERT_EQ(info.getFrameIndex(name), k) << name;
        const FrameRecord& f = *info.frame(name);
        // Each step left is one cell plus the gap of 2: damagestar20 is frame 21, at 822 - 41 * 20
        // = 2, the left border.
        EXPECT_EQ(f.x, c.firstX - (c.cellWidth + 2) * (k - 1)) << name;
        EXPECT_EQ(f.y, 2) << name;
        EXPECT_EQ(f.width, c.cellWidth) << name;
        EXPECT_EQ(f.height, c.cellHeight) << name;
        EXPECT_FALSE(f.trimmed()) << name;
    }
    EXPECT_EQ(info.getSheet().frames.back().x, 2);
}

// The content widths follow from the rightmost cell: 822 + 39 + 2 = 863 for the stars and 1278 +
// 114 + 2 = 1394 for the defended markers.
INSTANTIATE_TEST_SUITE_P(Effects, EffectSheet,
                         testing::Values(RowSheetCase{"damagestars", "damagestar", 0, 21, 39, 39, 863, 43, 822},
                                         RowSheetCase{"plusstars", "plusstar", 0, 21, 39, 39, 863, 43, 822},
                                         RowSheetCase{"defended", "defended", 1, 12, 114, 44, 1394, 48, 1278}),
                         [](const testing::TestParamInfo<RowSheetCase>& p) { return std::string(p.param.atlas); });

TEST(EffectSheets, AmountsWithoutAPictureHaveNoFrame) {
    const auto& damage = atlases::atlas("damagestars");
    const auto& plus = atlases::atlas("plusstars");
    const auto& defended = atlases::atlas("defended");
    EXPECT_EQ(damage.getFrameIndex("damagestar00"), 1);
    EXPECT_EQ(damage.getFrameIndex("damagestar07"), 8);
    EXPECT_EQ(plus.getFrameIndex("plusstar20"), 21);
    EXPECT_EQ(damage.frame("damagestar00")->x, 822);
    for (const char* missing : {"damagestar21", "damagestar7", "damagestar", "plusstar21", "plusstar5", "Plusstar05"}) {
        EXPECT_EQ(damage.getFrameIndex(missing), std::nullopt) << missing;
        EXPECT_EQ(plus.getFrameIndex(missing), std::nullopt) << missing;
    }
    for (const char* missing : {"defended00", "defended13", "defended3", "defended"}) {
        EXPECT_EQ(defended.getFrameIndex(missing), std::nullopt) << missing;
    }
}

TEST(EffectSheets, StarSheetsShareTheirRectangles) {
    const auto& damage = atlases::atlas("damagestars").getSheet().frames;
    const auto& plus = atlases::atlas("plusstars").getSheet().frames;
    ASSERT_EQ(damage.size(), plus.size());
    for (std::size_t i = 0; i < damage.size(); ++i) {
        EXPECT_EQ(damage[i].x, plus[i].x);
        EXPECT_EQ(damage[i].y, plus[i].y);
    }
}

TEST(NumeralSheet, HoldsThirtyTwoDigitNames) {
    const auto& info = atlases::atlas("numbers");
    EXPECT_EQ(info.getSheet().sheetContentWidth, 458);
    EXPECT_EQ(info.getSheet().sheetContentHeight, 22);
    ASSERT_EQ(info.frameCount(), 30);
    for (int n = 1; n <= 30; ++n) {
        const FrameRecord& f = *info.frame(twoDigits(n));
        EXPECT_EQ(info.getFrameIndex(twoDigits(n)), n);
        EXPECT_GE(f.width, 4);
        EXPECT_LE(f.width, 19);
        // With 2 above and 2 below, the taller height of 18 fills the content height of 22.
        EXPECT_TRUE(f.height == 17 || f.height == 18) << n;
        EXPECT_EQ(f.y, 2);
        EXPECT_FALSE(f.trimmed());
    }
    EXPECT_EQ(info.getFrameIndex("1"), std::nullopt);
    EXPECT_EQ(info.getFrameIndex("00"), std::nullopt);
    EXPECT_EQ(info.getFrameIndex("31"), std::nullopt);
}

}  // namespace
