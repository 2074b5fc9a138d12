/*
 * Owns the platform, the engine on it and a frame loop made on demand; frame steps the first two
 * directly, without the loop.
 */
#include "support/window/DesktopWindow.h"

namespace boxing::testkit {

// The engine is built on *platform_, so platform_ must stay declared before engine_.
DesktopWindow::DesktopWindow(const engine::sdl::SdlOptions& options, std::unique_ptr<engine::RandomSource> random)
    : platform_(std::make_unique<engine::sdl::SdlPlatform>(options)),
      engine_(std::make_unique<engine::Engine>(*platform_, std::move(random)))
{
}

DesktopWindow::~DesktopWindow()
{
    // Each points into the one made before it.
    loop_.reset();
    engine_.reset();
    platform_.reset();
}

engine::sdl::FrameLoop& DesktopWindow::loop()
{
    if (!loop_) loop_ = std::make_unique<engine::sdl::FrameLoop>(*engine_, *platform_);
    return *loop_;
}

// This destroys any loop made earlier, so a reference taken from loop() before this call must not
// be used after it.
void DesktopWindow::useClock(engine::sdl::LoopClock& clock)
{
    loop_ = std::make_unique<engine::sdl::FrameLoop>(*engine_, *platform_, &clock);
}

void DesktopWindow::refreshSize()
{
    platform_->refreshWindowSize();
    engine_->refreshViewport();
}

void DesktopWindow::frame(engine::Ms step)
{
    engine_->advance(step);
    if (engine_->renderIfChanged()) {
        platform_->present();
    } else {
        platform_->keepFrame();
    }
    platform_->workBetweenFrames(true);
}

}  // namespace boxing::testkit
