#pragma once
// Reading the built asset folder: image sizes from the files' headers, the "@2x" twin of a
// name, and every single image the art generators promise (their catalog plus the names
// that the bout definitions carry).

#include "../../tools/assetgen/ArtCatalog.h"
#include "engine/ImageHeader.h"

#include <optional>
#include <string>
#include <vector>

namespace arttest {

// The pixel size written in a PNG's or a JPEG's header, read as the game reads it.
using engine::PixelSize;
using engine::readImageSize;

// "sprites/papertop.jpg" -> "sprites/papertop@2x.jpg"
std::string retinaName(const std::string& name);

std::string assetPath(const std::string& name);

// The size of a built image; fails the test (and gives 0 x 0) when it is missing.
PixelSize builtSize(const std::string& name);

struct Promise {
    std::string name;
    PixelSize size;
};

// Every single image the art generators draw, with its base size: the four catalogs, the
// per-opponent heads, faces and names, the interface frames the main menu shows alone, and
// the opponents' slot icons that the bouts name.
std::vector<Promise> promisedImages();

}  // namespace arttest
