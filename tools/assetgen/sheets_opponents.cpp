// The opponents' sheets "fighter01.png" to "fighter30.png": the 23 poses of each opponent,
// each drawn into its 600 x 375 frame so that every pose stands on the same bottom line.

#include "Generators.h"
#include "OpponentPoses.h"
#include "SheetPainting.h"
#include "atlases/Atlases.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Bounds {
    double x0, y0, x1, y1;
};

// The exact extent of the painted pixels of a figure (model units, floor at y = 0), found by
// rasterising it once: the stored rectangle is then filled to its very edges.
Bounds inkBounds(cairo_surface_t* recording) {
    constexpr int width = 1000;
    constexpr int height = 640;
    constexpr double originX = width / 2.0;
    constexpr double originY = height - 60.0;
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
    {
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(image.get()), &cairo_destroy);
        cairo_set_source_surface(cr.get(), recording, originX, originY);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(image.get());
    const unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0 || left == 0 || top == 0 || right == width - 1 || bottom == height - 1) {
        throw std::logic_error("a pose does not fit its drawing board");
    }
    return {left - originX, top - originY, right + 1 - originX, bottom + 1 - originY};
}

// Paints the pose into the stored part of its frame: the figure's outline is fitted to the
// stored rectangle (which the layout sized to the pose), so the figure fills exactly the
// pixels the sheet keeps and its feet stand on the frame's bottom edge.
void paintPose(cairo_t* cr, const opponents::Look& look, const std::string& name, const engine::FrameRecord& frame) {
    SurfacePtr recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), &cairo_surface_destroy);
    {
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> rc(cairo_create(recording.get()), &cairo_destroy);
        opponents::drawBoxer(rc.get(), look, opponents::poseFor(name, look));
    }
    const Bounds ink = inkBounds(recording.get());
    const double x0 = ink.x0;
    const double y0 = ink.y0;
    const double w = ink.x1 - ink.x0;
    const double h = ink.y1 - ink.y0;
    // Fill the stored rectangle, stretching one way by at most a few per cent; beyond that
    // keep the proportions and leave a transparent margin instead.
    constexpr double maxStretch = 1.06;
    double scaleX = frame.width / w;
    double scaleY = frame.height / h;
    if (scaleX > scaleY * maxStretch) {
        scaleX = scaleY * maxStretch;
    } else if (scaleY > scaleX * maxStretch) {
        scaleY = scaleX * maxStretch;
    }
    if (const char* only = std::getenv("ASSETGEN_POSE_FIT"); only != nullptr && look.bulk == opponents::lookOf(std::atoi(only)).bulk) {
        std::printf("%-10s fit %.3f x %.3f ratio %.3f\n", name.c_str(), frame.width / w, frame.height / h, (frame.width / w) / (frame.height / h));
    }
    // Centred across the rectangle, standing on its bottom edge.
    const double left = frame.sourceX.value_or(0) + (frame.width - w * scaleX) / 2;
    const double top = frame.sourceY.value_or(0) + frame.height - h * scaleY;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scaleX, scaleY);
    cairo_translate(cr, -x0, -y0);
    cairo_set_source_surface(cr, recording.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

void writeOpponentSheet(AssetWriter& out, int number) {
    const std::string id = (number < 10 ? "0" : "") + std::to_string(number);
    const auto& info = atlases::atlas("fighter" + id);
    const opponents::Look& look = opponents::lookOf(number);
    sheets::writeSheet(
        out, "fighter" + id + ".png", info,
        [&](cairo_t* cr, const std::string& name, double, double) { paintPose(cr, look, name, *info.frame(name)); },
        false);
}

}  // namespace assetgen
