#include "engine/ImageSheet.h"

namespace engine {

ImageSheet::ImageSheet(Texture texture, SheetDescription description)
    : texture_(texture), description_(std::move(description)) {}

Picture ImageSheet::frame(int k) const {
    if (k < 1 || k > frameCount()) return {};
    const FrameRecord& record = description_.frames[static_cast<std::size_t>(k - 1)];

    // The description measures the base-size image; a larger file (an "@2x" variant)
    // gets every rectangle scaled by the ratio of its pixels to the base size.
    double sx = texture_.scale;
    double sy = texture_.scale;
    if (texture_.pixelWidth > 0 && description_.sheetContentWidth > 0) {
        sx = static_cast<double>(texture_.pixelWidth) / description_.sheetContentWidth;
    }
    if (texture_.pixelHeight > 0 && description_.sheetContentHeight > 0) {
        sy = static_cast<double>(texture_.pixelHeight) / description_.sheetContentHeight;
    }

    Picture picture;
    picture.texture = texture_;
    picture.source = Rect{record.x * sx, record.y * sy, record.width * sx, record.height * sy};
    picture.drawnSize = Size{static_cast<double>(record.drawnWidth()), static_cast<double>(record.drawnHeight())};
    picture.storedOffset = Point{static_cast<double>(record.sourceX.value_or(0)),
                                 static_cast<double>(record.sourceY.value_or(0))};
    picture.storedSize = Size{static_cast<double>(record.width), static_cast<double>(record.height)};
    return picture;
}

}  // namespace engine
