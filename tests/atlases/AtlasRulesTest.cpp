// The layout rules every atlas descriptor keeps, checked for each descriptor the game ships.

#include "atlases/Atlases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

using atlases::SheetInfo;
using engine::FrameRecord;

bool isOpponentLike(std::string_view name) { return name.starts_with("fighter") || name.starts_with("animation"); }

std::string describe(const SheetInfo& info, int k) {
    const FrameRecord& f = info.getSheet().frames[static_cast<std::size_t>(k - 1)];
    return info.names()[static_cast<std::size_t>(k - 1)] + " at " + std::to_string(f.x) + "," + std::to_string(f.y) +
           " " + std::to_string(f.width) + "x" + std::to_string(f.height);
}

class EveryAtlas : public testing::TestWithParam<std::string_view> {
protected:
    const SheetInfo& info() const { return atlases::atlas(GetParam()); }
    const std::vector<FrameRecord>& frames() const { return info().getSheet().frames; }
};

// Rules 1 and 2: the index maps the n names one to one onto 1..n, in ascending byte order.
TEST_P(EveryAtlas, NumbersFramesOneToOneInByteOrderOfNames) {
    const auto& names = info().names();
    ASSERT_EQ(names.size(), frames().size());
    ASSERT_FALSE(names.empty());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(info().getFrameIndex(names[i]), static_cast<int>(i) + 1) << names[i];
        if (i > 0) {
            // std::string compares by unsigned character code.
            EXPECT_LT(names[i - 1], names[i]) << "frames " << i << " and " << i + 1;
        }
    }
}

// Rule 3: lower-case letters and digits; a numbered name ends in two digits.
TEST_P(EveryAtlas, NamesAreLowerCaseWithTwoDigitNumbers) {
    for (const std::string& name : info().names()) {
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        })) << name;
        const bool singleDigitStar = name == "bluestar1" || name == "bluestar2" || name == "bluestar3";
        if (std::isdigit(static_cast<unsigned char>(name.back())) && !singleDigitStar) {
            ASSERT_GE(name.size(), 2u);
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(name[name.size() - 2]))) << name;
        }
    }
}

// Rules 4 and 6: a border of at least 2 all round, exactly 2 on the left and the top; the
// content size covers the frames and their border (opponent sheets by at most 12 more).
TEST_P(EveryAtlas, FramesLieInsideTheBorderOfTheContent) {
    const auto& sheet = info().getSheet();
    int left = sheet.sheetContentWidth;
    int top = sheet.sheetContentHeight;
    int right = 0;
    int bottom = 0;
    for (int k = 1; k <= info().frameCount(); ++k) {
        const FrameRecord& f = frames()[static_cast<std::size_t>(k - 1)];
        EXPECT_GE(f.x, 2) << describe(info(), k);
        EXPECT_GE(f.y, 2) << describe(info(), k);
        EXPECT_LE(f.x + f.width, sheet.sheetContentWidth - 2) << describe(info(), k);
        EXPECT_LE(f.y + f.height, sheet.sheetContentHeight - 2) << describe(info(), k);
        left = std::min(left, f.x);
        top = std::min(top, f.y);
        right = std::max(right, f.x + f.width);
        bottom = std::max(bottom, f.y + f.height);
    }
    EXPECT_EQ(left, 2);
    EXPECT_EQ(top, 2);
    if (isOpponentLike(GetParam())) {
        EXPECT_LE(sheet.sheetContentWidth - (right + 2), 12);
        EXPECT_LE(sheet.sheetContentHeight - (bottom + 2), 12);
    }
}

// Rule 5: no two frames overlap, and any two are at least 2 apart.
TEST_P(EveryAtlas, FramesKeepTwoApart) {
    const int n = info().frameCount();
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            const FrameRecord& p = frames()[static_cast<std::size_t>(a - 1)];
            const FrameRecord& q = frames()[static_cast<std::size_t>(b - 1)];
            const bool apart = p.x + p.width + 2 <= q.x || q.x + q.width + 2 <= p.x ||
                               p.y + p.height + 2 <= q.y || q.y + q.height + 2 <= p.y;
            EXPECT_TRUE(apart) << describe(info(), a) << " and " << describe(info(), b);
        }
    }
}

// Rule 7: sizes of at least 1; a trimmed frame has all four source fields and fits in them.
TEST_P(EveryAtlas, TrimmedFramesFitTheirUntrimmedFrame) {
    for (int k = 1; k <= info().frameCount(); ++k) {
        const FrameRecord& f = frames()[static_cast<std::size_t>(k - 1)];
        EXPECT_GE(f.width, 1) << describe(info(), k);
        EXPECT_GE(f.height, 1) << describe(info(), k);
        const int present = f.sourceX.has_value() + f.sourceY.has_value() + f.sourceWidth.has_value() +
                            f.sourceHeight.has_value();
        ASSERT_TRUE(present == 0 || present == 4) << describe(info(), k);
        if (f.trimmed()) {
            EXPECT_GE(*f.sourceX, 0) << describe(info(), k);
            EXPECT_GE(*f.sourceY, 0) << describe(info(), k);
            EXPECT_LE(*f.sourceX + f.width, *f.sourceWidth) << describe(info(), k);
            EXPECT_LE(*f.sourceY + f.height, *f.sourceHeight) << describe(info(), k);
        }
    }
}

// getFrameIndex answers only names it holds, always with a number from 1 to n.
TEST_P(EveryAtlas, LookupMissesNearNamesAndStaysInRange) {
    for (const std::string& name : info().names()) {
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        for (const std::string& probe : {upper, name + "x", name.substr(1), " " + name, name + "0"}) {
            const std::optional<int> k = info().getFrameIndex(probe);
            if (k) {
                // Only a probe that is itself another frame's name may be found.
                EXPECT_GE(*k, 1);
                EXPECT_LE(*k, info().frameCount());
                EXPECT_EQ(info().names()[static_cast<std::size_t>(*k - 1)], probe);
            }
        }
    }
    EXPECT_EQ(info().getFrameIndex(""), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Atlases, EveryAtlas, testing::ValuesIn(atlases::atlasNames().begin(), atlases::atlasNames().end()),
                         [](const testing::TestParamInfo<std::string_view>& p) {
                             std::string name(p.param);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace
