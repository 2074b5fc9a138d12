// The effect sheets: one picture per amount, all of one size, side by side in a single row
// with a border of 2 all round. Frame 1 is the rightmost cell and the amounts run leftwards,
// so the last frame sits against the left border.

#include "atlases/AtlasTables.h"

#include <array>
#include <string>
#include <vector>

namespace atlases::tables {

namespace {

struct RowSheet {
    std::vector<std::string> names;  // keeps the names the entries point at
    std::vector<FrameEntry> entries;
    int contentWidth;
    int contentHeight;
};

// `count` cells named word + two-digit amount, from `firstAmount` on.
RowSheet rowSheet(const std::string& word, int firstAmount, int count, int cellWidth, int cellHeight) {
    RowSheet sheet{{}, {}, 2 + count * (cellWidth + 2), cellHeight + 4};
    sheet.names.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        const int amount = firstAmount + k - 1;
        sheet.names.push_back(word + (amount < 10 ? "0" : "") + std::to_string(amount));
    }
    for (int k = 1; k <= count; ++k) {
        const int x = sheet.contentWidth - 2 - k * (cellWidth + 2) + 2;
        sheet.entries.push_back({sheet.names[static_cast<std::size_t>(k - 1)], x, 2, cellWidth, cellHeight});
    }
    return sheet;
}

SheetInfo build(const RowSheet& row) { return SheetInfo(row.entries, row.contentWidth, row.contentHeight); }

}  // namespace

// Damage stars for amounts 0 to 20: frame k at x = 822 - 41 (k - 1) of an 863 x 43 sheet.
const SheetInfo& damageStars() {
    static const SheetInfo sheet = build(rowSheet("damagestar", 0, 21, 39, 39));
    return sheet;
}

const SheetInfo& plusStars() {
    static const SheetInfo sheet = build(rowSheet("plusstar", 0, 21, 39, 39));
    return sheet;
}

// Defended markers for reductions 1 to 12: frame k at x = 1278 - 116 (k - 1) of 1394 x 48.
const SheetInfo& defended() {
    static const SheetInfo sheet = build(rowSheet("defended", 1, 12, 114, 44));
    return sheet;
}

}  // namespace atlases::tables
