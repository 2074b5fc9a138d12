#pragma once
// Writes a cairo image surface as a PNG file through libpng, chosen for the game's loading:
// no row filter, and zlib's strongest level. On this flat art, rows without a filter
// decode about three times faster than with adaptive filters and pack smaller too; level 9
// gives the smallest files and decodes a little slower than levels 1-3, which are larger
// than cairo's own files (bench_decode shows the sheet's figures). The pixels are those
// cairo itself writes: premultiplied ARGB divided back by its alpha (rounded; fully
// transparent pixels all zero), an RGB24 surface as RGB.

#include <cairo.h>

#include <string>

namespace assetgen {

struct PngSettings {
    int zlibLevel = 9;
};

void writePng(cairo_surface_t* surface, const std::string& path, const PngSettings& settings = {});

}  // namespace assetgen
