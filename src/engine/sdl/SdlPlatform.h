#pragma once
// The real backend: an SDL window (resizable, high-DPI aware) with the 320x480 content
// letterboxed onto it, images through SDL_image, texts through SDL_ttf in the system's
// sans-serif font, audio through SDL_mixer, and the per-user documents folder.

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Viewport.h"
#include "engine/sdl/DecodeWorker.h"
#include "engine/sdl/ImageFiles.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlOptions.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextureStore.h"

namespace engine::sdl {

// There is no display to open a window on: the game needs one (its tests play it headless).
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps an SDL subsystem (or library) started for as long as it lives.
class SdlVideoSubsystem {
public:
    // Throws NoDisplayError when there is no display: SDL's stand-ins that draw nowhere
    // ("offscreen", "dummy") are taken only when $SDL_VIDEODRIVER asks for them. A named
    // display that refuses the first connection is asked again for about two seconds.
    explicit SdlVideoSubsystem(Logger& log);
    ~SdlVideoSubsystem();
    SdlVideoSubsystem(const SdlVideoSubsystem&) = delete;
    SdlVideoSubsystem& operator=(const SdlVideoSubsystem&) = delete;
};

class ImageLibrary {
public:
    explicit ImageLibrary(Logger& log);
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;
};

class TtfLibrary {
public:
    explicit TtfLibrary(Logger& log);
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool started() const { return started_; }

private:
    bool started_ = false;
};

class SdlPlatform final : public Platform {
public:
    // Opens the window; throws std::runtime_error when no window can be made.
    explicit SdlPlatform(SdlOptions options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Texture loadTexture(const std::string& file) override;
    void releaseTexture(const Texture& texture) override;
    void prefetchImages(const std::vector<std::string>& files) override;
    bool imagesHere(const std::vector<std::string>& files) override;
    bool fetchingFails() const override;
    bool lateImagesArrived() override;
    Size measureText(const std::string& text, double fontSize) override;
    Renderer& renderer() override { return *renderer_; }
    AudioOutput& audio() override { return *audio_; }
    int windowPixelWidth() const override { return viewport_.windowWidth(); }
    int windowPixelHeight() const override { return viewport_.windowHeight(); }
    // The art is chosen by the scale asked for, whatever the window's size.
    double imageScaleFactor() const override { return options_.scale; }
    double pixelsPerPoint() const override;
    std::filesystem::path documentsDir() override { return documentsDir_; }
    std::filesystem::path assetDir() override { return assetDir_; }
    void setIdleTimer(bool enabled) override;
    void hideStatusBar() override;
    // Logs the moment, on the system's monotonic clock, the first time.
    void requestQuit() override;
    bool quitRequested() const override { return quitRequested_; }

    // Re-reads the drawable size after the window changed.
    void refreshWindowSize();
    // Window coordinates (screen points, as mouse events give them) to content units.
    Point windowPointToContent(double x, double y) const;
    // Touch coordinates (0..1 across the window) to content units.
    Point normalizedToContent(double x, double y) const;

    // Shows the frame drawn.
    void present();
    // No frame was drawn: the one on screen stays, unchanged.
    void keepFrame();
    // Between frames, once the frame is shown: gives back a few of the textures no screen
    // took over and makes a few textures of images read ahead; many more while no screen is
    // on show yet (nothing moves then that a longer turn could hold up).
    void workBetweenFrames(bool screenShown);
    // Something is left for workBetweenFrames to do.
    bool hasWorkBetweenFrames() const;
    // When the last frame was handed to the display (before the work that followed it).
    std::chrono::steady_clock::time_point lastPresentTime() const { return lastPresentTime_; }
    // The frame drawn so far (call after rendering, before present), as RGBA pixels.
    SurfacePtr captureFrame();
    // Saves the frame drawn so far as a PNG file that carries its name only once whole
    // (ScreenshotFile.h); false, with an error line, when it cannot be written.
    bool saveScreenshot(const std::filesystem::path& file);

    const SdlOptions& options() const { return options_; }
    const Viewport& viewport() const { return viewport_; }
    Logger& log() { return log_; }
    std::shared_ptr<LogOutput> logOutput() override { return logOutput_; }
    // Hides the window at once, when the game has decided to end.
    void closeWindowNow();
    SDL_Window* window() { return window_.get(); }
    SdlAudio& sdlAudio() { return *audio_; }
    SdlRenderer& sdlRenderer() { return *renderer_; }
    TextureStore& textures() { return *textures_; }
    bool idleTimerEnabled() const { return idleTimerEnabled_; }
    const std::filesystem::path& fontFile() const { return fonts_->file(); }

private:
    // Started first: the first screen's images are read while SDL, the window, the renderer,
    // the fonts and the mixer start.
    std::unique_ptr<DecodeWorker> startDecoding();
    // This run's log file in the documents folder, and the one start-up line naming it.
    void startLogFile();
    // The window's icon in each size that could be read, smallest first.
    std::vector<SurfacePtr> windowIcons();

    SdlOptions options_;
    std::shared_ptr<LogOutput> logOutput_;  // shared with the engine's logger
    Logger log_;
    ImageLibrary images_;
    std::filesystem::path assetDir_;
    // The first screen's images, their files chosen once: decoded from the start, then
    // handed to the texture store as its first wish.
    std::vector<std::string> namedAhead_;  // the images last named ahead
    bool screenEntered_ = false;           // the first screen's images were found here
    std::vector<ChosenImage> firstImages_;
    std::unique_ptr<DecodeWorker> decoder_;
    SdlVideoSubsystem video_;
    TtfLibrary ttf_;
    WindowPtr window_;
    RendererPtr sdlRenderer_;
    Viewport viewport_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextureStore> textures_;
    std::chrono::steady_clock::time_point lastPresentTime_{};
    std::unique_ptr<SdlRenderer> renderer_;
    std::filesystem::path documentsDir_;
    std::unique_ptr<SdlAudio> audio_;
    bool idleTimerEnabled_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine::sdl
