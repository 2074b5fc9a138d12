#include "engine/Viewport.h"

#include <algorithm>

namespace engine {

void Viewport::setWindowSize(int windowWidth, int windowHeight) {
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    const double w = windowWidth_;
    const double h = windowHeight_;
    // Letterbox: the largest scale at which the whole content fits.
    scale_ = std::min(w / contentWidth, h / contentHeight);
    actualWidth_ = w / scale_;
    actualHeight_ = h / scale_;
    originX_ = (contentWidth - actualWidth_) / 2;
    originY_ = (contentHeight - actualHeight_) / 2;
}

Point Viewport::windowToContent(Point windowPixels) const {
    return Point{windowPixels.x / scale_ + originX_, windowPixels.y / scale_ + originY_};
}

Point Viewport::contentToWindow(Point content) const {
    return Point{(content.x - originX_) * scale_, (content.y - originY_) * scale_};
}

}  // namespace engine
