#pragma once
// Writes a cairo image surface as a PNG file through libpng, chosen for the game's loading:
// no row filter, zlib level 3. On this flat art, rows without a filter decode three to four
// times faster than with adaptive filters and pack smaller too; levels 1 to 3 decode
// fastest, and 3 packs the tightest of them (levels 4 to 9 pack up to a quarter tighter but
// decode about half again slower). bench_decode shows the interface sheet's figures. The
// pixels are those cairo itself writes: premultiplied ARGB divided back by its alpha
// (rounded; fully transparent pixels all zero), an RGB24 surface as RGB.

#include <cairo.h>

#include <string>

namespace assetgen {

struct PngSettings {
    int zlibLevel = 3;
};

void writePng(cairo_surface_t* surface, const std::string& path, const PngSettings& settings = {});

}  // namespace assetgen
