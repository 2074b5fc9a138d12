/*
 * Sorts a sheet's entries by name and fills three parallel views of them: the records, the names
 * and a map from name to number. Lookups by name go through the map and use its number to reach
 * the record.
 */
#include "atlases/SheetInfo.h"

#include <algorithm>

namespace atlases {

SheetInfo::SheetInfo(std::span<const FrameEntry> entries, int contentWidth, int contentHeight) {
    std::vector<FrameEntry> ordered(entries.begin(), entries.end());
    // std::string_view compares by unsigned character code: digits before letters, and a name
    // that begins a longer name before it.
    std::sort(ordered.begin(), ordered.end(),
              [](const FrameEntry& a, const FrameEntry& b) { return a.name < b.name; });

    sheet.sheetContentWidth = contentWidth;
    sheet.sheetContentHeight = contentHeight;
    sheet.frames.reserve(ordered.size());
    frameNames.reserve(ordered.size());
    for (const FrameEntry& e : ordered) {
        engine::FrameRecord record;
        record.x = e.x;
        record.y = e.y;
        record.width = e.width;
        record.height = e.height;
        // Untrimmed entries keep the record's own defaults for the source fields.
        if (e.sourceWidth > 0) {
            record.sourceX = e.sourceX;
            record.sourceY = e.sourceY;
            record.sourceWidth = e.sourceWidth;
            record.sourceHeight = e.sourceHeight;
        }
        sheet.frames.push_back(record);
        frameNames.emplace_back(e.name);
        // The size is read after the push, so the first frame gets number 1. The map owns a copy
        // of the name, so the entries' text may go away once the constructor is done.
        frameIndex.emplace(std::string(e.name), static_cast<int>(sheet.frames.size()));
    }
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex.find(name);
    if (found == frameIndex.end()) {
        return std::nullopt;
    }
    return found->second;
}

const engine::FrameRecord* SheetInfo::frame(std::string_view name) const {
    const std::optional<int> k = getFrameIndex(name);
    return k ? &sheet.frames[static_cast<std::size_t>(*k - 1)] : nullptr;
}

}  // namespace atlases
