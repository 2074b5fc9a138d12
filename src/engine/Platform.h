#pragma once
// What a backend provides: images and their sizes, text measurement, drawing, audio,
// the documents folder, and the few system services. Everything else in the engine is
// backend-free and written once.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Display.h"
#include "engine/Renderer.h"
#include "engine/Types.h"

namespace engine {

class LogOutput;

class Platform {
public:
    virtual ~Platform() = default;

    // Loads an image file by its path below the asset folder. The backend prefers the
    // "@2x" variant when its scale factor is at least 1.5 and that file exists; the size
    // always comes from the file itself. A missing file gives a Texture with id -1.
    virtual Texture loadTexture(const std::string& file) = 0;
    // Gives a loaded texture back; nothing draws it afterwards.
    virtual void releaseTexture(const Texture&) {}
    // The image files the next screen will show, named while this one is up: a backend may
    // read them meanwhile. Each call replaces the last. Only speed depends on it.
    virtual void prefetchImages(const std::vector<std::string>&) {}
    // Whether every one of these image files can be read now. A backend that fetches its
    // files says no while one is still on its way, and brings these before any other;
    // where the files are on the disk, they always are.
    virtual bool imagesHere(const std::vector<std::string>&) { return true; }
    // Whether fetching files fails just now: a screen waiting for its files is then shown
    // without them, and each is drawn once it arrives.
    virtual bool fetchingFails() const { return false; }
    // Whether an image loaded before its file had arrived has become drawable since the
    // last call: the screen on show is drawn again with it. (A texture loaded early has its
    // size at once; nothing is drawn of it until its pixels are here.)
    virtual bool lateImagesArrived() { return false; }
    // Size in content units of a one-line text in the system sans-serif font.
    virtual Size measureText(const std::string& text, double fontSize) = 0;

    virtual Renderer& renderer() = 0;
    virtual AudioOutput& audio() = 0;

    // Window size in device pixels, and device pixels per content unit for images.
    virtual int windowPixelWidth() const = 0;
    virtual int windowPixelHeight() const = 0;
    virtual double imageScaleFactor() const = 0;
    // Device pixels per screen point (2 on a high-DPI display): a fingertip is measured in points.
    virtual double pixelsPerPoint() const { return 1; }

    virtual std::filesystem::path documentsDir() = 0;
    virtual std::filesystem::path assetDir() = 0;

    virtual void setIdleTimer(bool enabled) = 0;  // false: the screen never dims
    virtual void hideStatusBar() = 0;
    virtual void requestQuit() = 0;
    virtual bool quitRequested() const = 0;
    // Where the engine's log lines go besides the lines a test keeps; null: the terminal's
    // warnings and errors only.
    virtual std::shared_ptr<LogOutput> logOutput() { return nullptr; }
};

}  // namespace engine
