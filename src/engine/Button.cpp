#include "engine/Button.h"

#include "engine/Renderer.h"

namespace engine {

void Button::draw(Renderer& renderer, Point origin, double parentAlpha) const {
    if (!isVisible || isRemoved()) return;
    const double a = parentAlpha * alpha;
    if (a <= 0) return;
    // A button without a pressed look keeps its face while held.
    const bool hasPressedLook = pressed_.texture.id >= 0;
    const Picture& look = (pressed_state_ && hasPressedLook) ? pressed_ : released_;
    drawPicture(renderer, look, Point{origin.x + x, origin.y + y}, a);
}

}  // namespace engine
