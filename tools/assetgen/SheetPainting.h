#pragma once
// Paints a packed sheet frame by frame into the rectangles of its atlas descriptor.

#include "AssetWriter.h"
#include "atlases/SheetInfo.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen::sheets {

// Paints one frame with its top-left corner at the origin, w x h being the untrimmed frame.
using FramePainter = std::function<void(cairo_t* cr, const std::string& name, double w, double h)>;

// Each frame is painted in its untrimmed frame and clipped to the stored rectangle, so the
// stored pixels of a trimmed frame are exactly the part of the whole picture they stand for.
void paintSheet(cairo_t* cr, const atlases::SheetInfo& info, const FramePainter& paintFrame);

// Writes `file` at the descriptor's content size (and its "@2x" at twice that when asked).
void writeSheet(AssetWriter& out, const std::string& file, const atlases::SheetInfo& info,
                const FramePainter& paintFrame, bool withRetina);

}  // namespace assetgen::sheets
