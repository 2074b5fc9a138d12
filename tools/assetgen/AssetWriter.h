#pragma once
// Writes the game's generated images and sounds into the asset folder of the build tree.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Paints in base-size units; the writer scales the context for the "@2x" variant.
using Painter = std::function<void(cairo_t*)>;

class AssetWriter {
public:
    explicit AssetWriter(std::string outputDir);

    // Writes `name` (a path below the asset folder, e.g. "sprites/papertop.jpg") at
    // width x height pixels and, unless withRetina is false, the "@2x" variant
    // ("name@2x.png") at twice the pixels, painted by the same painter.
    void png(const std::string& name, int width, int height, const Painter& paint, bool withRetina = true);
    void jpg(const std::string& name, int width, int height, const Painter& paint, bool withRetina = true);

    // Encodes mono samples in [-1, 1] to MP3.
    void mp3(const std::string& name, const std::vector<float>& samples, int sampleRate);

    const std::string& outputDir() const { return outputDir_; }
    // Every file written so far (names relative to the asset folder), in order.
    const std::vector<std::string>& written() const { return written_; }

private:
    std::string outputDir_;
    std::vector<std::string> written_;
};

}  // namespace assetgen
