#pragma once
// An image file cut into frames by a sheet description.
//
// Frame k is the k-th frame record. Rectangles are base-size pixels; when the file
// actually loaded is larger (an "@2x" variant) they are scaled onto it, and a frame keeps
// its size in content units. A trimmed frame is drawn as its whole untrimmed frame, its
// stored pixels placed at (sourceX, sourceY) inside it, so frames stay in register.

#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/SheetDescription.h"

namespace engine {

class ImageSheet {
public:
    ImageSheet(Texture texture, SheetDescription description);
    int frameCount() const { return static_cast<int>(description_.frames.size()); }
    // The picture of frame k (1-based); an out-of-range k gives an empty picture.
    Picture frame(int k) const;
    const Texture& texture() const { return texture_; }
    const SheetDescription& description() const { return description_; }

private:
    Texture texture_;
    SheetDescription description_;
};

}  // namespace engine
