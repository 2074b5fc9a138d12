/*
 * Serves draws from small page textures while one texture of the whole picture is filled band by
 * band. source() looks for a page that holds the visible part and cuts one if there is none;
 * step() separately creates the whole texture and then uploads rows into it. Both read the same
 * decoded pixels, which therefore stay until the object goes. Once full() holds, source() returns
 * the whole texture and the pages are no longer consulted.
 */
#include "engine/sdl/GradualTexture.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Linear filtering reads at most one texel beyond the drawn area.
constexpr int pageMargin = 1;

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// The pixels must not be null, as the size is read from them; pixels_ is declared before width_
// and height_, so it is already set by then. At least one row per band keeps step() advancing.
GradualTexture::GradualTexture(SDL_Renderer& renderer, SurfacePtr pixels, int bandRows)
    : renderer_(renderer),
      pixels_(std::move(pixels)),
      width_(pixels_->w),
      height_(pixels_->h),
      bandRows_(std::max(1, bandRows)) {}

bool GradualTexture::supportsFormat(SDL_Renderer& renderer, Uint32 format) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return false;
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
           info.texture_formats + info.num_texture_formats;
}

TexturePtr GradualTexture::makeTexture(int width, int height) {
    TexturePtr texture(SDL_CreateTexture(&renderer_, pixels_->format->format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

// Adds the margin and clips to the picture: in a 100 by 100 picture, an area at 10,10 of size 20
// by 20 gives a page at 9,9 of size 22 by 22. The returned pointer holds only until the next page
// is added, which may move the vector's contents.
const GradualTexture::Page* GradualTexture::cutPage(const SDL_Rect& area) {
    const int left = std::max(0, area.x - pageMargin);
    const int top = std::max(0, area.y - pageMargin);
    const int right = std::min(width_, area.x + area.w + pageMargin);
    const int bottom = std::min(height_, area.y + area.h + pageMargin);
    if (right <= left || bottom <= top) return nullptr;
    const SDL_Rect cut{left, top, right - left, bottom - top};
    TexturePtr texture = makeTexture(cut.w, cut.h);
    if (!texture) return nullptr;
    const auto* first = static_cast<const Uint8*>(pixels_->pixels) + static_cast<std::ptrdiff_t>(top) * pixels_->pitch +
                        static_cast<std::ptrdiff_t>(left) * pixels_->format->BytesPerPixel;
    // The pitch is that of the whole picture, so each row of the page starts one full picture row
    // further on.
    if (SDL_UpdateTexture(texture.get(), nullptr, first, pixels_->pitch) != 0) return nullptr;
    pages_.push_back(Page{cut, std::move(texture)});
    return &pages_.back();
}

GradualTexture::Source GradualTexture::source(const SDL_Rect& area) {
    if (full()) return Source{texture_.get(), area};
    // A part reaching past the picture's edge is clipped there when drawn, from a page as
    // from the whole texture, since a page cut at an edge ends at that edge too.
    const SDL_Rect picture{0, 0, width_, height_};
    SDL_Rect shown{};
    if (SDL_IntersectRect(&area, &picture, &shown) == SDL_FALSE) return Source{};
    const Page* page = nullptr;
    for (const Page& candidate : pages_) {
        if (contains(candidate.area, shown)) {
            page = &candidate;
            break;
        }
    }
    if (page == nullptr) page = cutPage(shown);
    if (page == nullptr) return Source{};
    // Moves the unclipped area into the page's coordinates: 10,10 in a page cut at 9,9 becomes
    // 1,1, with the size unchanged.
    return Source{page->texture.get(), SDL_Rect{area.x - page->area.x, area.y - page->area.y, area.w, area.h}};
}

bool GradualTexture::step() {
    if (failed_) return false;
    if (!texture_) {
        texture_ = makeTexture(width_, height_);
        failed_ = texture_ == nullptr;
        // Creating the texture is a step of its own; rows follow from the next call.
        return !failed_;
    }
    if (full()) return true;
    // The last band may be shorter: 250 rows in bands of 100 go as 100, 100 and 50.
    const int rows = std::min(bandRows_, height_ - filledRows_);
    const SDL_Rect band{0, filledRows_, width_, rows};
    const auto* first =
        static_cast<const Uint8*>(pixels_->pixels) + static_cast<std::ptrdiff_t>(filledRows_) * pixels_->pitch;
    if (SDL_UpdateTexture(texture_.get(), &band, first, pixels_->pitch) != 0) {
        // Without the texture full() stays false, so source() keeps to the pages.
        texture_.reset();
        failed_ = true;
        return false;
    }
    filledRows_ += rows;
    return true;
}

}  // namespace engine::sdl
