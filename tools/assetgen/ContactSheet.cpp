/*
 * Shrinks the base-size images of a list into a grid of captioned thumbnails and writes the grid
 * as one PNG. The names are filtered first, which fixes the number of rows and so the sheet's
 * size; then each picture is loaded, painted over a checkerboard and labelled, one cell at a time.
 * JPEGs and PNGs both end up as cairo surfaces, so the painting treats them alike.
 */
#include "ContactSheet.h"

#include "PngWriter.h"
#include "Style.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Decodes row by row through a three-byte RGB buffer, packing each pixel into the 32-bit words
// cairo expects.
SurfacePtr loadJpeg(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which picks a default, and before decompression starts; the
    // loop below relies on three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(x) * 3;
            // Bytes 0x12, 0x34, 0x56 become 0xFF123456; RGB24 ignores the top byte.
            out[x] = 0xFF000000u | (std::uint32_t{row[i]} << 16) | (std::uint32_t{row[i + 1]} << 8) | row[i + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The pixels were written directly into memory, so cairo has to be told before it uses the
    // surface.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

SurfacePtr load(const std::string& path) {
    if (path.ends_with(".jpg")) {
        return loadJpeg(path);
    }
    SurfacePtr surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    // Cairo reports a failed read through the surface's status, not by returning null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot read " + path);
    }
    return surface;
}

// Shows through wherever a picture is transparent. The clip trims the last squares: a width of 25
// takes three columns, the third cut to 5.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j) {
        for (int i = 0; i * 10 < w; ++i) {
            const double g = (i + j) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

void writeContactSheet(const std::string& assetDir, const std::vector<std::string>& names, const std::string& path) {
    std::vector<std::string> images;
    for (const std::string& name : names) {
        const bool picture = name.ends_with(".png") || name.ends_with(".jpg");
        if (picture && name.find("@2x") == std::string::npos) {
            images.push_back(name);
        }
    }
    constexpr int cellWidth = 180;
    constexpr int cellHeight = 160;
    constexpr int pictureHeight = 132;
    const int columns = 24;
    // Rounds up: 24 images give 47 / 24 = 1 row, 25 give 48 / 24 = 2. No images give 0, which the
    // max below lifts to one blank row.
    const int rows = static_cast<int>((images.size() + columns - 1) / columns);
    SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellWidth, std::max(1, rows) * cellHeight),
                     &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(sheet.get()), &cairo_destroy);
    style::fill(cr.get(), style::ink);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const double x = static_cast<double>(static_cast<int>(i) % columns * cellWidth);
        const double y = static_cast<double>(static_cast<int>(i) / columns * cellHeight);
        const SurfacePtr image = load(assetDir + "/" + images[i]);
        const double w = cairo_image_surface_get_width(image.get());
        const double h = cairo_image_surface_get_height(image.get());
        // Fits the picture into 168 x 124 without ever enlarging it. One of 336 x 124 gets 0.5, is
        // drawn 168 x 62 and starts 6 right of and 35 below the cell's corner.
        const double scale = std::min({1.0, (cellWidth - 12) / w, (pictureHeight - 8) / h});
        const double left = x + (cellWidth - w * scale) / 2;
        const double top = y + 4 + (pictureHeight - 8 - h * scale) / 2;
        checkerboard(cr.get(), left, top, w * scale, h * scale);
        cairo_save(cr.get());
        cairo_translate(cr.get(), left, top);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_source_surface(cr.get(), image.get(), 0, 0);
        cairo_paint(cr.get());
        // Drops the shift and scale, so the caption and the next cell are placed in sheet units.
        cairo_restore(cr.get());
        style::fittedText(cr.get(), images[i], x + cellWidth / 2.0, y + pictureHeight + 12, 11, cellWidth - 8,
                          style::paper);
    }
    writePng(sheet.get(), path);
}

}  // namespace assetgen
