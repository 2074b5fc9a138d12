// The game's twin for the browser tests: the same game on the headless backend, driven one
// line at a time over standard input, answering each line with one line of JSON on
// standard output. The browser driver asks it where to tap (in the canvas's pixels), plays
// each tap on it too, and has it check the browser's screenshots against the screen the
// twin shows, as the desktop window tests do. It also compares two screenshots pixel by
// pixel (the browser's and the desktop window's).
//
//   web_twin --assets DIR --log FILE
//
// Commands (words separated by single spaces):
//   start W H SCALE DOCUMENTS   a new twin on a W x H pixel window, art at SCALE
//   restart                     the same twin started again on its saved files (a reload)
//   scene | shown NAME | point NAME | tap NAME | bounds NAME | art | advance MS | back
//   resize W H                  the window becomes W x H pixels (a turned phone)
//   check SHOT OUT KEY...       the screenshot against the twin's screen; OUT-expected.png on failure
//   compare A B DIFF TOLERANCE [X Y W H]...
//                               two screenshots pixel by pixel, the rectangles left out;
//                               DIFF shows where they differ
//   hold FILE... | arrive FILE... | failing 0|1
//                               image files on their way (not drawn, their screens wait),
//                               arrived, and fetching failing (screens come without them)
//   quit

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Twin.h"
#include "ScreenCheck.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

json rectJson(const engine::Rect& r) { return json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// Pixel by pixel, outside the left-out rectangles: how many differ by more than the
// tolerance in any channel, and the largest difference. The picture of the differences is
// the first one greyed, the differing pixels red, the left-out ones blue.
json compareShots(const fs::path& a, const fs::path& b, const fs::path& diffFile, int tolerance,
                  const std::vector<PixelRect>& leftOut)
{
    e2e::RgbaImage first;
    e2e::RgbaImage second;
    if (!first.load(a)) return json{{"error", "cannot read " + a.string()}};
    if (!second.load(b)) return json{{"error", "cannot read " + b.string()}};
    if (first.width() != second.width() || first.height() != second.height()) {
        return json{{"error", "sizes differ: " + std::to_string(first.width()) + "x" + std::to_string(first.height()) +
                                  " and " + std::to_string(second.width()) + "x" + std::to_string(second.height())}};
    }
    e2e::RgbaImage diff;
    diff.resize(first.width(), first.height());
    long long differing = 0;
    long long compared = 0;
    int largest = 0;
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (std::any_of(leftOut.begin(), leftOut.end(), [x, y](const PixelRect& r) { return r.contains(x, y); })) {
                diff.set(x, y, e2e::Rgba{0, 0, 160, 255});
                continue;
            }
            ++compared;
            const e2e::Rgba p = first.at(x, y);
            const e2e::Rgba q = second.at(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            largest = std::max(largest, d);
            sum += d;
            if (d > tolerance) {
                ++differing;
                diff.set(x, y, e2e::Rgba{255, 0, 0, 255});
            } else {
                const auto grey = static_cast<std::uint8_t>((p.r + p.g + p.b) / 6);
                diff.set(x, y, e2e::Rgba{grey, grey, grey, 255});
            }
        }
    }
    diff.save(diffFile);
    const double pixels = std::max(1.0, double(compared));
    return json{{"width", first.width()}, {"height", first.height()}, {"compared", compared},
                {"differing", differing},  {"share", static_cast<double>(differing) / pixels}, {"largest", largest},
                {"mean", sum / pixels}};
}

class Session {
public:
    explicit Session(fs::path assets) : assets_(std::move(assets)), images_(assets_) {}

    json handle(const std::vector<std::string>& w)
    {
        const std::string& command = w[0];
        if (command == "start" && w.size() == 5) {
            width_ = std::stoi(w[1]);
            height_ = std::stoi(w[2]);
            scale_ = std::stod(w[3]);
            documents_ = w[4];
            return restart();
        }
        if (command == "restart" && twin_) return restart();
        if (command == "compare" && w.size() >= 5 && (w.size() - 5) % 4 == 0) {
            std::vector<PixelRect> leftOut;
            for (std::size_t i = 5; i + 3 < w.size(); i += 4) {
                leftOut.push_back(PixelRect{std::stoi(w[i]), std::stoi(w[i + 1]), std::stoi(w[i + 2]), std::stoi(w[i + 3])});
            }
            return compareShots(w[1], w[2], w[3], std::stoi(w[4]), leftOut);
        }
        if (!twin_) return json{{"error", "no twin: start one first"}};
        if (command == "scene") return json{{"scene", twin_->scene()}};
        if (command == "shown" && w.size() == 2) return json{{"shown", twin_->shown(w[1])}};
        if ((command == "point" || command == "tap") && w.size() == 2) {
            const auto point = twin_->clickPointOf(w[1]);
            if (!point) return json{{"error", "the twin shows no '" + w[1] + "' to touch on '" + twin_->scene() + "'"}};
            if (command == "tap") twin_->click(*point);
            return json{{"x", point->x + 0.5}, {"y", point->y + 0.5}, {"scene", twin_->scene()}};
        }
        if (command == "bounds" && w.size() == 2) return bounds(w[1]);
        if (command == "art") {
            return json{{"window", rectJson(twin_->viewport().visibleWindowArea())},
                        {"scale", twin_->viewport().scale()}};
        }
        if (command == "advance" && w.size() == 2) {
            twin_->advance(std::stoll(w[1]));
            return json{{"scene", twin_->scene()}};
        }
        if (command == "resize" && w.size() == 3) {
            width_ = std::stoi(w[1]);
            height_ = std::stoi(w[2]);
            twin_->resize(width_, height_);
            return json{{"scene", twin_->scene()}};
        }
        if (command == "back") {
            twin_->pressBack();
            return json{{"scene", twin_->scene()}};
        }
        if (command == "check" && w.size() >= 3) return check(w);
        // Files on their way, as the page has them: held back, arrived, or fetching failing.
        if ((command == "hold" || command == "arrive") && w.size() >= 2) {
            for (std::size_t i = 1; i < w.size(); ++i) {
                if (command == "hold") {
                    twin_->platform().holdBack(w[i]);
                } else {
                    twin_->platform().arrive(w[i]);
                }
            }
            return json{{"scene", twin_->scene()}};
        }
        if (command == "failing" && w.size() == 2) {
            twin_->platform().setFetchingFails(w[1] == "1");
            return json{{"scene", twin_->scene()}};
        }
        return json{{"error", "unknown command or wrong number of words: " + command}};
    }

private:
    json restart()
    {
        twin_.reset();
        std::error_code ec;
        fs::create_directories(documents_, ec);
        twin_ = std::make_unique<e2e::Twin>(assets_, documents_, width_, height_, scale_);
        return json{{"scene", twin_->scene()}};
    }

    // The object's bounds in window pixels, and whether they lie wholly on the visible art.
    json bounds(const std::string& name)
    {
        const auto rect = twin_->windowBoundsOf(name);
        if (!rect) return json{{"error", "the twin shows no '" + name + "' on '" + twin_->scene() + "'"}};
        const engine::Rect art = twin_->viewport().visibleWindowArea();
        const bool onArt = rect->x >= art.x - 0.5 && rect->y >= art.y - 0.5 &&
                           rect->x + rect->width <= art.x + art.width + 0.5 &&
                           rect->y + rect->height <= art.y + art.height + 0.5;
        return json{{"window", rectJson(*rect)}, {"art", rectJson(art)}, {"onArt", onArt}};
    }

    json check(const std::vector<std::string>& w)
    {
        const fs::path shotFile = w[1];
        const std::string out = w[2];
        const std::vector<std::string> keys(w.begin() + 3, w.end());
        e2e::RgbaImage shot;
        if (!shot.load(shotFile)) return json{{"error", "cannot read " + shotFile.string()}};
        const e2e::ScreenExpectation expected = twin_->expect(fs::path(out).filename().string(), keys, images_);
        const e2e::CheckResult result = e2e::checkScreenshot(shot, expected);
        if (!result.passed) e2e::renderExpected(expected).save(out + "-expected.png");
        return json{{"passed", result.passed}, {"summary", result.summary}, {"lines", result.lines},
                    {"scene", twin_->scene()}};
    }

    fs::path assets_;
    e2e::ImageCache images_;
    std::unique_ptr<e2e::Twin> twin_;
    int width_ = 320;
    int height_ = 480;
    double scale_ = 1;
    fs::path documents_;
};

}  // namespace

int main(int argc, char** argv)
{
    fs::path assets;
    fs::path logFile = "/dev/null";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--assets") {
            assets = argv[i + 1];
        } else if (flag == "--log") {
            logFile = argv[i + 1];
        } else {
            std::cerr << "web_twin: unknown option " << flag << "\n";
            return 2;
        }
    }
    if (assets.empty()) {
        std::cerr << "usage: web_twin --assets DIR [--log FILE]\n";
        return 2;
    }
    // The game's own log lines go to the log file; standard output carries only the answers.
    std::ofstream log(logFile);
    std::ostream answers(std::cout.rdbuf());
    std::cout.rdbuf(log.rdbuf());

    Session session(assets);
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        if (words[0] == "quit") break;
        json reply;
        try {
            reply = session.handle(words);
        } catch (const std::exception& error) {
            reply = json{{"error", std::string("bad command '") + line + "': " + error.what()}};
        }
        answers << reply.dump() << std::endl;
        log.flush();
    }
    std::cout.rdbuf(answers.rdbuf());
    return 0;
}
