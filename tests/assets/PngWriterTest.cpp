// The generator's PNG writer against cairo's own: every picture decodes to the very pixels
// cairo's writer gives, for every alpha and colour value a premultiplied surface can hold,
// for opaque surfaces, and for a width whose rows are padded in memory.

#include "PngWriter.h"
#include "support/ScratchFolder.h"

#include <cairo.h>
#include <png.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A picture as rows of four bytes per pixel (red, green, blue, alpha) with no padding between
// rows; 0 x 0 and no bytes when the file could not be read.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

Decoded decode(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.string().c_str()) == 0) {
        ADD_FAILURE() << "cannot read " << file << ": " << image.message;
        return {};
    }
    // Asking for RGBA brings both writers' files to one layout, whatever colour type each stores;
    // an opaque file gets alpha 255. It must be set before PNG_IMAGE_SIZE, which works out the
    // buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    Decoded out{static_cast<int>(image.width), static_cast<int>(image.height),
                std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "cannot decode " << file << ": " << image.message;
    }
    return out;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Every alpha with channel values from 0 to alpha (premultiplied), pixel by pixel.
Surface everyPremultipliedValue(int width) {
    const int count = 256 * 257 / 2;  // pairs (alpha, value <= alpha)
    // Rounds up so the last pairs get a row of their own: 32896 pairs at width 256 fill 128.5
    // rows, so 129 are made. The pixels left over stay transparent, as cairo clears a new surface.
    const int height = (count + width - 1) / width;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    int n = 0;
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (std::uint32_t value = 0; value <= alpha; ++value, ++n) {
            // The stride counts bytes, so the row is found on the byte pointer before it is read
            // as 32-bit pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(n / width) * stride);
            // Red runs through every value; green and blue take others, to tell the channels apart.
            const std::uint32_t green = alpha - value;
            // Both stay within alpha, as a premultiplied pixel must: alpha 200 with value 50 gives
            // green 150 and blue 25.
            const std::uint32_t blue = value / 2;
            row[n % width] = alpha << 24 | value << 16 | green << 8 | blue;
        }
    }
    // Cairo must be told that its pixels were changed directly, just as it was flushed before the
    // first write.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Draws a slanted colour ramp on a surface format without alpha, so pixels vary both across and
// down. The flush at the end completes the drawing before a writer reads the memory.
Surface paintedOpaque(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, width, height);
    cairo_pattern_add_color_stop_rgb(ramp, 0, 0.9, 0.1, 0.3);
    cairo_pattern_add_color_stop_rgb(ramp, 1, 0.1, 0.7, 1.0);
    cairo_set_source(cr, ramp);
    cairo_paint(cr);
    cairo_pattern_destroy(ramp);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the list below can capture nothing; each surface
    // is made only when its test runs.
    Surface (*make)();
};

class PngWriterTest : public ::testing::TestWithParam<Case> {
protected:
    boxing::testkit::ScratchFolder scratch_{"png-writer"};
    // Declared after scratch_ because members are initialised in that order and this one reads the
    // folder's path.
    const fs::path dir_ = scratch_.path();
};

TEST_P(PngWriterTest, DecodesToThePixelsOfCairosOwnWriter) {
    const Surface surface = GetParam().make();
    const fs::path ours = dir_ / "ours.png";
    const fs::path cairos = dir_ / "cairo.png";
    assetgen::writePng(surface.get(), ours.string());
    ASSERT_EQ(cairo_surface_write_to_png(surface.get(), cairos.string().c_str()), CAIRO_STATUS_SUCCESS);
    const Decoded a = decode(ours);
    const Decoded b = decode(cairos);
    ASSERT_EQ(a.width, cairo_image_surface_get_width(surface.get()));
    ASSERT_EQ(a.height, cairo_image_surface_get_height(surface.get()));
    // The loop below indexes both buffers by the length of the first, so the sizes must agree
    // before it starts.
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    std::size_t differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        // The count goes up only when the bytes differ, so first keeps the place of the earliest
        // difference. At width 256, byte 1030 is the blue of pixel 257, which is row 1, column 1.
        if (a.rgba[i] != b.rgba[i] && differing++ == 0) first = i;
    }
    EXPECT_EQ(differing, 0u) << "first at byte " << first << ": " << int(a.rgba[first]) << " against "
                             << int(b.rgba[first]);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, PngWriterTest,
    ::testing::Values(Case{"every_premultiplied_value", [] { return everyPremultipliedValue(256); }},
                      Case{"odd_width", [] { return everyPremultipliedValue(251); }},
                      Case{"opaque", [] { return paintedOpaque(97, 61); }}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The folder does not exist, so the writer must throw a std::runtime_error whose text holds the
// full path; returning normally fails the test.
TEST(PngWriterFailures, AFileThatCannotBeWrittenSaysWhich) {
    const Surface surface = paintedOpaque(4, 4);
    const std::string path = "/nonexistent-folder/picture.png";
    try {
        assetgen::writePng(surface.get(), path);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

}  // namespace
