/*
 * Turns a cairo image surface into a PNG file by handing libpng one converted row at a time. The
 * surface is checked first, then the file, the row buffer and the libpng structs are set up, and
 * only then does the encoding run. A libpng error stores its message and jumps back into the
 * encoder, which returns false; the outer function, which owns everything that needs destroying,
 * turns that into an exception.
 */
#include "PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports an error by calling this, which must not return: the message is kept and
// the encoder jumps back to where it was started.
struct PngErrors {
    // Longer messages are cut to 255 characters by the snprintf below.
    char message[256] = "";
};
[[noreturn]] void keepPngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    // The 1 becomes setjmp's return value, which sends encode to its failure return.
    png_longjmp(png, 1);
}
// Without a handler libpng would print its warnings to stderr.
void ignorePngWarning(png_structp, png_const_charp) {}

// The write struct and its info, destroyed together.
class PngWrite {
public:
    explicit PngWrite(PngErrors& errors) {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, keepPngError, ignorePngWarning);
        if (png_ == nullptr) throw std::runtime_error("cannot start the PNG encoder");
        info_ = png_create_info_struct(png_);
        if (info_ == nullptr) {
            // The destructor does not run when the constructor throws, so the first struct is
            // released here.
            png_destroy_write_struct(&png_, nullptr);
            throw std::runtime_error("cannot start the PNG encoder");
        }
    }
    ~PngWrite() { png_destroy_write_struct(&png_, &info_); }
    // A copy would destroy the same structs twice.
    PngWrite(const PngWrite&) = delete;
    PngWrite& operator=(const PngWrite&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// One row of premultiplied ARGB (native 32-bit words) as straight RGBA bytes.
void unpremultiplyRow(const std::uint32_t* pixels, int width, unsigned char* out) {
    for (int x = 0; x < width; ++x, out += 4) {
        const std::uint32_t p = pixels[x];
        const std::uint32_t alpha = p >> 24;
        if (alpha == 0) {
            std::memset(out, 0, 4);
            continue;
        }
        const std::uint32_t channel[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
        // Adding half the alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. A premultiplied channel is at most its alpha, so the result stays within 255.
        for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>((channel[c] * 255 + alpha / 2) / alpha);
        out[3] = static_cast<unsigned char>(alpha);
    }
}

// One row of RGB24 (native 32-bit words, the top byte unused) as RGB bytes.
void opaqueRow(const std::uint32_t* pixels, int width, unsigned char* out) {
    for (int x = 0; x < width; ++x, out += 3) {
        const std::uint32_t p = pixels[x];
        out[0] = static_cast<unsigned char>((p >> 16) & 0xFF);
        out[1] = static_cast<unsigned char>((p >> 8) & 0xFF);
        out[2] = static_cast<unsigned char>(p & 0xFF);
    }
}

// A borrowed view of the surface's pixels; stride is the distance between rows in bytes and may
// exceed four times the width.
struct Image {
    const unsigned char* data;
    int width;
    int height;
    int stride;
    bool withAlpha;
};

// Encodes every row; false when libpng gave up (its message is in the error struct). Holds
// nothing that needs destroying, since an error jumps straight back here.
bool encode(png_structp png, png_infop info, std::FILE* file, const Image& image, const PngSettings& settings,
            unsigned char* row) {
    // Armed before the other libpng calls here, since keepPngError needs a place to jump to.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 image.withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The filter and compression settings have to be in place before the first row is compressed.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, settings.zlibLevel);
    // Few, large data chunks: less framing to read past.
    png_set_compression_buffer_size(png, 256 * 1024);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(image.data + static_cast<std::ptrdiff_t>(y) * image.stride);
        if (image.withAlpha) {
            unpremultiplyRow(pixels, image.width, row);
        } else {
            opaqueRow(pixels, image.width, row);
        }
        // libpng is done with the buffer on return, so a single row buffer serves the whole image.
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

void writePng(cairo_surface_t* surface, const std::string& path, const PngSettings& settings) {
    // Finishes pending drawing, so the memory read below holds the final pixels.
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        throw std::runtime_error("cannot write " + path + ": only ARGB32 and RGB24 surfaces are written");
    }
    const bool withAlpha = format == CAIRO_FORMAT_ARGB32;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Checked before the file is opened, since "wb" would already have emptied an existing one.
    if (data == nullptr || width <= 0 || height <= 0) throw std::runtime_error("cannot write " + path + ": no pixels");

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * (withAlpha ? 4 : 3));
    // Declared before the PngWrite that keeps a pointer to it, so it is destroyed after it.
    PngErrors errors;
    PngWrite write(errors);
    const Image image{data, width, height, stride, withAlpha};
    if (!encode(write.png(), write.info(), file.get(), image, settings, row.data())) {
        throw std::runtime_error("cannot write " + path + ": " + errors.message);
    }
    // Buffered bytes may fail to be written only at this point, and FileCloser drops the result of
    // fclose, so the flush is what brings such an error to light.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
