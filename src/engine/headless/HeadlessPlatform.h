#pragma once
// The test backend: no window, a virtual clock, image sizes read from the real image
// files (PNG and JPEG headers), audio calls recorded with time and channel, saves in a
// temporary folder, log lines kept.
//
// Each image file's header is read once per platform: the screens load the same files on
// every visit, and the asset folder does not change while the game runs. A file that
// could not be read is tried again on its next load.

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Platform.h"

namespace engine {
class Clock;
}

namespace engine::headless {

struct AudioCall {
    Ms time = 0;
    std::string op;    // "loadSound", "loadStream", "play", "pauseAll", "resumeAll", "stop", "dispose"
    std::string file;  // the sound's file, where there is one
    int channel = 0;   // play and stop
    int loops = 0;     // play
};

// One draw command of the last rendered frame, in content units.
struct DrawCall {
    enum class Kind { Texture, Rect, Text } kind = Kind::Texture;
    std::string file;   // textures: the file the texture came from
    std::string text;   // texts
    Rect destination;
    Rect source;
    Color color;
    double alpha = 1;
};

struct HeadlessOptions {
    std::filesystem::path assetDir;      // default: $BOXING_ASSETS, else none (tests pass BOXING_ASSET_DIR)
    std::filesystem::path documentsDir;  // default: $BOXING_DOCUMENTS, else a fresh temporary folder removed at the end
    int windowWidth = 320;
    int windowHeight = 480;
    double imageScale = 1;               // 2: "@2x" files are chosen, as on a high-DPI screen
};

class HeadlessAudio;
class HeadlessRenderer;

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});
    ~HeadlessPlatform() override;

    Texture loadTexture(const std::string& file) override;
    void releaseTexture(const Texture&) override { ++releasedTextures_; }
    int releasedTextureCount() const { return releasedTextures_; }
    void prefetchImages(const std::vector<std::string>& files) override { namedAhead_ = files; }
    // The files the current screen last named for the screens that may follow.
    const std::vector<std::string>& namedAhead() const { return namedAhead_; }
    Size measureText(const std::string& text, double fontSize) override;
    Renderer& renderer() override;
    AudioOutput& audio() override;
    int windowPixelWidth() const override { return options_.windowWidth; }
    int windowPixelHeight() const override { return options_.windowHeight; }
    // The window takes another size, as a turned phone's or a resized window's (the
    // engine reads it in Engine::refreshViewport; Driver::resize does both).
    void setWindowSize(int width, int height) {
        options_.windowWidth = width;
        options_.windowHeight = height;
    }
    double imageScaleFactor() const override { return options_.imageScale; }
    std::filesystem::path documentsDir() override { return documentsDir_; }
    std::filesystem::path assetDir() override { return options_.assetDir; }
    void setIdleTimer(bool enabled) override { idleTimerEnabled_ = enabled; }
    void hideStatusBar() override { statusBarHidden_ = true; }
    void requestQuit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

    // Files on their way, as a page that fetches its files has them: an image held back
    // loads with its size but nothing of it is drawn, and a screen that shows it waits for
    // it, until it arrives (both of its variants are held and arrive together).
    void holdBack(const std::string& file);
    void arrive(const std::string& file);
    // Fetching fails from now on (true), or works again (false).
    void setFetchingFails(bool fails) { fetchingFails_ = fails; }
    bool imagesHere(const std::vector<std::string>& files) override;
    bool fetchingFails() const override { return fetchingFails_; }
    bool lateImagesArrived() override;

    // What tests look at.
    const std::vector<AudioCall>& audioCalls() const;
    void clearAudioCalls();
    const std::vector<DrawCall>& lastFrame() const;
    bool idleTimerEnabled() const { return idleTimerEnabled_; }
    bool statusBarHidden() const { return statusBarHidden_; }
    // Files that textures were loaded from, in order (the "@2x" name where chosen).
    const std::vector<std::string>& loadedFiles() const { return loadedFiles_; }
    // Forgets the files loaded so far (what is recorded grows with every visit).
    void clearLoadedFiles() { loadedFiles_.clear(); }
    void setTime(Ms now);  // the audio log's clock (the driver keeps it in step)
    // Stamps audio calls with this clock's time instead (the driver attaches the engine's),
    // so sounds played by timers inside one advance carry their own times.
    void attachClock(const Clock* clock);

private:
    // An image file as first read: the file chosen ("@2x" or not) and its texture.
    struct KnownImage {
        std::string chosen;
        Texture texture;
    };
    const KnownImage* knownImage(const std::string& file);

    HeadlessOptions options_;
    std::filesystem::path documentsDir_;
    bool ownsDocumentsDir_ = false;
    std::unique_ptr<HeadlessAudio> audio_;
    std::unique_ptr<HeadlessRenderer> renderer_;
    std::vector<std::string> files_;  // by texture id: one id per file read
    std::unordered_map<std::string, KnownImage> knownImages_;
    std::vector<std::string> loadedFiles_;
    std::vector<std::string> namedAhead_;
    bool idleTimerEnabled_ = true;
    bool statusBarHidden_ = false;
    bool quitRequested_ = false;
    int releasedTextures_ = 0;
    std::set<std::string> heldBack_;  // both variants' names
    bool fetchingFails_ = false;
    bool lateArrived_ = false;
    const Clock* clock_ = nullptr;
    Ms time_ = 0;
};

}  // namespace engine::headless
