/*
 * Predicts one pixel of a window by replaying a recorded list of draw calls at a single point. A
 * backward pass finds the topmost layer that surely hides what lies below, then a forward pass
 * blends from that layer up and gives up as soon as something unpredictable touches the point.
 * steadyAt repeats this on a small grid of points and accepts the colour only where the results
 * agree. Colours are doubles from 0 to 255, so blending does not round between layers.
 */
#include "FrameModel.h"

#include <algorithm>
#include <cmath>

namespace e2e {

namespace {

bool inside(const engine::Rect& r, engine::Point p)
{
    // The right and bottom edges are outside, so a rectangle of zero width holds no point. The
    // divisions by destination.width in at() rely on this.
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// The real font is not the twin's: a text may reach well past the twin's estimate.
engine::Rect textReach(const engine::Rect& r)
{
    // Grows about the centre: a 100 by 20 box becomes 166 by 34, which is 33 more on each side and
    // 7 more above and below.
    const double w = r.width * 1.6 + 6;
    const double h = r.height * 1.5 + 4;
    return engine::Rect{r.x + r.width / 2 - w / 2, r.y + r.height / 2 - h / 2, w, h};
}

// The opponents' animated sheets.
bool moving(const std::string& file) { return file.rfind("fighter", 0) == 0; }
constexpr double movingMargin = 12;  // content units the opponent may sway between frames

Colour blend(Colour under, Colour over, double alpha)
{
    return Colour{over.r * alpha + under.r * (1 - alpha), over.g * alpha + under.g * (1 - alpha),
                  over.b * alpha + under.b * (1 - alpha)};
}

}  // namespace

double difference(Colour a, Colour b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Colour colourOf(Rgba pixel) { return Colour{double(pixel.r), double(pixel.g), double(pixel.b)}; }

std::optional<Colour> FrameModel::at(engine::Point p) const
{
    using Kind = engine::headless::DrawCall::Kind;
    if (!inside(visible_, p)) return Colour{};  // a bar
    // Whatever lies under the topmost opaque layer at p does not show.
    std::size_t first = 0;
    // Calls are stored bottom to top, so this walks down from the top. Texts, moving sprites and
    // unloadable pictures cannot serve as the opaque layer, but once one is found above them they
    // no longer make the answer unknown.
    for (std::size_t i = calls_.size(); i-- > 0;) {
        const auto& call = calls_[i];
        if (call.kind == Kind::Text || !inside(call.destination, p) || call.alpha < 0.999) continue;
        if (call.kind == Kind::Rect) {
            if (call.color.a >= 0.999) {
                first = i;
                break;
            }
            continue;
        }
        if (call.file.empty() || moving(call.file)) continue;
        const RgbaImage* image = images_->get(call.file);
        if (image == nullptr) continue;
        const double perUnit = call.source.width / call.destination.width;
        const double u = call.source.x + (p.x - call.destination.x) * perUnit;
        const double v = call.source.y + (p.y - call.destination.y) * perUnit;
        if (image->at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v))).a == 255) {
            first = i;
            break;
        }
    }
    Colour colour{};
    for (std::size_t i = first; i < calls_.size(); ++i) {
        const auto& call = calls_[i];
        if (call.kind == Kind::Text) {
            // Only a text above the opaque layer gets here; even its enlarged box makes the colour
            // unknown.
            if (inside(textReach(call.destination), p)) return std::nullopt;
            continue;
        }
        if (!inside(call.destination, p)) continue;
        if (call.kind == Kind::Rect) {
            colour = blend(colour, Colour{call.color.r * 255, call.color.g * 255, call.color.b * 255},
                           std::clamp(call.color.a * call.alpha, 0.0, 1.0));
            continue;
        }
        if (call.file.empty()) return std::nullopt;
        const RgbaImage* image = images_->get(call.file);
        if (image == nullptr) return std::nullopt;
        const double perUnit = call.source.width / call.destination.width;  // texture pixels per content unit
        const double u = call.source.x + (p.x - call.destination.x) * perUnit;
        const double v = call.source.y + (p.y - call.destination.y) * perUnit;
        if (moving(call.file)) {
            // The opponent's frame of the moment is not the twin's: only where its current
            // frame leaves a wide clear border is the colour known, and the sprite adds nothing.
            const double reach = movingMargin * perUnit;
            // Samples 17 steps per axis, or whole pixels when the reach is under 8. At 2 texture
            // pixels per unit the reach is 24 and the step 3.
            const double step = std::max(1.0, reach / 8);
            for (double du = -reach; du <= reach; du += step) {
                for (double dv = -reach; dv <= reach; dv += step) {
                    // Clamping keeps samples inside this frame, so neighbouring frames on the
                    // sheet are not read.
                    const double su = std::clamp(u + du, call.source.x, call.source.x + call.source.width - 1);
                    const double sv = std::clamp(v + dv, call.source.y, call.source.y + call.source.height - 1);
                    if (image->at(static_cast<int>(su), static_cast<int>(sv)).a != 0) return std::nullopt;
                }
            }
            continue;
        }
        const Rgba pixel = image->at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
        colour = blend(colour, colourOf(pixel), std::clamp(pixel.a / 255.0 * call.alpha, 0.0, 1.0));
    }
    return colour;
}

std::optional<Colour> FrameModel::steadyAt(engine::Point p, double reach) const
{
    const auto centre = at(p);
    if (!centre) return std::nullopt;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const auto around = at(engine::Point{p.x + dx * reach, p.y + dy * reach});
            // Neighbours are compared with the centre, not with each other. A neighbour beyond the
            // visible screen counts as black, so a bright point near that edge is rejected.
            if (!around || difference(*around, *centre) > 6) return std::nullopt;
        }
    }
    return centre;
}

}  // namespace e2e
