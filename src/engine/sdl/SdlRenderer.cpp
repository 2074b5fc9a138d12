/*
 * Draws one frame at a time into an SDL renderer: beginFrame clears the window and sets the clip,
 * the draw calls follow, and endFrame prunes the text cache. Positions arrive in content units and
 * go through the viewport to window pixels. Pictures come from the texture store, while texts are
 * rendered here and kept in texts_ between frames. The counter frame_ ties this together: a text
 * is stamped with it when drawn, and both the pruning and the byte count compare against that
 * stamp.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// Texts not drawn for this many frames give their texture back.
constexpr std::uint64_t textKeepFrames = 120;
// A soft limit: beyond it endFrame drops the texts the current frame did not draw, but one frame
// may itself draw more than this.
constexpr std::size_t textCacheLimit = 512;

// Out-of-range values are clamped before the cast, which would otherwise wrap. 0.5 gives 127.5 and
// rounds to 128.
Uint8 toByte(double unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, const Viewport& viewport, FontCache& fonts, Logger& log,
                         TextureStore& textures)
    : renderer_(renderer), viewport_(viewport), fonts_(fonts), log_(log), textures_(textures) {}

// Size 17 at scale 2.25 is 38.25, so the font is opened at 38 pixels. The floor of 1 covers tiny
// sizes and a scale of zero.
int SdlRenderer::textPixelSize(double fontSize) const {
    return std::max(1, static_cast<int>(std::lround(fontSize * viewport_.scale())));
}

// Measures with the same pixel-sized font drawText uses, then divides back to content units, so
// layout and drawing agree: 100 pixels wide at scale 2 is 50 units.
Size SdlRenderer::measureText(const std::string& text, double fontSize) {
    const double scale = viewport_.scale() > 0 ? viewport_.scale() : 1;
    TTF_Font* font = fonts_.font(textPixelSize(fontSize));
    int w = 0;
    int h = 0;
    // The fallback counts bytes, not characters: ten ASCII letters at size 20 give 110 by 24.
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        // No font: a rough figure so that layout still works.
        return Size{0.55 * fontSize * static_cast<double>(text.size()), 1.2 * fontSize};
    }
    return Size{w / scale, h / scale};
}

SDL_FRect SdlRenderer::toWindow(const Rect& content) const {
    const Point topLeft = viewport_.contentToWindow(Point{content.x, content.y});
    const double s = viewport_.scale();
    return SDL_FRect{static_cast<float>(topLeft.x), static_cast<float>(topLeft.y),
                     static_cast<float>(content.width * s), static_cast<float>(content.height * s)};
}

void SdlRenderer::beginFrame() {
    ++frame_;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    // Nothing is drawn on the bars: the frame shows only the visible screen, which the
    // backdrops cover.
    const Rect area = viewport_.visibleWindowArea();
    const int x0 = static_cast<int>(std::lround(area.x));
    const int y0 = static_cast<int>(std::lround(area.y));
    // Both edges are rounded and then subtracted, so the clip ends on the rounded right edge. With
    // x 10.4 and width 100.3 the edges are 10 and 111, a width of 101; rounding the width alone
    // would give 100.
    const SDL_Rect clip{x0, y0, static_cast<int>(std::lround(area.x + area.width)) - x0,
                        static_cast<int>(std::lround(area.y + area.height)) - y0};
    SDL_RenderSetClipRect(&renderer_, &clip);
}

void SdlRenderer::drawTexture(const Texture& texture, const Rect& source, const Rect& destination, double alpha) {
    if (alpha <= 0) return;
    const SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                       static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    const TextureStore::DrawSource from = textures_.drawSource(texture.id, src);
    // The store has no texture for an unknown id or a picture that has not arrived yet; such a
    // draw is skipped.
    if (from.texture == nullptr) return;
    const SDL_FRect dst = toWindow(destination);
    // The alpha stays set on the texture, which other draws share, so it is set again for every
    // draw.
    SDL_SetTextureAlphaMod(from.texture, toByte(alpha));
    SDL_RenderCopyF(&renderer_, from.texture, &from.area, &dst);
}

void SdlRenderer::fillRect(const Rect& destination, Color color, double alpha) {
    const double a = color.a * alpha;
    if (a <= 0) return;
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, toByte(color.r), toByte(color.g), toByte(color.b), toByte(a));
    const SDL_FRect dst = toWindow(destination);
    SDL_RenderFillRectF(&renderer_, &dst);
}

// The pixel size is part of the key, so a new window scale makes new textures and the old ones age
// out in endFrame. The returned pointer survives later insertions, as map nodes do not move, but
// not the erasing in endFrame. A failure is not cached and is tried again at the next draw.
SdlRenderer::CachedText* SdlRenderer::textTexture(const std::string& text, int pixelSize) {
    auto key = std::make_pair(text, pixelSize);
    auto it = texts_.find(key);
    if (it != texts_.end()) return &it->second;
    TTF_Font* font = fonts_.font(pixelSize);
    if (font == nullptr) return nullptr;
    // Rendered white; the colour is applied when it is drawn.
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        log_.warn("text: cannot render \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    CachedText cached{std::move(texture), surface->w, surface->h, frame_};
    return &texts_.emplace(std::move(key), std::move(cached)).first->second;
}

void SdlRenderer::drawText(const std::string& text, double fontSize, Color color, Point centre, double alpha) {
    const double a = color.a * alpha;
    if (text.empty() || a <= 0) return;
    CachedText* cached = textTexture(text, textPixelSize(fontSize));
    if (cached == nullptr) return;
    cached->lastUsedFrame = frame_;
    // One texture pixel per device pixel, on whole pixels.
    const Point c = viewport_.contentToWindow(centre);
    // The texture's own size is used, so nothing is resampled. A text 51 pixels wide centred on
    // 100 starts at 74.5, rounded to 75.
    const SDL_Rect dst{static_cast<int>(std::lround(c.x - cached->width / 2.0)),
                       static_cast<int>(std::lround(c.y - cached->height / 2.0)), cached->width, cached->height};
    SDL_SetTextureColorMod(cached->texture.get(), toByte(color.r), toByte(color.g), toByte(color.b));
    SDL_SetTextureAlphaMod(cached->texture.get(), toByte(a));
    SDL_RenderCopy(&renderer_, cached->texture.get(), nullptr, &dst);
}

// Stays valid after endFrame, which keeps the texts just drawn, until beginFrame advances the
// counter.
std::size_t SdlRenderer::textBytesDrawn() const {
    std::size_t bytes = 0;
    for (const auto& [key, text] : texts_) {
        if (text.lastUsedFrame == frame_) bytes += static_cast<std::size_t>(text.width) * static_cast<std::size_t>(text.height) * 4;
    }
    return bytes;
}

void SdlRenderer::endFrame() {
    const bool full = texts_.size() > textCacheLimit;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last drawn in frame 10 is kept through frame 130 and erased at the end of frame
        // 131.
        const bool stale = it->second.lastUsedFrame + textKeepFrames < frame_;
        const bool notThisFrame = it->second.lastUsedFrame != frame_;
        if (stale || (full && notThisFrame)) {
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
