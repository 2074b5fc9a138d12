/*
 * Records draw calls as values that can be compared and later played back on another renderer.
 * Each draw method appends one Call to calls_, filling the fields its kind uses and leaving the
 * rest at their defaults. Comparison and replay switch on the kind and read those same fields. A
 * field added to a kind must therefore be set when recording, compared in operator== and passed on
 * in replay, or a change in it goes unnoticed or undrawn.
 */
#include "engine/DrawList.h"

namespace engine {

namespace {

bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
bool same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// Compares the handle and its measures, not the pixels: new pixels under the same id count as
// equal, so the Engine forces a redraw when late images arrive.
bool same(const Texture& a, const Texture& b) {
    return a.id == b.id && a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight && a.scale == b.scale;
}

}  // namespace

bool DrawList::Call::operator==(const Call& other) const {
    if (kind != other.kind || alpha != other.alpha) return false;
    switch (kind) {
        case Kind::Texture:
            return same(texture, other.texture) && same(source, other.source) && same(destination, other.destination);
        case Kind::Rect:
            return same(destination, other.destination) && same(color, other.color);
        case Kind::Text:
            // Text is recorded with width and height 0, so only x and y of its destination can
            // differ.
            return fontSize == other.fontSize && same(color, other.color) && destination.x == other.destination.x &&
                   destination.y == other.destination.y && text == other.text;
    }
    return false;
}

void DrawList::drawTexture(const Texture& texture, const Rect& source, const Rect& destination, double alpha) {
    Call call;
    call.kind = Call::Kind::Texture;
    call.texture = texture;
    call.source = source;
    call.destination = destination;
    call.alpha = alpha;
    calls_.push_back(std::move(call));
}

void DrawList::fillRect(const Rect& destination, Color color, double alpha) {
    Call call;
    call.kind = Call::Kind::Rect;
    call.destination = destination;
    call.color = color;
    call.alpha = alpha;
    calls_.push_back(std::move(call));
}

void DrawList::drawText(const std::string& text, double fontSize, Color color, Point centre, double alpha) {
    Call call;
    call.kind = Call::Kind::Text;
    call.text = text;
    call.fontSize = fontSize;
    call.color = color;
    call.destination = Rect{centre.x, centre.y, 0, 0};
    call.alpha = alpha;
    calls_.push_back(std::move(call));
}

// Leaves the list intact, so the Engine can keep it as the shown frame afterwards. The target must
// be another object: beginFrame on this list would clear the calls.
void DrawList::replay(Renderer& renderer) const {
    renderer.beginFrame();
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Call::Kind::Texture:
                renderer.drawTexture(call.texture, call.source, call.destination, call.alpha);
                break;
            case Call::Kind::Rect:
                renderer.fillRect(call.destination, call.color, call.alpha);
                break;
            case Call::Kind::Text:
                renderer.drawText(call.text, call.fontSize, call.color, Point{call.destination.x, call.destination.y},
                                  call.alpha);
                break;
        }
    }
    renderer.endFrame();
}

}  // namespace engine
