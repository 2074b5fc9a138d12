#pragma once
// What a backend draws. Positions and sizes are content units of the 320x480 area;
// the backend maps them onto its window (letterboxed, see Viewport).

#include <string>

#include "engine/Display.h"
#include "engine/Types.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    // Draws `source` pixels of `texture` into `destination` at `alpha`.
    virtual void drawTexture(const Texture& texture, const Rect& source, const Rect& destination, double alpha) = 0;
    virtual void fillRect(const Rect& destination, Color color, double alpha) = 0;
    // Text in the system sans-serif font, centred on `centre`.
    virtual void drawText(const std::string& text, double fontSize, Color color, Point centre, double alpha) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
