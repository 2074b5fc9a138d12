/*
 * Turns painter callbacks and sample buffers into PNG, JPEG and MP3 files under one output folder.
 * An image is painted at its base size and, if wanted, painted again at double scale for its "@2x"
 * file, so a painter may run twice and must draw the same picture both times. A name joins
 * written_ only once its file's writing call has returned, so an exception on the way leaves it
 * out.
 */
#include "AssetWriter.h"

#include "PngWriter.h"

#include <jpeglib.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// "sprites/papertop.jpg" -> "sprites/papertop@2x.jpg"
std::string retinaName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name + "@2x" : name.substr(0, dot) + "@2x" + name.substr(dot);
}

std::string prepare(const std::string& dir, const std::string& name) {
    const fs::path path = fs::path(dir) / name;
    // A name may carry subfolders, as "sprites/papertop.jpg" does; folders that already exist are
    // no error.
    fs::create_directories(path.parent_path());
    return path.string();
}

// Paints at scale x scale into a fresh transparent surface of the scaled size.
SurfacePtr render(int width, int height, int scale, const Painter& paint) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale));
    // On failure cairo returns an error surface, not null, so the status has to be asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a surface");
    }
    {
        ContextPtr cr(cairo_create(surface.get()));
        // The painter keeps working in base units: at scale 2 its point (10, 5) lands on pixel
        // (20, 10).
        cairo_scale(cr.get(), scale, scale);
        paint(cr.get());
        // A cairo context keeps its first error and ignores later drawing, so one check after
        // painting covers every call the painter made on it.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error(std::string("painting failed: ") + cairo_status_to_string(cairo_status(cr.get())));
        }
    }
    // Needed before the pixel data is read directly, since cairo may still hold pending drawing.
    cairo_surface_flush(surface.get());
    return surface;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Flattens the surface onto white (a JPEG has no transparency) and encodes it.
void writeJpeg(cairo_surface_t* surface, const std::string& path) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks its defaults from in_color_space, so the input format must be set before it and the
    // quality after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);

    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the stride, which may exceed width * 4. Each pixel is one 32-bit
        // value in native byte order, so the shifts below hold on any machine.
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[x];  // premultiplied ARGB
            const unsigned alpha = p >> 24;
            const unsigned channel[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
            for (int c = 0; c < 3; ++c) {
                // Colour over white for premultiplied input: half-transparent red (alpha 128,
                // channels 128, 0, 0) becomes 255, 127, 127. A premultiplied channel is at most
                // alpha, so the sum stays within 255.
                row[static_cast<std::size_t>(x) * 3 + c] = static_cast<unsigned char>(channel[c] + (255 - alpha));
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out the remaining data, so it must come before the file closes at the end of the
    // function.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

}  // namespace

AssetWriter::AssetWriter(std::string outputDir) : outputDir_(std::move(outputDir)) {
    fs::create_directories(outputDir_);
}

void AssetWriter::png(const std::string& name, int width, int height, const Painter& paint, bool withRetina) {
    // The temporary surface lives until the end of this full expression, so the raw pointer stays
    // valid throughout the write.
    writePng(render(width, height, 1, paint).get(), prepare(outputDir_, name));
    written_.push_back(name);
    if (withRetina) {
        const std::string big = retinaName(name);
        writePng(render(width, height, 2, paint).get(), prepare(outputDir_, big));
        written_.push_back(big);
    }
}

void AssetWriter::jpg(const std::string& name, int width, int height, const Painter& paint, bool withRetina) {
    writeJpeg(render(width, height, 1, paint).get(), prepare(outputDir_, name));
    written_.push_back(name);
    if (withRetina) {
        const std::string big = retinaName(name);
        writeJpeg(render(width, height, 2, paint).get(), prepare(outputDir_, big));
        written_.push_back(big);
    }
}

void AssetWriter::mp3(const std::string& name, const std::vector<float>& samples, int sampleRate) {
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame) {
        throw std::runtime_error("cannot start the MP3 encoder");
    }
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 2);
    // With the tag on, LAME would reserve a first frame that the caller has to fill in after
    // encoding.
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    // Applies the settings above, so all of them must be made before it.
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("cannot set up the MP3 encoder for " + name);
    }

    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Without the clamp a sample of 1.2 would scale to 39320, beyond what a short holds.
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        return static_cast<short>(std::lround(clamped * 32767.0f));
    });

    const std::size_t chunk = 8192;
    std::vector<unsigned char> encoded;
    // LAME's worst case for a block is 1.25 times its samples plus 7200 bytes, here 17440. The
    // final flush needs up to 7200, so the same buffer serves it.
    std::vector<unsigned char> buffer(chunk + chunk / 4 + 7200);
    for (std::size_t start = 0; start < pcm.size(); start += chunk) {
        // The last block may be shorter: 20000 samples go in as 8192, 8192 and 3616.
        const int count = static_cast<int>(std::min(chunk, pcm.size() - start));
        short* block = pcm.data() + start;
        const int bytes = lame_encode_buffer(lame.get(), block, block, count, buffer.data(),
                                             static_cast<int>(buffer.size()));
        // Zero is a normal result, as LAME holds samples back until a frame is full; only a
        // negative value is an error.
        if (bytes < 0) {
            throw std::runtime_error("MP3 encoding failed for " + name);
        }
        encoded.insert(encoded.end(), buffer.begin(), buffer.begin() + bytes);
    }
    // Fetches the frames still held inside the encoder; without it the end of the sound would be
    // missing.
    const int tail = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (tail > 0) {
        encoded.insert(encoded.end(), buffer.begin(), buffer.begin() + tail);
    }

    std::ofstream file(prepare(outputDir_, name), std::ios::binary);
    file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // Also catches a file that did not open, since a failed stream stays failed through write().
    if (!file) {
        throw std::runtime_error("cannot write " + name);
    }
    written_.push_back(name);
}

}  // namespace assetgen
