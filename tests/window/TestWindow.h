#pragma once
// A real window with the engine on it and one test scene, built from the test's own
// image files: a background over the whole content area, an image, a sheet frame, a
// text and a button.

#include <functional>
#include <memory>

#include "Fixtures.h"
#include "engine/Engine.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/SdlPlatform.h"
#include "support/window/DesktopWindow.h"

namespace windowtest {

inline constexpr Rgb background{20, 30, 90};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb imageColour{220, 30, 30};
inline constexpr Rgb imageColour2x{250, 150, 0};
inline constexpr Rgb frame1Colour{30, 200, 60};
inline constexpr Rgb frame2Colour{240, 230, 40};
inline constexpr Rgb buttonColour{200, 40, 200};
inline constexpr Rgb pressedColour{40, 200, 200};

// Where the scene puts things, in content units.
inline constexpr engine::Point imageCentre{60, 60};    // 40 x 40
inline constexpr engine::Point frameCentre{160, 60};   // 20 x 20
inline constexpr engine::Point textCentre{160, 240};
inline constexpr engine::Point buttonCentre{160, 400}; // 80 x 40
inline constexpr double textSize = 28;

// Writes the scene's image files into `assetDir`.
void writeSceneAssets(const std::filesystem::path& assetDir);

class TestWindow {
public:
    // width x height at scale: a window of width*scale by height*scale pixels.
    TestWindow(int width, int height, double scale, const std::function<void(engine::sdl::SdlOptions&)>& tweak = {});

    engine::sdl::SdlPlatform& platform() { return window_->platform(); }
    engine::Engine& engine() { return window_->engine(); }
    engine::sdl::FrameLoop& loop() { return window_->loop(); }
    // From here on the loop reads and waits on `clock` (which must outlive the window).
    void useClock(engine::sdl::LoopClock& clock) { window_->useClock(clock); }
    const std::filesystem::path& dir() const { return dir_.path(); }
    int buttonPresses() const { return presses_; }

    // Draws a frame and reads it back (before it is shown).
    engine::sdl::SurfacePtr capture();
    Rgb at(const SDL_Surface& frame, engine::Point content) const;

private:
    ScratchFolder dir_;
    std::unique_ptr<boxing::testkit::DesktopWindow> window_;
    int presses_ = 0;
};

}  // namespace windowtest
