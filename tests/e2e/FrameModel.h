#pragma once
// What the real window should show at a point, worked out from the draw list of the same
// screen played headless (the game's twin): the pictures' own pixels, blended in drawing
// order over the black of the cleared window, and only on the visible screen: the bars
// beyond it stay black. Where a text is drawn (fonts differ between
// the twin and the window) or the opponent's sprite (its frame depends on the moment), the
// colour is not known.

#include <optional>
#include <vector>

#include "RgbaImage.h"
#include "engine/Types.h"
#include "engine/headless/HeadlessPlatform.h"

namespace e2e {

struct Colour {
    double r = 0, g = 0, b = 0;
};

// The largest difference of one channel, 0 to 255.
double difference(Colour a, Colour b);
Colour colourOf(Rgba pixel);

class FrameModel {
public:
    // visibleScreen: the content units the window shows; drawing is clipped to it.
    FrameModel(std::vector<engine::headless::DrawCall> calls, ImageCache& images, engine::Rect visibleScreen)
        : calls_(std::move(calls)), images_(&images), visible_(visibleScreen) {}

    // The colour at a content point; nothing when it cannot be known.
    std::optional<Colour> at(engine::Point p) const;
    // The colour at p when the points `reach` units around it show the same colour too: a
    // colour that neither a slight offset nor the smoothing of the real drawing changes.
    std::optional<Colour> steadyAt(engine::Point p, double reach) const;

private:
    std::vector<engine::headless::DrawCall> calls_;
    ImageCache* images_;
    engine::Rect visible_;
};

}  // namespace e2e
