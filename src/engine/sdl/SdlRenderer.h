#pragma once
// Draws the display list into an SDL renderer. Content units are mapped onto the
// window's drawable pixels through the viewport (letterboxed; the bars beyond the visible
// screen stay black, since drawing is clipped to it). Texts are rendered at device resolution, so they stay sharp at any scale.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Viewport.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TextureStore.h"

namespace engine {
class Logger;
}

namespace engine::sdl {

class SdlRenderer final : public Renderer {
public:
    // Images are drawn from `textures`, which loads them, chooses their variant and owns
    // them; the renderer only draws what it holds.
    SdlRenderer(SDL_Renderer& renderer, const Viewport& viewport, FontCache& fonts, Logger& log,
                TextureStore& textures);

    Size measureText(const std::string& text, double fontSize);

    void beginFrame() override;
    void drawTexture(const Texture& texture, const Rect& source, const Rect& destination, double alpha) override;
    void fillRect(const Rect& destination, Color color, double alpha) override;
    void drawText(const std::string& text, double fontSize, Color color, Point centre, double alpha) override;
    void endFrame() override;

    std::size_t cachedTextCount() const { return texts_.size(); }
    // The pixels of the texts the last frame drew, 4 bytes each.
    std::size_t textBytesDrawn() const;

private:
    struct CachedText {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    int textPixelSize(double fontSize) const;
    SDL_FRect toWindow(const Rect& content) const;
    CachedText* textTexture(const std::string& text, int pixelSize);

    SDL_Renderer& renderer_;
    const Viewport& viewport_;
    FontCache& fonts_;
    Logger& log_;
    TextureStore& textures_;
    std::map<std::pair<std::string, int>, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
