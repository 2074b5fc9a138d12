/*
 * Drives a headless copy of the game and turns its state into what the real window can be held
 * against: click points, bounds, expected colours and draw lists. Objects lie in content
 * coordinates, and the engine's viewport converts between these and window pixels. The methods
 * that describe a picture render first and then read the platform's last frame, so that it shows
 * the current state. expect() also hides key objects for a moment and puts them back before it
 * goes on.
 */
#include "Twin.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace e2e {

namespace {

// Rectangles that don't meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
// yield x0 = 20 and x1 = 10, hence width 0.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b)
{
    const double x0 = std::max(a.x, b.x);
    const double y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.width, b.x + b.width);
    const double y1 = std::min(a.y + a.height, b.y + b.height);
    return engine::Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

}  // namespace

Twin::Twin(const std::filesystem::path& assets, const std::filesystem::path& documents, int windowWidth,
           int windowHeight, double artScale)
    : game_([&] {
          boxing::testkit::HeadlessGame::Options options;
          options.assets = assets;
          options.documents = documents;
          options.windowWidth = windowWidth;
          options.windowHeight = windowHeight;
          options.imageScale = artScale;
          // The callback answers 1 whatever it is asked, so it brings no variation from one run to
          // the next.
          options.random = boxing::testkit::seededRandom([](int) { return 1U; });
          return options;
      }())
{
}

std::string Twin::scene() { return driver().engine().scenes().currentName(); }

bool Twin::shown(const std::string& name) { return driver().isShown(name); }

void Twin::advance(engine::Ms ms) { driver().advance(ms); }

void Twin::pressBack() { driver().pressKey("back"); }

void Twin::resize(int windowWidth, int windowHeight) { driver().resize(windowWidth, windowHeight); }

const engine::Viewport& Twin::viewport() { return driver().engine().viewport(); }

std::optional<WindowPoint> Twin::clickPointOf(const std::string& name)
{
    const auto object = driver().find(name);
    if (!object || !object->isEffectivelyVisible()) return std::nullopt;
    const engine::Rect bounds = object->contentBounds();
    const engine::Viewport& v = viewport();
    // Rounds down to the whole pixel that holds the point, so 120.7 becomes 120. The result can
    // therefore lie slightly beside the point asked for.
    const auto toWindow = [&v](engine::Point p) {
        const engine::Point w = v.contentToWindow(p);
        return WindowPoint{static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y))};
    };
    const auto button = std::dynamic_pointer_cast<engine::Button>(object);
    if (!button) return toWindow(object->contentPosition());  // an alert's button: its face
    // The centre first, then a spiral of points inward from the edges.
    for (int ring = 0; ring <= 4; ++ring) {
        // Ring 0 is the centre alone; rings 1 to 4 have eight points each, 45 degrees apart, which
        // makes 33 tries at most. Each ring lies 9 % of the button's size further out, so the last
        // reaches from 14 % to 86 % of its width and height.
        for (int k = 0; k < (ring == 0 ? 1 : 8); ++k) {
            const double angle = k * 3.14159265358979 / 4;
            const double fx = 0.5 + ring * 0.09 * std::cos(angle);
            const double fy = 0.5 + ring * 0.09 * std::sin(angle);
            const WindowPoint w = toWindow(engine::Point{bounds.x + fx * bounds.width, bounds.y + fy * bounds.height});
            // The touch lands where the window pixel's centre lies.
            const engine::Point back = v.windowToContent(engine::Point{w.x + 0.5, w.y + 0.5});
            // The test uses the rounded pixel, not the ideal point, because that is where the
            // click will land. Only a hit on this very button counts; if something else takes the
            // touch at all the points, the caller gets nothing.
            if (engine::TouchDispatcher::hitTest(driver().engine().sceneLayer(), back) == button) return w;
        }
    }
    return std::nullopt;
}

std::optional<engine::Rect> Twin::windowBoundsOf(const std::string& name)
{
    const auto object = driver().find(name);
    if (!object || !object->isEffectivelyVisible()) return std::nullopt;
    const engine::Rect bounds = object->contentBounds();
    // Two opposite corners are converted and the size is taken from their difference. Fractions of
    // a pixel are kept, and nothing is clipped to the visible screen.
    const engine::Point topLeft = viewport().contentToWindow(engine::Point{bounds.x, bounds.y});
    const engine::Point bottomRight = viewport().contentToWindow(engine::Point{bounds.x + bounds.width, bounds.y + bounds.height});
    return engine::Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void Twin::click(WindowPoint point)
{
    // The same half-pixel offset as in clickPointOf, so the tap meets the object that was tested
    // there.
    const engine::Point p = viewport().windowToContent(engine::Point{point.x + 0.5, point.y + 0.5});
    driver().tap(p);
}

ScreenExpectation Twin::expect(const std::string& screen, const std::vector<std::string>& keys, ImageCache& images)
{
    engine::Engine& engine = driver().engine();
    const engine::Viewport& v = viewport();
    ScreenExpectation expectation;
    expectation.screen = screen;
    expectation.viewport = v;
    engine.render();
    expectation.frame = std::make_shared<FrameModel>(driver().platform().lastFrame(), images, v.visibleScreen());
    if (scene().empty()) expectation.problems.push_back("the twin shows no screen");

    // A pixel and its neighbours one and a half window pixels away: small pictures full of
    // lettering still have such spots.
    const double reach = 1.6 / v.scale();
    for (const std::string& name : keys) {
        const auto object = driver().find(name);
        // A key object that doesn't show is noted as a problem and the remaining ones are still
        // examined, so one call reports them all.
        if (!object || !object->isEffectivelyVisible()) {
            expectation.problems.push_back("key object '" + name + "' does not show on the twin's '" + scene() + "'");
            continue;
        }
        // The object's own pixels: where the screen differs with and without it.
        object->isVisible = false;
        engine.render();
        const FrameModel without(driver().platform().lastFrame(), images, v.visibleScreen());
        // The object must be visible and rendered again before the next key is handled; otherwise
        // it would be absent from that key's comparison frame and from the platform's last frame.
        object->isVisible = true;
        engine.render();

        KeyObject key{name, {}};
        const engine::Rect area = intersection(object->contentBounds(), v.visibleScreen());
        constexpr int grid = 32;
        std::vector<KeySample> found;
        for (int i = 0; i < grid; ++i) {
            for (int j = 0; j < grid; ++j) {
                // Samples sit at the centres of the grid's cells within the middle 92 % of the
                // area, which keeps them off its edges: the first lies at about 5.4 % of the
                // width, the last at about 94.6 %.
                const engine::Point p{area.x + area.width * (0.04 + 0.92 * (i + 0.5) / grid),
                                      area.y + area.height * (0.04 + 0.92 * (j + 0.5) / grid)};
                const auto with = expectation.frame->steadyAt(p, reach);
                const auto under = without.at(p);
                // A point counts only if its colour is steady and clearly differs from what lies
                // beneath. Without the second condition a sample could match on a screen where the
                // object is missing.
                if (with && under && difference(*with, *under) > 40) found.push_back(KeySample{p, *with});
            }
        }
        // At most eight, spread over the object.
        const std::size_t wanted = std::min<std::size_t>(8, found.size());
        // Picks at even steps through the list: of 100 points found, numbers 0, 12, 25, 37, 50,
        // 62, 75 and 87. With none found, `wanted` is 0 and the division is never reached.
        for (std::size_t k = 0; k < wanted; ++k) key.samples.push_back(found[k * found.size() / wanted]);
        if (key.samples.empty()) {
            expectation.problems.push_back("key object '" + name + "' shows no steady pixel of its own");
        }
        expectation.keys.push_back(std::move(key));
    }
    return expectation;
}

KnockoutScene Twin::knockoutScene()
{
    KnockoutScene scene;
    scene.viewport = viewport();
    driver().engine().render();
    scene.calls = driver().platform().lastFrame();
    const auto sprite = driver().findAs<engine::Sprite>("enemySprite");
    // Holds only when the sprite exists, shows, is on its "ko" sequence and has stopped playing.
    // In any other case the scene still carries the frame, so the flag has to be read before the
    // pose is judged.
    scene.lyingStill = sprite && sprite->isEffectivelyVisible() && sprite->sequence() == "ko" && !sprite->isPlaying();
    return scene;
}

engine::headless::HeadlessPlatform& Twin::platform() { return driver().platform(); }

}  // namespace e2e
