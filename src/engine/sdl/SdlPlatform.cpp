#include "engine/sdl/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include <SDL_image.h>

#include "engine/WindowIcon.h"
#include "engine/sdl/AssetArrival.h"
#include "engine/sdl/ImageFiles.h"
#include "engine/sdl/LogFileReach.h"
#include "engine/sdl/QuietStandardError.h"
#include "engine/sdl/ScreenshotFile.h"
#include "engine/sdl/SdlMemory.h"
#include "engine/sdl/WindowProperties.h"

namespace engine::sdl {

namespace {

constexpr const char* organisation = "ringside studio";
constexpr const char* application = "Ringside";
// Written beside the images and sounds by the program that makes them.
constexpr const char* assetManifest = "manifest.txt";

std::runtime_error sdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

std::filesystem::path executableDir() {
    SdlString base(SDL_GetBasePath());
    if (!base) return std::filesystem::current_path();
    return std::filesystem::path(base.get());
}

std::filesystem::path chooseDocumentsDir(const SdlOptions& options, Logger& log) {
    std::error_code ec;
    if (!options.documentsDir.empty()) {
        std::filesystem::create_directories(options.documentsDir, ec);
        if (ec) log.warn("storage: cannot create " + options.documentsDir.string() + ": " + ec.message());
        return options.documentsDir;
    }
    SdlString pref(SDL_GetPrefPath(organisation, application));
    if (pref) return std::filesystem::path(pref.get());
    log.warn(std::string("storage: no per-user folder (") + SDL_GetError() + "), saving in the working folder");
    return std::filesystem::current_path();
}

// The asset folder must be there: without it the game would run a blank window.
std::filesystem::path checkedAssetDir(const SdlOptions& options, Logger& log) {
    const bool asked = !options.assetDir.empty();
    const std::filesystem::path dir = asked ? options.assetDir : executableDir() / "assets";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        throw std::runtime_error("no asset folder at " + dir.string() +
                                 (asked ? "" : " (give one with --assets DIR or $BOXING_ASSETS)") +
                                 ": the game cannot show anything without its images");
    }
    if (!std::filesystem::is_regular_file(dir / assetManifest, ec)) {
        log.warn("assets: " + dir.string() + " has no " + assetManifest +
                 ": it may not be a whole asset folder of the game; each image or sound missing is logged when it is needed");
    }
    return dir;
}

std::string sizeText(double w, double h) {
    return std::to_string(static_cast<int>(std::lround(w))) + "x" + std::to_string(static_cast<int>(std::lround(h)));
}

// The window size in screen points: the size asked for, shrunk (keeping its shape) to fit
// the display's usable area. The default size also leaves room for the desktop's frames.
SDL_Point windowSize(const SdlOptions& options, Logger& log) {
    double w = options.width;
    double h = options.height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double room = options.sizeGiven ? 1.0 : 0.9;
        // One factor for both sides keeps the shape, and the 1.0 stops a small window from
        // growing. The default 640 x 960 on a usable area of 1280 x 800 gives min(1, 1.8, 0.75) =
        // 0.75, so it opens at 480 x 720.
        const double fit = std::min({1.0, room * usable.w / w, room * usable.h / h});
        if (fit < 1) {
            // Rounded down, so that the window cannot end up a point larger than the room; at
            // least 1, so that a very long, thin window keeps both sides.
            const double shrunkW = std::max(1.0, std::floor(w * fit));
            const double shrunkH = std::max(1.0, std::floor(h * fit));
            log.line("video: a " + sizeText(w, h) + " window does not fit the display's usable area " +
                     sizeText(usable.w, usable.h) + "; opening it at " + sizeText(shrunkW, shrunkH));
            w = shrunkW;
            h = shrunkH;
        }
    }
    return SDL_Point{std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

// A null driver name, which SDL gives when no video driver is running, counts as neither of the
// two.
bool drawsNowhere(const char* driver) {
    const std::string name = driver == nullptr ? "" : driver;
    return name == "offscreen" || name == "dummy";
}

NoDisplayError noDisplay(const std::string& reason) {
    return NoDisplayError("the game needs a display to open its window, and there is none (" + reason +
                          "); its tests play it without one: scripts/test");
}

std::shared_ptr<LogOutput> makeLogOutput(bool verbose) {
    auto output = std::make_shared<LogOutput>();
    output->setVerbose(verbose);
    output->holdLinesForFile();  // opened once the documents folder is known
    return output;
}

// Time spent a frame making textures of images read ahead; before the first screen shows,
// kept below what a browser counts as a long task.
constexpr double prefetchUploadMsPerFrame = 4;
constexpr double firstScreenUploadMsPerFrame = 40;
// Time spent a frame giving back the textures of a screen that was left.
constexpr double releaseMsPerFrame = 2;

}  // namespace

SdlVideoSubsystem::SdlVideoSubsystem(Logger& log) {
    // The game's name, for what the system shows for the app (the window's class on X11 is
    // set with the window: WindowProperties.h).
    SDL_SetHint(SDL_HINT_APP_NAME, application);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // touches come as touches, mice as mice
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked != nullptr && *asked != '\0';
    // A named display that refuses the first connection (a server still starting, or one
    // resetting as its last client left) is asked again, for about two seconds in all.
    const char* display = SDL_getenv("DISPLAY");
    const bool displayNamed = display != nullptr && *display != '\0';
    constexpr Uint32 pauses[] = {50, 100, 200, 400, 600, 650};  // milliseconds
    int started = 0;
    for (std::size_t attempt = 0;; ++attempt) {
        {
            const QuietStandardError quiet;
            started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
        if (started == 0 || !displayNamed || attempt == std::size(pauses)) break;
        log.warn(std::string("video: display ") + display + " refused (" + SDL_GetError() + "), trying again in " +
                 std::to_string(pauses[attempt]) + " ms");
        SDL_Delay(pauses[attempt]);
    }
    if (started != 0) {
        if (driverAsked) throw sdlFailure(std::string("cannot start SDL video with the driver \"") + asked + "\"");
        throw noDisplay(SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverAsked && drawsNowhere(driver)) {
        const std::string name = driver;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw noDisplay("SDL found only its \"" + name + "\" stand-in, which draws nowhere");
    }
}

SdlVideoSubsystem::~SdlVideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

ImageLibrary::ImageLibrary(Logger& log) {
    const int wanted = sdlImageFormats();
    if ((IMG_Init(wanted) & wanted) != wanted) log.warn(std::string("image: decoders missing: ") + IMG_GetError());
}

ImageLibrary::~ImageLibrary() { IMG_Quit(); }

TtfLibrary::TtfLibrary(Logger& log) {
    started_ = TTF_Init() == 0;
    if (!started_) log.warn(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

TtfLibrary::~TtfLibrary() {
    // TTF_Quit must pair with a TTF_Init that succeeded.
    if (started_) TTF_Quit();
}

std::unique_ptr<DecodeWorker> SdlPlatform::startDecoding() {
    giveLargeBlocksBack();
    auto worker = std::make_unique<DecodeWorker>(decodeImage);
    firstImages_ = chooseImageFiles(assetDir_, options_.firstImages, imageScaleFactor(), options_.imageSuffix,
                                    options_.imageSuffixScale);
    std::vector<std::filesystem::path> first;
    for (const ChosenImage& image : firstImages_) first.push_back(image.file.path);
    worker->want(first);
    return worker;
}

SdlPlatform::SdlPlatform(SdlOptions options)
    : options_(std::move(options)),
      logOutput_(makeLogOutput(options_.verbose)),
      log_(logOutput_),
      images_(log_),
      assetDir_(checkedAssetDir(options_, log_)),
      decoder_(startDecoding()),
      video_(log_),
      ttf_(log_) {
    const SDL_Point size = windowSize(options_, log_);
    // The system font is looked up meanwhile too.
    FontSearch fontSearch(ttf_.started());
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | hiddenUntilShown()));
    if (!window_) throw sdlFailure("cannot open the window");
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!sdlRenderer_) {
        log_.warn(std::string("video: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdlRenderer_) throw sdlFailure("cannot make a renderer");
    // Once the renderer is made: an OpenGL one makes the system window anew.
    showWindow(*window_, options_.title, windowIcons(), log_);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_.get(), &info) == 0) {
        log_.line(std::string("video: renderer ") + info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    }
    refreshWindowSize();

    fonts_ = std::make_unique<FontCache>(fontSearch.file(), log_);
    textures_ = std::make_unique<TextureStore>(*sdlRenderer_, *decoder_, log_,
                                               ImageVariant{options_.imageSuffix, options_.imageSuffixScale},
                                               TextureUploads{options_.gradualTextureFromPixels});
    textures_->prefetch(firstImages_);
    firstImages_.clear();
    renderer_ = std::make_unique<SdlRenderer>(*sdlRenderer_, viewport_, *fonts_, log_, *textures_);

    documentsDir_ = chooseDocumentsDir(options_, log_);
    startLogFile();
    audio_ = std::make_unique<SdlAudio>(assetDir_, log_);
    log_.line("video: window " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", drawable " +
              std::to_string(viewport_.windowWidth()) + "x" + std::to_string(viewport_.windowHeight()) + ", scale " +
              shortNumber(viewport_.scale()) + ", art scale " + shortNumber(options_.scale));
}

void SdlPlatform::startLogFile() {
    const LogOutput::Opened opened = logOutput_->openFile(documentsDir_, runHeader(options_));
    if (opened.path.empty()) {
        log_.warn("log: " + opened.failure + "; only warnings and errors are kept, on the terminal");
        return;
    }
    const std::string where =
        "Ringside: saved progress in " + documentsDir_.string() + "; this run's log is " + opened.path.string();
    if (!playerCanOpenLogFile()) {
        log_.line(where);
        return;
    }
    // The one line of a normal start on the terminal.
    logOutput_->announce(where + (options_.verbose ? "" : " (--verbose shows every line here too)"));
}

std::vector<SurfacePtr> SdlPlatform::windowIcons() {
    std::vector<SurfacePtr> icons;
    for (const int size : windowIconSizes) {
        const std::string name = windowIconName(size);
        // In the browser the page's own icon is the game's, and the files come only when needed.
        if (!assetArrived(assetDir_ / name)) continue;
        SurfacePtr icon = decodeImage(assetDir_ / name);
        if (!icon) {
            log_.warn("video: no window icon of " + std::to_string(size) + " pixels: cannot load " + name + ": " +
                      SDL_GetError());
            continue;
        }
        icons.push_back(std::move(icon));
    }
    return icons;
}

void SdlPlatform::requestQuit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    // On the system's monotonic clock, so that a launcher can tell how long quitting took.
    char line[80];
    std::snprintf(line, sizeof line, "system: quit asked at %.1f ms (monotonic clock)",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count());
    log_.line(line);
}

void SdlPlatform::closeWindowNow() {
    // The player sees the game gone at once; what is left is shutting down.
    if (window_) SDL_HideWindow(window_.get());
}

// The decoder, SDL_ttf and video are members too, but they go after this body, so they outlive
// everything released here.
SdlPlatform::~SdlPlatform() {
    // Audio first, then everything drawn with the renderer, then the renderer and window.
    audio_.reset();
    renderer_.reset();
    textures_.reset();
    fonts_.reset();
    sdlRenderer_.reset();
    window_.reset();
    // Undoes setIdleTimer(false), and does so while video is still running.
    if (!idleTimerEnabled_) SDL_EnableScreenSaver();
}

void SdlPlatform::refreshWindowSize() {
    int w = 0;
    int h = 0;
    // The output size is in pixels, which on a high-DPI display is more than the window's points.
    // If it cannot be read, the size in points stands in, and the viewport gets at least 1 x 1.
    if (SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0) {
        SDL_GetWindowSize(window_.get(), &w, &h);
    }
    viewport_.setWindowSize(std::max(1, w), std::max(1, h));
}

// Goes from points to drawable pixels, then to content units. With an 800-point-wide window and a
// 1600-pixel drawable, sx is 2, so a mouse at x = 100 is pixel 200. A side reported as zero leaves
// its factor at 1 instead of dividing by it.
Point SdlPlatform::windowPointToContent(double x, double y) const {
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(window_.get(), &pointsW, &pointsH);
    const double sx = pointsW > 0 ? viewport_.windowWidth() / static_cast<double>(pointsW) : 1;
    const double sy = pointsH > 0 ? viewport_.windowHeight() / static_cast<double>(pointsH) : 1;
    return viewport_.windowToContent(Point{x * sx, y * sy});
}

double SdlPlatform::pixelsPerPoint() const {
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(window_.get(), &pointsW, &pointsH);
    return pointsW > 0 ? viewport_.windowWidth() / static_cast<double>(pointsW) : 1;
}

Point SdlPlatform::normalizedToContent(double x, double y) const {
    return viewport_.windowToContent(Point{x * viewport_.windowWidth(), y * viewport_.windowHeight()});
}

Texture SdlPlatform::loadTexture(const std::string& file) {
    return textures_->load(assetDir_, file, imageScaleFactor());
}

void SdlPlatform::releaseTexture(const Texture& texture) { textures_->release(texture.id); }

void SdlPlatform::prefetchImages(const std::vector<std::string>& files) {
    namedAhead_ = files;
    textures_->prefetch(assetDir_, files, imageScaleFactor());
}


bool SdlPlatform::imagesHere(const std::vector<std::string>& files) {
    const double scale = imageScaleFactor();
    bool allTextures = true;
    for (const std::string& file : files) {
        const std::filesystem::path chosen = textures_->choose(assetDir_, file, scale).path;
        if (textures_->hasTexture(chosen)) continue;
        allTextures = false;
        if (!assetArrived(chosen)) return false;
    }
    if (allTextures || !assetsArriveLate()) return true;
    // The first screen is entered as soon as its files are here, its textures made as it is
    // built: nothing is on show yet that a longer turn could hold up.
    if (!screenEntered_) {
        screenEntered_ = true;
        return true;
    }
    // Where files arrive late, they are made into textures between frames, a few a frame,
    // before the screen that shows them is entered.
    if (files != namedAhead_) {
        prefetchImages(files);
        return false;
    }
    return textures_->prefetchSettled();
}

bool SdlPlatform::fetchingFails() const { return assetFetchingFails(); }

bool SdlPlatform::lateImagesArrived() { return textures_->takeLateArrivals(); }

Size SdlPlatform::measureText(const std::string& text, double fontSize) {
    return renderer_->measureText(text, fontSize);
}

void SdlPlatform::setIdleTimer(bool enabled) {
    // Kept so that the destructor knows whether the screen saver has to be allowed again.
    idleTimerEnabled_ = enabled;
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
    log_.line(std::string("system: screen saver ") + (enabled ? "allowed" : "kept off"));
}

void SdlPlatform::hideStatusBar() { log_.line("system: no status bar to hide on this platform"); }

void SdlPlatform::present() {
    SDL_RenderPresent(sdlRenderer_.get());
    lastPresentTime_ = std::chrono::steady_clock::now();
    textures_->noteFrameShown();
}

void SdlPlatform::keepFrame() { textures_->noteFrameShown(); }

void SdlPlatform::workBetweenFrames(bool screenShown) {
    textures_->afterPresent(screenShown ? prefetchUploadMsPerFrame : firstScreenUploadMsPerFrame, releaseMsPerFrame);
}

bool SdlPlatform::hasWorkBetweenFrames() const { return textures_->hasWorkBetweenFrames(); }

SurfacePtr SdlPlatform::captureFrame() {
    const int w = viewport_.windowWidth();
    const int h = viewport_.windowHeight();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log_.error(std::string("screenshot: no memory for the frame: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_RenderReadPixels(sdlRenderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        log_.error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    return surface;
}

bool SdlPlatform::saveScreenshot(const std::filesystem::path& file) {
    SurfacePtr frame = captureFrame();
    if (!frame) return false;
    // The screen is opaque whatever the back buffer's alpha says.
    SurfacePtr opaque(SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque) return false;
    // No folder is made for it: a path that leads nowhere is an error, said as such.
    if (auto failure = writePngInPlace(*opaque, file)) {
        log_.error("screenshot: cannot write " + file.string() + ": " + *failure);
        return false;
    }
    log_.line("screenshot: " + file.string());
    return true;
}

}  // namespace engine::sdl
