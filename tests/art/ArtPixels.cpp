/*
 * Turns a look into a grid of alpha values for the tests to query. decode picks the base or the
 * "@2x" file, has wholeFile load it through cairo, and for a sheet frame copies the atlas record's
 * rectangle into a picture of its own. Decoded files stay in a static map for the life of the
 * process, so a file changed later is not read again.
 */
#include "ArtPixels.h"

#include "ArtFiles.h"
#include "atlases/Atlases.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace arttest {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Every sheet is decoded once per scale: the interface sheet holds dozens of looks.
const Pixels& wholeFile(const std::string& name) {
    static std::map<std::string, Pixels> decoded;
    if (const auto found = decoded.find(name); found != decoded.end()) {
        return found->second;
    }
    Pixels pixels;
    Surface surface(cairo_image_surface_create_from_png(assetPath(name).c_str()), &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        ADD_FAILURE() << name << " cannot be decoded";
    } else {
        // Cairo asks for a flush before its pixel memory is read directly, so that pending drawing
        // has reached it.
        cairo_surface_flush(surface.get());
        const int w = cairo_image_surface_get_width(surface.get());
        const int h = cairo_image_surface_get_height(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const cairo_format_t format = cairo_image_surface_get_format(surface.get());
        pixels = Pixels(w, h);
        for (int y = 0; y < h; ++y) {
            // The stride is in bytes and may exceed four times the width, so the row is found in
            // bytes before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                // ARGB32 keeps alpha in the top byte of a native-endian word; a picture without
                // alpha counts as opaque.
                const std::uint8_t a = format == CAIRO_FORMAT_ARGB32 ? static_cast<std::uint8_t>(row[x] >> 24) : 255;
                pixels.setAlpha(x, y, a);
            }
        }
    }
    // Inserting into a std::map leaves references to its other entries valid, so those handed out
    // earlier survive later decoding.
    return decoded.emplace(name, std::move(pixels)).first->second;
}

}  // namespace

int Pixels::alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return alpha_[static_cast<std::size_t>(y * width_ + x)];
}

Pixels decode(const Look& look, int scale) {
    const Pixels& whole = wholeFile(scale == 2 ? retinaName(look.file) : look.file);
    if (look.frame.empty() || whole.empty()) {
        return whole;
    }
    const engine::FrameRecord* record = atlases::atlas(look.atlas).frame(look.frame);
    if (record == nullptr) {
        ADD_FAILURE() << "no frame " << look.frame << " in " << look.atlas;
        return {};
    }
    // An untrimmed frame is its stored rectangle; a trimmed one is padded back to its whole
    // frame with transparent pixels, as the game draws it.
    Pixels frame(record->drawnWidth() * scale, record->drawnHeight() * scale);
    // An untrimmed record has no source offset, so 0 puts its rectangle at the frame's corner.
    // Records are in base units: an offset of 3 becomes 6 at scale 2.
    const int offsetX = record->sourceX.value_or(0) * scale;
    const int offsetY = record->sourceY.value_or(0) * scale;
    for (int y = 0; y < record->height * scale; ++y) {
        for (int x = 0; x < record->width * scale; ++x) {
            frame.setAlpha(x + offsetX, y + offsetY,
                           static_cast<std::uint8_t>(whole.alpha(record->x * scale + x, record->y * scale + y)));
        }
    }
    return frame;
}

}  // namespace arttest
