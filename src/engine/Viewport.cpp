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
    // The visible screen grows with the window only as far as the art covers it.
    actualWidth_ = std::min(w / scale_, maxVisibleWidth);
    actualHeight_ = std::min(h / scale_, maxVisibleHeight);
    originX_ = (contentWidth - actualWidth_) / 2;
    originY_ = (contentHeight - actualHeight_) / 2;
    barX_ = (w - actualWidth_ * scale_) / 2;
    barY_ = (h - actualHeight_ * scale_) / 2;
}

Rect Viewport::visibleWindowArea() const {
    return Rect{barX_, barY_, actualWidth_ * scale_, actualHeight_ * scale_};
}

bool Viewport::isOnScreen(Point content) const { return visibleScreen().contains(content); }

Point Viewport::windowToContent(Point windowPixels) const {
    return Point{(windowPixels.x - barX_) / scale_ + originX_, (windowPixels.y - barY_) / scale_ + originY_};
}

Point Viewport::contentToWindow(Point content) const {
    return Point{(content.x - originX_) * scale_ + barX_, (content.y - originY_) * scale_ + barY_};
}

}  // namespace engine
