#pragma once
// One player's first session in the real game window, driven by real mouse clicks and key
// presses: main menu, bout selection, the eleven pages of the tutorial, the poster, the
// match (the hint, attack - row - head, attack - row - body), the pause menu and its quit,
// the statistics, bout 1 again through the tutorial and won by a knockout (the knocked-out
// opponent checked where he lies), and the quit dialog (Cancel, then OK, which ends the
// game). A screenshot of every screen is checked against the game's twin and kept.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Processes.h"
#include "RgbaImage.h"
#include "Twin.h"

namespace e2e {

struct Shape {
    std::string name;
    int width = 320;   // the game's --width and --height: the window's pixels
    int height = 480;
    double scale = 1;  // the game's --scale: the art ("@2x" from 1.5 on)
    int windowWidth() const { return width; }
    int windowHeight() const { return height; }
};

std::optional<Shape> shapeNamed(const std::string& name);

struct JourneyPaths {
    std::filesystem::path game;    // the binary "boxing"
    std::filesystem::path assets;  // the built assets
    std::filesystem::path out;     // screenshots and reports go to out/<shape>/
};

class Journey {
public:
    Journey(Shape shape, JourneyPaths paths);
    ~Journey();
    // 0: every screen as it must be; 1: a fault (see the report); 77: no X server or xdotool.
    int run();

private:
    bool prepare();
    bool launch();
    bool play();
    // Screenshots the window until it shows `file`'s screen. A screen that stands only for
    // a while (the poster's three seconds) passes `wentPast`: on a busy machine the game may
    // leave it before a screenshot comes back, which is then noted instead of failed.
    bool screen(const std::string& file, const std::vector<std::string>& keys,
                std::chrono::milliseconds patience = std::chrono::seconds(8),
                const std::function<bool()>& wentPast = {});
    bool click(const std::string& name, engine::Ms settle = 0);
    int logCount(const std::string& fragment);
    bool waitForLog(const std::string& fragment, int before, std::chrono::milliseconds patience);
    bool clickUntil(const std::string& name, const std::string& file, const std::vector<std::string>& keys);
    bool pressBack();
    bool savedAtLeast(const std::string& file, int bout, int atLeast, std::chrono::milliseconds patience);
    bool noteQuitTime(std::chrono::steady_clock::time_point ended);
    bool checkSavedFiles();
    bool punchToTheHead(int row, int dealtSoFar, const std::string& file);
    bool winByKnockout();
    bool knockedOutInTheRing(const std::string& file);
    void note(const std::string& line);
    bool fail(const std::string& why);
    std::optional<RgbaImage> capture(std::filesystem::path& file);

    Shape shape_;
    JourneyPaths paths_;
    std::filesystem::path dir_;        // out/<shape>
    std::filesystem::path assets_;     // what the game and its twin load
    std::filesystem::path documents_;  // the real game's saves
    std::filesystem::path shots_;      // where the game writes its screenshots
    std::vector<std::string> report_;
    std::vector<std::string> markedFiles_;
    VirtualDisplay display_;
    ChildProcess game_;
    std::optional<Xdo> xdo_;
    std::string window_;
    std::unique_ptr<Twin> twin_;
    std::unique_ptr<ImageCache> images_;
    std::ofstream twinLog_;
    std::streambuf* coutBefore_ = nullptr;
    int screenshotsAsked_ = 0;
    int screens_ = 0;
};

}  // namespace e2e
