/*
 * Writes a few solid-colour images into a scratch folder, opens a window that reads its assets
 * from there and shows one scene built from them. The constructor runs the whole chain: files,
 * options, window, scene, settling. After that capture() yields a frame, and at() looks up the
 * pixel under a content point in it.
 */
#include "TestWindow.h"

#include <cmath>

#include "engine/Scene.h"

namespace windowtest {

namespace {

// Dividing by 255.0 keeps the fraction: 220 becomes about 0.863, not 0.
engine::Color colour(Rgb c) { return engine::Color{c.r / 255.0, c.g / 255.0, c.b / 255.0, 1}; }

class TestScene final : public engine::Scene {
public:
    TestScene(engine::Engine& e, int& presses) : engine::Scene(e), presses_(presses) {}
    void create(const engine::SceneEvent&) override {
        auto& display = engine().display();
        display.newRect(view(), 160, 240, 320, 480, colour(background));
        display.newImage(view(), "pictures/red.png", imageCentre.x, imageCentre.y);
        engine::SheetDescription sheet;
        sheet.frames = {engine::FrameRecord{0, 0, 20, 20, {}, {}, {}, {}},
                        engine::FrameRecord{20, 0, 20, 20, {}, {}, {}, {}}};
        sheet.sheetContentWidth = 40;
        sheet.sheetContentHeight = 20;
        auto imageSheet = display.newImageSheet("sheet.png", sheet);
        // Frame 2 is the second of the two records, the square starting at x = 20, which the strip
        // file fills with frame2Colour.
        display.newImage(view(), engine::Look::fromSheet(imageSheet, 2), frameCentre.x, frameCentre.y);
        display.newText(view(), "Ringside", textCentre.x, textCentre.y, textSize, engine::Color{1, 1, 1, 1});
        auto button = display.newButton(view(), engine::Look::fromFile("button.png"),
                                        engine::Look::fromFile("buttonpressed.png"), [this] { ++presses_; },
                                        buttonCentre.x, buttonCentre.y);
        button->name = "button";
    }

private:
    int& presses_;
};

}  // namespace

void writeSceneAssets(const std::filesystem::path& assetDir) {
    writeSolidPng(assetDir / "pictures/red.png", 40, 40, imageColour);
    // The double-size file has its own colour, so one pixel tells which of the two was drawn.
    writeSolidPng(assetDir / "pictures/red@2x.png", 80, 80, imageColour2x);
    writeStripPng(assetDir / "sheet.png", 20, {frame1Colour, frame2Colour});  // no "@2x": base size is used
    writeSolidPng(assetDir / "button.png", 80, 40, buttonColour);
    writeSolidPng(assetDir / "buttonpressed.png", 80, 40, pressedColour);
}

TestWindow::TestWindow(int width, int height, double scale,
                       const std::function<void(engine::sdl::SdlOptions&)>& tweak)
    : dir_("window") {
    writeSceneAssets(dir_.path() / "assets");
    engine::sdl::SdlOptions options;
    // A window of the content's points at that scale, drawing the art of that scale.
    options.width = static_cast<int>(std::lround(width * scale));
    options.height = static_cast<int>(std::lround(height * scale));
    options.scale = scale;
    options.sizeGiven = true;
    options.assetDir = dir_.path() / "assets";
    options.documentsDir = dir_.path() / "documents";
    options.title = "window test";
    // Runs last, so it can override any option set above; an empty function is skipped.
    if (tweak) tweak(options);
    window_ = std::make_unique<boxing::testkit::DesktopWindow>(options);
    engine::Engine& e = window_->engine();
    // The scene counts into presses_ by reference, so this object must stay at its address while
    // the window lives.
    e.scenes().registerScene("test", [this, &e] { return std::make_unique<TestScene>(e, presses_); });
    e.scenes().gotoScene("test");
    e.settle();
    window_->loop();
}

engine::sdl::SurfacePtr TestWindow::capture() {
    // The pixels are read between render and present, because SDL does not keep the back buffer's
    // contents past a present.
    window_->engine().render();
    auto frame = window_->platform().captureFrame();
    window_->platform().present();
    return frame;
}

Rgb TestWindow::at(const SDL_Surface& frame, engine::Point content) const {
    const engine::Point p = window_->platform().viewport().contentToWindow(content);
    // floor picks the pixel holding the point: 60.5 lies in pixel 60. Left of the window -0.5
    // gives -1, where a bare cast would give 0.
    return pixelAt(frame, static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

}  // namespace windowtest
