#pragma once
// The 320x480 content area letterboxed onto a window of any shape: one scale factor in
// both directions, the largest at which all of the content fits. Where the window's shape
// differs, the visible screen reaches past the content on two opposite sides, but only as
// far as the backdrop art reaches (at most maxVisibleWidth by maxVisibleHeight units,
// centred on the content); past that the window shows bars, and the visible screen is the
// area between them.

#include "engine/Types.h"

namespace engine {

class Viewport {
public:
    static constexpr double contentWidth = 320;
    static constexpr double contentHeight = 480;
    // How far the backdrops reach around the content centre, in content units: the widest
    // and the tallest visible screen that still lies wholly on the art.
    static constexpr double maxVisibleWidth = 384;
    static constexpr double maxVisibleHeight = 720;

    // windowWidth/Height in device pixels.
    void setWindowSize(int windowWidth, int windowHeight);
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }

    double scale() const { return scale_; }  // device pixels per content unit
    double contentCenterX() const { return contentWidth / 2; }
    double contentCenterY() const { return contentHeight / 2; }
    // The visible screen in content units: its top-left corner (L, T) and its size.
    double screenOriginX() const { return originX_; }
    double screenOriginY() const { return originY_; }
    double actualContentWidth() const { return actualWidth_; }
    double actualContentHeight() const { return actualHeight_; }
    Rect visibleScreen() const { return Rect{originX_, originY_, actualWidth_, actualHeight_}; }
    // The visible screen in window pixels; the bars lie outside it.
    Rect visibleWindowArea() const;
    bool isOnScreen(Point content) const;

    Point windowToContent(Point windowPixels) const;
    Point contentToWindow(Point content) const;

private:
    int windowWidth_ = 320;
    int windowHeight_ = 480;
    double scale_ = 1;
    double originX_ = 0;
    double originY_ = 0;
    double actualWidth_ = contentWidth;
    double actualHeight_ = contentHeight;
    // Window pixels of the bar left of and above the visible screen.
    double barX_ = 0;
    double barY_ = 0;
};

}  // namespace engine
