#include "Journey.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "KnockoutCheck.h"
#include "ScreenCheck.h"

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// High-DPI proof: in the doubled window these "@2x" files are given swapped red and blue.
// The twin draws from the same folder, so each screen's expected colours carry the mark
// exactly where the "@2x" file is the one to draw, and a window that drew the plain file
// instead shows the wrong colours there.
const char* const markedDoubles[] = {
    "localchamp@2x.png", "statsbutton@2x.png",  "backbutton@2x.png", "sprites/uispritesheet@2x.png",
    "leftbutton@2x.png", "posterface1@2x.png", "playerhead@2x.png", "okbutton@2x.png",
    "hint1@2x.png",      "tut3@2x.png",        "soundbutton@2x.png",
};

bool markCopy(const fs::path& from, const fs::path& to)
{
    RgbaImage image;
    if (!image.load(from)) return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.at(x, y);
            image.set(x, y, Rgba{c.b, c.g, c.r, c.a});
        }
    }
    return image.save(to);
}

// The line the game logs as the match screen is entered.
constexpr const char* matchEntered = "game: create scene";
// How long the twin lets the match's fades run after a click.
constexpr engine::Ms matchSettle = 600;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::optional<Shape> shapeNamed(const std::string& name)
{
    if (name == "portrait") return Shape{name, 320, 480, 1};  // the content area exactly
    // Wider than the art: more screen left and right as far as the backdrops reach, bars beyond.
    if (name == "wide") return Shape{name, 1280, 720, 2};
    if (name == "square") return Shape{name, 600, 600, 1};
    // Taller than the art: more screen above and below as far as it reaches, bars beyond.
    if (name == "tall") return Shape{name, 320, 800, 1};
    if (name == "phone") return Shape{name, 360, 780, 1};     // 19.5:9, all of it on the art
    if (name == "hidpi") return Shape{name, 640, 960, 2};     // the "@2x" images
    return std::nullopt;
}

Journey::Journey(Shape shape, JourneyPaths paths) : shape_(std::move(shape)), paths_(std::move(paths)) {}

Journey::~Journey()
{
    game_.stop();
    twin_.reset();
    if (coutBefore_ != nullptr) std::cout.rdbuf(coutBefore_);
    std::ofstream out(dir_ / "report.txt");
    for (const auto& line : report_) out << line << "\n";
}

void Journey::note(const std::string& line)
{
    report_.push_back(line);
    std::cerr << "e2e " << shape_.name << ": " << line << std::endl;
}

bool Journey::fail(const std::string& why)
{
    note("FAIL " + why);
    return false;
}

int Journey::run()
{
    for (const char* program : {"Xvfb", "xdotool"}) {
        if (!onPath(program)) {
            std::cout << "e2e " << shape_.name << ": " << program << " is not installed (scripts/setup-tests installs it); skipping\n";
            return 77;
        }
    }
    if (!prepare() || !launch()) return 1;
    const bool passed = play();
    if (passed) {
        // The named copies are the artefacts; every raw screenshot is kept only to study a failure.
        std::error_code ec;
        fs::remove_all(shots_, ec);
        if (assets_ != paths_.assets) fs::remove_all(assets_, ec);
    }
    note(std::string(passed ? "PASS" : "FAIL") + ": " + std::to_string(screens_) + " screens checked; screenshots in " +
         dir_.string());
    return passed ? 0 : 1;
}

bool Journey::prepare()
{
    dir_ = paths_.out / shape_.name;
    std::error_code ec;
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_ / "raw", ec);
    if (ec) return fail("cannot make " + dir_.string() + ": " + ec.message());
    // The twin's console log goes to a file of its own, beside the real game's.
    twinLog_.open(dir_ / "twin.log");
    coutBefore_ = std::cout.rdbuf(twinLog_.rdbuf());
    documents_ = dir_ / "documents";
    shots_ = dir_ / "raw";
    assets_ = paths_.assets;
    if (!fs::is_regular_file(assets_ / "paper.jpg")) return fail("no assets at " + assets_.string());

    if (shape_.scale >= 1.5) {
        // A folder of links to the assets, with the marked "@2x" files in it.
        assets_ = dir_ / "assets";
        fs::create_directories(assets_, ec);
        for (const auto& entry : fs::recursive_directory_iterator(paths_.assets)) {
            const fs::path relative = fs::relative(entry.path(), paths_.assets);
            if (entry.is_directory()) {
                fs::create_directories(assets_ / relative, ec);
            } else {
                fs::create_symlink(fs::absolute(entry.path()), assets_ / relative, ec);
                if (ec) return fail("cannot link " + relative.string() + ": " + ec.message());
            }
        }
        for (const char* file : markedDoubles) {
            fs::remove(assets_ / file, ec);
            if (!markCopy(paths_.assets / file, assets_ / file)) return fail(std::string("cannot mark ") + file);
            markedFiles_.push_back(file);
        }
        note("high-DPI window: " + std::to_string(markedFiles_.size()) +
             " \"@2x\" files have red and blue swapped, so the screenshots prove which file was drawn");
    }
    images_ = std::make_unique<ImageCache>(assets_);
    twin_ = std::make_unique<Twin>(assets_, dir_ / "twin-documents", shape_.windowWidth(), shape_.windowHeight(),
                                   shape_.scale);
    return true;
}

bool Journey::launch()
{
    if (!display_.start(dir_ / "xvfb.log")) return fail("Xvfb did not start (see xvfb.log)");
    note("virtual display " + display_.display());
    xdo_.emplace(display_.display());

    const std::string title = "Ringside e2e " + shape_.name;
    std::ostringstream scale;
    scale << shape_.scale;
    const Environment env{{"DISPLAY", display_.display()},
                          {"SDL_VIDEODRIVER", "x11"},
                          {"SDL_AUDIODRIVER", "dummy"},
                          {"BOXING_DOCUMENTS", documents_.string()},
                          {"BOXING_ASSETS", assets_.string()},
                          {"BOXING_SCREENSHOT_DIR", shots_.string()}};
    const std::vector<std::string> args{paths_.game.string(), "--width", std::to_string(shape_.width), "--height",
                                        std::to_string(shape_.height), "--scale", scale.str(), "--title", title,
                                        "--verbose"};
    if (!game_.start(args, env, dir_ / "game.log")) return fail("cannot start " + paths_.game.string());
    const auto window = xdo_->waitForWindow(title, 30s);
    if (!window) {
        return fail(std::string("the game window did not appear") + (game_.running() ? "" : " (the game ended; see game.log)"));
    }
    window_ = *window;
    note("game window " + window_ + ", " + std::to_string(shape_.windowWidth()) + "x" +
         std::to_string(shape_.windowHeight()) + " pixels");
    return true;
}

std::optional<RgbaImage> Journey::capture(fs::path& file)
{
    // F12 makes the game save its next frame; the file is complete once it decodes.
    const int number = ++screenshotsAsked_;
    char name[40];
    std::snprintf(name, sizeof name, "screenshot-%04d.png", number);
    file = shots_ / name;
    if (!xdo_->key(window_, "F12")) return std::nullopt;
    const auto deadline = Clock::now() + 5s;
    std::uintmax_t lastSize = 0;
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
        // Read once the file has stopped growing.
        std::error_code ec;
        const std::uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
        if (ec || size == 0 || size != lastSize) {
            lastSize = ec ? 0 : size;
            continue;
        }
        RgbaImage shot;
        if (shot.load(file)) return shot;
    }
    // A key press that got lost: the next one must not wait for this number's file.
    --screenshotsAsked_;
    return std::nullopt;
}

bool Journey::screen(const std::string& file, const std::vector<std::string>& keys, std::chrono::milliseconds patience,
                     const std::function<bool()>& wentPast)
{
    ++screens_;
    const ScreenExpectation expected = twin_->expect(file, keys, *images_);
    const auto deadline = Clock::now() + patience;
    CheckResult last;
    fs::path lastShot;
    int attempts = 0;
    do {
        if (!game_.running()) return fail(file + ": the game ended (see game.log)");
        fs::path shotFile;
        auto shot = capture(shotFile);
        ++attempts;
        if (!shot) {
            last = CheckResult{false, {"no screenshot came"}, "no screenshot came"};
            continue;
        }
        lastShot = shotFile;
        last = checkScreenshot(*shot, expected);
        if (last.passed) break;
        // The game may still be on its way to this screen (a scene change, a banner).
        std::this_thread::sleep_for(250ms);
    } while (Clock::now() < deadline);

    std::error_code ec;
    if (!lastShot.empty()) fs::copy_file(lastShot, dir_ / (file + ".png"), fs::copy_options::overwrite_existing, ec);
    std::ofstream report(dir_ / (file + ".txt"));
    report << file << " (twin on '" << twin_->scene() << "', " << attempts << " screenshot(s))\n";
    for (const auto& line : last.lines) report << "  " << line << "\n";
    if (!last.passed && wentPast && wentPast()) {
        note(file + ": the game went past this screen before a screenshot of it came back (" + last.summary + ")");
        return true;
    }
    if (!last.passed) {
        renderExpected(expected).save(dir_ / (file + "-expected.png"));
        return fail(file + ": " + last.summary + " (after " + std::to_string(attempts) + " screenshots)");
    }
    note(file + ": " + last.summary + " (" + lastShot.filename().string() + ")");
    return true;
}

bool Journey::click(const std::string& name, engine::Ms settle)
{
    const auto point = twin_->clickPointOf(name);
    if (!point) return fail("the twin shows no '" + name + "' to click on '" + twin_->scene() + "'");
    if (!xdo_->click(window_, point->x, point->y)) return fail("xdotool could not click " + name);
    twin_->click(*point);
    // The fades that the click starts (the pause menu's dimming) have ended by the time
    // the screenshot is taken.
    if (settle > 0) twin_->advance(settle);
    return true;
}

int Journey::logCount(const std::string& fragment)
{
    std::ifstream in(dir_ / "game.log");
    std::string line;
    int count = 0;
    while (std::getline(in, line)) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

bool Journey::waitForLog(const std::string& fragment, int before, std::chrono::milliseconds patience)
{
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        if (logCount(fragment) > before) return true;
        if (!game_.running()) break;
        std::this_thread::sleep_for(20ms);
    }
    return fail("the game never logged \"" + fragment + "\"");
}

bool Journey::clickUntil(const std::string& name, const std::string& file, const std::vector<std::string>& keys)
{
    // The match's buttons wake only once the round banner has gone: a click that came a
    // moment too early is made again, once.
    if (!click(name, matchSettle)) return false;
    if (screen(file, keys, 4s)) return true;
    note("clicking " + name + " again");
    report_.pop_back();
    const auto point = twin_->clickPointOf(name);
    if (!point || !xdo_->click(window_, point->x, point->y)) return fail("cannot click " + name + " again");
    --screens_;
    return screen(file, keys);
}

bool Journey::pressBack()
{
    if (!xdo_->key(window_, "Escape")) return fail("xdotool could not press Escape");
    twin_->pressBack();
    return true;
}

bool Journey::savedAtLeast(const std::string& file, int bout, int atLeast, std::chrono::milliseconds patience)
{
    const auto deadline = Clock::now() + patience;
    int value = -1;
    do {
        std::ifstream in(documents_ / file);
        const auto saved = nlohmann::json::parse(in, nullptr, false);
        if (saved.is_array() && saved.size() == 60 && saved[static_cast<std::size_t>(bout - 1)].is_number_integer()) {
            value = saved[static_cast<std::size_t>(bout - 1)].get<int>();
            if (value >= atLeast) {
                note(file + " holds " + std::to_string(value) + " for bout " + std::to_string(bout));
                return true;
            }
        }
        std::this_thread::sleep_for(100ms);
    } while (Clock::now() < deadline);
    return fail(file + " holds " + std::to_string(value) + " for bout " + std::to_string(bout) + ", expected at least " +
                std::to_string(atLeast));
}

// From the OK in the quit dialog (the moment the game logs, on the monotonic clock that
// steady_clock reads too) to the process gone, every save flushed on the way. The bound
// is the player's "at once", half a second, stretched by how far the machine is loaded
// past its cores (a busy CI machine shares each core among several processes); quiet, the
// game takes about a fifth of it.
// How long quitting took, from the OK in the dialog to the process gone, is noted for the
// report; the half-second goal is the quit benchmark's (bench_window), where a busy machine
// cannot fail a test.
bool Journey::noteQuitTime(std::chrono::steady_clock::time_point ended)
{
    std::ifstream in(dir_ / "game.log");
    const std::string mark = "system: quit asked at ";
    std::optional<double> askedMs;
    for (std::string line; std::getline(in, line);) {
        if (const auto at = line.find(mark); at != std::string::npos) askedMs = std::strtod(line.c_str() + at + mark.size(), nullptr);
    }
    if (!askedMs) return fail("the game did not log the moment it was asked to quit");
    const double endedMs = std::chrono::duration<double, std::milli>(ended.time_since_epoch()).count();
    std::ostringstream text;
    text << "the game ended by itself after OK, status 0, " << std::lround(endedMs - *askedMs) << " ms after the OK";
    note(text.str());
    return true;
}

bool Journey::checkSavedFiles()
{
    const char* tables[] = {"myLevelTable.json", "winTable.json", "lossTable.json", "totalRoundsTable.json",
                            "healthDamageDealtTable.json", "healthDamageReceivedTable.json",
                            "staminaDamageDealtTable.json", "staminaDamageReceivedTable.json",
                            "globalMatchMovesTable.json", "roundTable.json"};
    bool good = true;
    {
        std::ifstream in(documents_ / "myTable.json");
        const auto settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object() || settings.size() != 16) good = fail("myTable.json is not the 16 switches");
    }
    for (const char* table : tables) {
        std::ifstream in(documents_ / table);
        const auto saved = nlohmann::json::parse(in, nullptr, false);
        if (!saved.is_array() || saved.size() != 60) good = fail(std::string(table) + " is not 60 numbers");
    }
    // The quit match counts no result; the won one counts once.
    for (const auto& [table, expected] : {std::pair{"winTable.json", 1}, std::pair{"lossTable.json", 0}}) {
        std::ifstream in(documents_ / table);
        const auto saved = nlohmann::json::parse(in, nullptr, false);
        if (saved.is_array() && saved.size() == 60 && saved[0] != expected) {
            good = fail(std::string(table) + " holds " + saved[0].dump() + " for bout 1, expected " +
                        std::to_string(expected));
        }
    }
    if (good) note("the eleven saved files are whole; the quit match counted no result, the won one a win");
    return good;
}

bool Journey::punchToTheHead(int row, int dealtSoFar, const std::string& file)
{
    if (!click("attackButton", matchSettle)) return false;
    if (!click("playerRowButtons" + std::to_string(row), matchSettle)) return false;
    if (!click("headButton", matchSettle)) return false;
    if (!savedAtLeast("healthDamageDealtTable.json", 1, dealtSoFar, 5s)) return false;
    // The damage star drifts away; the opponent stands again, or lies down for good.
    twin_->advance(2500);
    std::this_thread::sleep_for(2500ms);
    return screen(file, {"attackButton", "pauseButton"});
}

bool Journey::knockedOutInTheRing(const std::string& file)
{
    // The screenshot that screen() kept for this screen, and the twin at the same moment.
    RgbaImage shot;
    if (!shot.load(dir_ / (file + ".png"))) return fail(file + ": its screenshot cannot be read");
    const CheckResult result = checkKnockedOut(shot, twin_->knockoutScene(), *images_);
    std::ofstream report(dir_ / (file + "-knockout.txt"));
    for (const auto& line : result.lines) report << line << "\n";
    if (!result.passed) return fail(file + ": " + result.summary);
    note(file + ": " + result.summary);
    return true;
}

bool Journey::winByKnockout()
{
    if (!click("localChamps")) return false;
    if (!screen("18-bout-selection-again", {"boutButtons1"})) return false;
    // The tutorial again, from its first page: ten turns to its last.
    if (!click("boutButtons1")) return false;
    if (!screen("19-tutorial-again", {"tutorialPages1"})) return false;
    for (int page = 2; page <= 11; ++page) {
        if (!click("pageButton")) return false;
    }
    if (!screen("20-tutorial-again-page11", {"tutorialPages11", "enemyActionBackground2"})) return false;
    const int matchesBefore = logCount(matchEntered);
    if (!click("pageButton")) return false;
    if (!waitForLog(matchEntered, matchesBefore, 10s)) return false;
    twin_->advance(3000);
    if (twin_->scene() != "game") return fail("the twin's poster did not lead to the match");
    std::this_thread::sleep_for(3200ms);
    twin_->advance(3200);
    if (!screen("21-match-hint-again", {"hint1", "newMoveOK"}, 15s)) return false;
    if (!click("newMoveOK", matchSettle)) return false;

    // Bout 1's three punches to the head, 5 + 3 + 1, take the opponent's 9 health in the
    // first round. The health dealt in bout 1 counts the quit match's 5 as well.
    if (!punchToTheHead(1, 10, "22-after-haymaker")) return false;
    if (!punchToTheHead(2, 13, "23-after-uppercut")) return false;
    if (!click("attackButton", matchSettle)) return false;
    if (!click("playerRowButtons3", matchSettle)) return false;
    if (!click("headButton", matchSettle)) return false;
    if (!savedAtLeast("winTable.json", 1, 1, 5s)) return false;
    twin_->advance(2500);
    std::this_thread::sleep_for(2500ms);
    if (!screen("24-won-by-ko", {"smallMenuPanel", "wonMatchOK"})) return false;
    if (!knockedOutInTheRing("24-won-by-ko")) return false;
    if (!click("wonMatchOK")) return false;
    return screen("25-main-menu-after-the-win", {"localChamps", "statsButton"});
}

bool Journey::play()
{
    // The main menu: only the local championship is open on a first launch.
    if (!screen("01-main-menu", {"backgroundPaper", "localChamps", "nationalGreyed", "worldGreyed", "statsButton",
                                  "soundButton", "musicButton"},
                20s)) {
        return false;
    }
    if (!click("localChamps")) return false;
    if (!screen("02-bout-selection", {"backgroundPaper", "championship", "backButton", "boutButtons1", "blankFaces2",
                                       "blankFaces20"})) {
        return false;
    }

    // Bout 1 leads through the tutorial: eleven pages, each turned by a release.
    if (!click("boutButtons1")) return false;
    for (int page = 1; page <= 11; ++page) {
        if (page > 1 && !click("pageButton")) return false;
        std::vector<std::string> keys{"tutorialPages" + std::to_string(page), "pauseButton", "lowerBanner",
                                      "topBanner"};
        if (page >= 5) keys.push_back("attackButton");
        if (page == 6 || page == 7) keys.push_back("playerFirstRowIcon");
        if (page == 8) keys.push_back("playerFirstRowSecondIcon");
        if (page >= 10) keys.insert(keys.end(), {"enemyActionBackground1", "enemyActionBackground2"});
        if (!screen("03-tutorial-page" + twoDigits(page), keys)) return false;
    }

    // The poster stands 3000 ms, then the match begins by itself.
    const int matchesBefore = logCount(matchEntered);
    if (!click("pageButton")) return false;
    if (!screen("04-poster", {"background", "posterHead", "playerFace", "enemyFace"}, 2500ms,
                [&] { return logCount(matchEntered) > matchesBefore; })) {
        return false;
    }
    if (!waitForLog(matchEntered, matchesBefore, 10s)) return false;
    twin_->advance(3000);
    if (twin_->scene() != "game") return fail("the twin's poster did not lead to the match");
    // The round banner comes at 1000 ms and goes at 2700 ms; the buttons wake with its end.
    std::this_thread::sleep_for(3200ms);
    twin_->advance(3200);
    if (!screen("05-match-hint", {"hint1", "newMoveOK", "attackButton", "defendButton", "specialButton", "pauseButton",
                                   "bottomPaperBackground", "starBanner"},
                15s)) {
        return false;
    }
    if (!click("newMoveOK", matchSettle)) return false;
    if (!screen("06-match", {"attackButton", "defendButton", "specialButton", "pauseButton"})) {
        return false;
    }

    // Attack, row 1, head: 5 damage.
    if (!clickUntil("attackButton", "07-attack-rows",
                    {"playerRowButtons1", "playerRowButtons2", "playerAttackIcons1", "playerAttackLabels1"})) {
        return false;
    }
    if (!click("playerRowButtons1", matchSettle)) return false;
    if (!screen("08-target", {"targetBackground", "targetPicture", "targetCrossButton", "defendButtonGrey",
                              "specialButtonGrey"})) {
        return false;
    }
    if (!click("headButton", matchSettle)) return false;
    if (!savedAtLeast("healthDamageDealtTable.json", 1, 5, 5s)) return false;
    twin_->advance(2500);  // the damage star drifts away, the opponent stands again
    std::this_thread::sleep_for(2500ms);
    if (!screen("09-after-head-punch", {"attackButton", "pauseButton"})) return false;

    // Attack, row 2 (row 1 is once a match), body.
    if (!click("attackButton", matchSettle)) return false;
    if (!screen("10-attack-rows-again", {"playerRowButtons2", "playerAttackIcons2", "playerCrosses1"})) return false;
    if (!click("playerRowButtons2", matchSettle)) return false;
    if (!screen("11-target-again", {"targetPicture", "defendButtonGrey"})) return false;
    if (!click("bodyButton", matchSettle)) return false;
    if (!savedAtLeast("staminaDamageDealtTable.json", 1, 3, 5s)) return false;
    if (!savedAtLeast("globalMatchMovesTable.json", 1, 2, 5s)) return false;
    twin_->advance(2500);
    std::this_thread::sleep_for(2500ms);
    if (!screen("12-after-body-punch", {"attackButton", "defendButton"})) return false;

    // The pause menu, and quitting the match through it.
    if (!click("pauseButton", matchSettle)) return false;
    if (!screen("13-pause-menu", {"pauseMenuBackground", "pauseMusicButton", "pauseSoundButton", "pauseRestartButton",
                                  "pauseExitButton", "closePauseButton"})) {
        return false;
    }
    if (!click("pauseExitButton", matchSettle)) return false;
    if (!screen("14-quit-confirm", {"smallMenuPanel", "quitConfirmText", "quitYesButton", "confirmNoButton"})) {
        return false;
    }
    if (!click("quitYesButton")) return false;
    if (!screen("15-main-menu-again", {"localChamps", "statsButton", "soundButton"})) return false;

    // The statistics after the bout, and back.
    if (!click("statsButton")) return false;
    if (!screen("16-statistics", {"backgroundPaper", "statsTitle", "backButton"})) return false;
    if (!click("backButton")) return false;
    if (!screen("17-main-menu-from-statistics", {"localChamps", "statsButton"})) return false;

    // Bout 1 again, through the tutorial, won by a knockout in the first round.
    if (!winByKnockout()) return false;

    // The back key: the quit dialog; Cancel keeps the game, OK ends it.
    if (!pressBack()) return false;
    if (!screen("26-quit-dialog", {"alertPanel", "alertButton1", "alertButton2"})) return false;
    if (!click("alertButton1")) return false;
    if (!screen("27-main-menu-after-cancel", {"localChamps", "statsButton"})) return false;
    if (!pressBack()) return false;
    if (!screen("28-quit-dialog-again", {"alertPanel", "alertButton2"})) return false;
    if (!click("alertButton2")) return false;
    // Far beyond any quit a player would wait for: only a game that hangs fails here.
    const auto status = game_.waitFor(60s);
    const auto ended = Clock::now();
    if (!status) return fail("the game did not end after OK in the quit dialog");
    if (*status != 0) return fail("the game ended with status " + std::to_string(*status));
    return noteQuitTime(ended) && checkSavedFiles();
}

}  // namespace e2e
