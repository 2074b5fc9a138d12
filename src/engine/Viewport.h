#pragma once
// The 320x480 content area letterboxed onto a window of any shape: one scale factor in
// both directions, the largest at which all of the content fits; the visible screen
// reaches past the content on two opposite sides when the shapes differ.

#include "engine/Types.h"

namespace engine {

class Viewport {
public:
    static constexpr double contentWidth = 320;
    static constexpr double contentHeight = 480;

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
};

}  // namespace engine
