/*
 * Has the caller's painter draw each frame of a descriptor into its place on the sheet, and passes
 * that drawing to the AssetWriter as a PNG.
 */
#include "SheetPainting.h"

namespace assetgen::sheets {

void paintSheet(cairo_t* cr, const atlases::SheetInfo& info, const FramePainter& paintFrame) {
    const auto& frames = info.getSheet().frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const engine::FrameRecord& f = frames[i];
        cairo_save(cr);
        cairo_rectangle(cr, f.x, f.y, f.width, f.height);
        cairo_clip(cr);
        // Moves the origin back by the trimmed margin: a frame stored at x 100 with sourceX 12
        // gets its origin at 88, so picture column 12 lands on 100.
        cairo_translate(cr, f.x - f.sourceX.value_or(0), f.y - f.sourceY.value_or(0));
        paintFrame(cr, info.names()[i], f.drawnWidth(), f.drawnHeight());
        cairo_restore(cr);
    }
}

void writeSheet(AssetWriter& out, const std::string& file, const atlases::SheetInfo& info,
                const FramePainter& paintFrame, bool withRetina) {
    const auto& sheet = info.getSheet();
    out.png(
        file, sheet.sheetContentWidth, sheet.sheetContentHeight,
        [&](cairo_t* cr) { paintSheet(cr, info, paintFrame); }, withRetina);
}

}  // namespace assetgen::sheets
