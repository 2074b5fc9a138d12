#pragma once
// The game's twin: the same game on the headless backend, with the window's size and image
// scale and the same assets, played step by step alongside the real window. It knows where
// every object is, so it says where to click and what each screen must look like.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrameModel.h"
#include "RgbaImage.h"
#include "engine/Viewport.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "support/HeadlessGame.h"

namespace e2e {

struct KeySample {
    engine::Point content;
    Colour expected;
};

// A key object of a screen and the points where its own colour must show.
struct KeyObject {
    std::string name;
    std::vector<KeySample> samples;
};

struct ScreenExpectation {
    std::string screen;
    engine::Viewport viewport;
    std::shared_ptr<FrameModel> frame;
    std::vector<KeyObject> keys;
    std::vector<std::string> problems;  // the twin could not set the check up
};

// The twin's frame under a result, for the check of the opponent lying knocked out.
struct KnockoutScene {
    engine::Viewport viewport;
    std::vector<engine::headless::DrawCall> calls;  // the frame, bottom first
    bool lyingStill = false;  // the opponent's knockout sequence has ended on its last pose
};

struct WindowPoint {
    int x = 0;
    int y = 0;
};

class Twin {
public:
    // artScale: the game's --scale, which chooses its "@2x" images.
    Twin(const std::filesystem::path& assets, const std::filesystem::path& documents, int windowWidth,
         int windowHeight, double artScale);
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    std::string scene();
    bool shown(const std::string& name);
    void advance(engine::Ms ms);
    void pressBack();
    // The window takes another size (a turned phone, a resized window).
    void resize(int windowWidth, int windowHeight);
    const engine::Viewport& viewport();

    // Where to click in the window so that the named object gets the touch: a point on it
    // where no other button lies above it. Nothing when it does not show.
    std::optional<WindowPoint> clickPointOf(const std::string& name);
    // The named object's bounds in window pixels, when it shows.
    std::optional<engine::Rect> windowBoundsOf(const std::string& name);
    // The touch the real click makes, at that same point.
    void click(WindowPoint point);

    // What the screen in view must look like, with samples of each key object.
    ScreenExpectation expect(const std::string& screen, const std::vector<std::string>& keys, ImageCache& images);
    KnockoutScene knockoutScene();

    // Files on their way, as the page has them (see HeadlessPlatform::holdBack).
    engine::headless::HeadlessPlatform& platform();

private:
    engine::headless::Driver& driver() { return game_.driver(); }

    boxing::testkit::HeadlessGame game_;
};

}  // namespace e2e
