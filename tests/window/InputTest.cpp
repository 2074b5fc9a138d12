// Mouse, touch and keys from the window reach the engine in content units and by name;
// the frame loop moves the clock by real time and never waits on an open alert.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MouseEvents.h"
#include "ScriptedClock.h"
#include "TestWindow.h"
#include "engine/sdl/SdlInput.h"

namespace windowtest {
namespace {

using engine::Point;

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

// The state follows from the type, so the two cannot disagree. A repeat other than 0 marks the
// event as one the keyboard sends while a key is held.
void pushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
}

// The wide window puts the content 320 pixels in from the left.
constexpr int buttonX = 320 + 160;
// Unlike x, this has no offset: the bars of the wide window are at the sides only.
constexpr int buttonY = 400;

// Follows one click in three stages, taking a picture after each turn that should change the
// button: pressed it changes colour, released it counts, and a click in the bar does neither.
TEST(Input, MouseOnTheButtonPressesItAndReleaseActsThroughTheLetterbox) {
    TestWindow window(960, 480, 1);
    SDL_Window* sdlWindow = window.platform().window();
    // The window's own first events (shown, pointer entering) come first.
    for (int i = 0; i < 5; ++i) window.loop().step();

    pushMouseButton(sdlWindow, SDL_MOUSEBUTTONDOWN, buttonX, buttonY);
    window.loop().step();
    auto pressed = window.capture();
    EXPECT_TRUE(near(window.at(*pressed, buttonCentre), pressedColour));
    // Still zero while the button is held: the action belongs to the release.
    EXPECT_EQ(window.buttonPresses(), 0);

    // Moves a little but stays on the button, so the release still counts as a press of it.
    pushMouseMotion(sdlWindow, buttonX + 10, buttonY + 5);
    pushMouseButton(sdlWindow, SDL_MOUSEBUTTONUP, buttonX + 10, buttonY + 5);
    window.loop().step();
    EXPECT_EQ(window.buttonPresses(), 1);
    auto released = window.capture();
    EXPECT_TRUE(near(window.at(*released, buttonCentre), buttonColour));

    // A press beside the content (in the bar, level with the button) misses it.
    pushMouseButton(sdlWindow, SDL_MOUSEBUTTONDOWN, 100, buttonY);
    // At x 100 the click is left of the content, which begins at 320. Press and release are
    // handled in the same turn, so the count below covers the complete click.
    pushMouseButton(sdlWindow, SDL_MOUSEBUTTONUP, 100, buttonY);
    window.loop().step();
    EXPECT_EQ(window.buttonPresses(), 1);
}

TEST(Input, FirstFingerIsTheTouchAndOthersAreIgnored) {
    TestWindow window(960, 480, 1);
    // 480 / 960 gives 0.5 and 400 / 480 about 0.83, the same spot the mouse test presses.
    const float fx = static_cast<float>(buttonX) / 960.0f;
    const float fy = static_cast<float>(buttonY) / 480.0f;
    pushFinger(SDL_FINGERDOWN, 7, fx, fy);
    pushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger
    // The second finger lifts while the first is still down. If any finger's release ended the
    // touch, the first finger's release below would no longer press the button.
    pushFinger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    window.loop().step();
    EXPECT_EQ(window.buttonPresses(), 0);
    pushFinger(SDL_FINGERMOTION, 7, fx, fy);
    pushFinger(SDL_FINGERUP, 7, fx, fy);
    window.loop().step();
    EXPECT_EQ(window.buttonPresses(), 1);
}

TEST(Input, KeysReachTheEngineByNameEscapeAndBackAreBack) {
    TestWindow window(320, 480, 1);
    std::vector<std::string> seen;
    // The handler reports each key as handled, so the back keys here do not quit, which the last
    // check confirms.
    window.engine().setKeyHandler([&](const engine::KeyEvent& key) {
        seen.push_back(key.keyName + (key.phase == engine::KeyPhase::Down ? " down" : " up"));
        return true;
    });
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1);  // held: no second press
    pushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    pushKey(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
    window.loop().step();
    // Six events go in and five come out, the repeat being the one left out. Escape and the back
    // key arrive under the same name.
    EXPECT_EQ(seen, (std::vector<std::string>{"back down", "back up", "back down", "a down", "space down"}));
    EXPECT_FALSE(window.platform().quitRequested());
}

// A back key quits only if neither its press nor its release is handled. Each pair is pushed
// before a single step, whose result tells whether the loop goes on.
TEST(Input, ABackKeyHandledOnPressOrReleaseStaysButAnUnhandledOneLeavesTheApp) {
    TestWindow window(320, 480, 1);
    // Handled on release only, as the game's quit dialog does.
    window.engine().setKeyHandler([](const engine::KeyEvent& key) { return key.phase == engine::KeyPhase::Up; });
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(window.loop().step());
    // Handled on press only.
    window.engine().setKeyHandler([](const engine::KeyEvent& key) { return key.phase == engine::KeyPhase::Down; });
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    pushKey(SDL_KEYUP, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    EXPECT_TRUE(window.loop().step());
    // Other keys nobody handles change nothing.
    window.engine().setKeyHandler([](const engine::KeyEvent&) { return false; });
    pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    pushKey(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);
    EXPECT_TRUE(window.loop().step());
    // Has to be checked before the last case, which is the one that sets the request.
    EXPECT_FALSE(window.platform().quitRequested());
    // A back key nobody handles quits.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(window.loop().step());
    EXPECT_TRUE(window.platform().quitRequested());
}

TEST(FrameLoop, ClosingTheWindowStopsTheLoop) {
    TestWindow window(320, 480, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.loop().step());
}

// The steps are 0, 30 and 100 ms. Of the 350 ms stall, 250 are dropped and not made up later, so
// the engine's clock moves by 130 in all.
TEST(FrameLoop, AdvancesByRealTimeButAtMostAHundredMillisecondsAFrame) {
    TestWindow window(320, 480, 1);
    ScriptedClock clock;
    window.useClock(clock);
    window.loop().step();
    EXPECT_EQ(window.loop().lastStep(), 0);  // the first frame starts the clock
    // Read after the first step, so that the difference at the end holds just the two measured
    // ones.
    const engine::Ms before = window.engine().now();
    clock.pass(30);
    window.loop().step();
    EXPECT_EQ(window.loop().lastStep(), 30);
    clock.pass(350);  // a stall
    window.loop().step();
    EXPECT_EQ(window.loop().lastStep(), 100);
    EXPECT_EQ(window.engine().now() - before, 130);
}

TEST(FrameLoop, RunsTheGivenNumberOfFramesAtSixtyAndSavesTheLastOne) {
    TestWindow window(320, 480, 1, [](engine::sdl::SdlOptions& o) {
        o.maxFrames = 30;
        o.screenshotOnExit = o.documentsDir / "last.png";
    });
    ScriptedClock clock;
    window.useClock(clock);
    const double start = clock.elapsedMs();
    // Returns by itself once the frame limit is reached; no quit event is pushed.
    window.loop().run();
    EXPECT_EQ(window.loop().frames(), 30);
    // 30 frames at 60 a second: a sixtieth of a second between each two, 29 waits in all,
    // asleep (the screen does not change) or not.
    std::vector<std::uint32_t> waits = clock.delays();
    // A wait is recorded in one of two lists, depending on whether the loop slept for an event or
    // merely delayed. Only together do they make up the 29.
    for (const auto& wait : clock.eventWaits()) {
        ASSERT_TRUE(wait.has_value()) << "a frame limit counts periods: no wait without an end";
        waits.push_back(*wait);
    }
    EXPECT_EQ(waits.size(), 29u);
    for (const auto wait : waits) {
        // A sixtieth of a second is 16.67 ms and waits are whole milliseconds, so each is 16 or
        // 17.
        EXPECT_GE(wait, 16u);
        EXPECT_LE(wait, 17u);
    }
    // Rounding must not add up. The exact sum is 483.3 ms, while 29 waits of 16 would make 464 and
    // 29 of 17 would make 493; the loop has to mix them.
    EXPECT_NEAR(clock.elapsedMs() - start, 29 * 1000.0 / 60, 1.0);
    // The screen never changes: only the first frame and the one saved are drawn (and any
    // the window itself asks for as it opens).
    EXPECT_LT(window.loop().framesDrawn(), 30);
    EXPECT_TRUE(std::filesystem::exists(window.dir() / "documents" / "last.png"));
}

TEST(FrameLoop, F12SavesAScreenshotWhenAFolderIsGiven) {
    TestWindow window(320, 480, 1,
                      [](engine::sdl::SdlOptions& o) { o.screenshotDir = o.documentsDir / "shots"; });
    // The folder must exist before the key is pressed, because a screenshot does not create it, as
    // the next test shows.
    std::filesystem::create_directories(window.dir() / "documents" / "shots");
    pushKey(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12);
    window.loop().step();
    EXPECT_TRUE(std::filesystem::exists(window.dir() / "documents" / "shots" / "screenshot-0001.png"));
}

TEST(FrameLoop, AScreenshotIntoAFolderThatIsNotThereIsAnErrorAndMakesNoFolder) {
    TestWindow window(320, 480, 1,
                      [](engine::sdl::SdlOptions& o) { o.screenshotDir = o.documentsDir / "not" / "there"; });
    // Must be on before the step that logs the failure, or there would be no line to look up
    // afterwards.
    window.platform().log().keepLines(true);
    pushKey(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12);
    window.loop().step();
    // Looks for the outer folder, so a path created only halfway is noticed too.
    EXPECT_FALSE(std::filesystem::exists(window.dir() / "documents" / "not"));
    EXPECT_EQ(window.platform().log().severityOf("screenshot: cannot write"), engine::Severity::Error);
}

TEST(FrameLoop, AnOpenAlertNeitherStopsTheClockNorTheFrames) {
    TestWindow window(320, 480, 1);
    // Taken before the alert opens, as the picture to compare with at the end.
    auto before = window.capture();
    bool answered = false;
    window.engine().alerts().show(engine::AlertRequest{"Quit?", "Leave the ring?", {"No", "Yes"},
                                                       [&](engine::AlertOutcome) { answered = true; }});
    bool fired = false;
    // Due between the second and the third step of 20 ms: 40 is too early and 60 is past it. It
    // can fire only if engine time runs on under the alert.
    window.engine().appTimers().after(50, [&] { fired = true; });
    ScriptedClock clock;
    window.useClock(clock);
    window.loop().step();  // starts the clock
    for (int i = 0; i < 2; ++i) {
        clock.pass(20);
        window.loop().step();
    }
    EXPECT_FALSE(fired);  // 40 ms in
    clock.pass(20);
    window.loop().step();
    EXPECT_TRUE(fired);  // 60 ms in
    EXPECT_TRUE(window.engine().alerts().isOpen());
    // The alert is still open and unanswered, so the timer ran without waiting for a choice.
    EXPECT_FALSE(answered);
    // The alert is drawn above the scene.
    auto after = window.capture();
    // Every fourth pixel both ways is enough: a picture of 320 by 480 gives 9600 samples, of which
    // more than 100 must differ.
    int changed = 0;
    for (int y = 0; y < after->h; y += 4) {
        for (int x = 0; x < after->w; x += 4) {
            if (!(pixelAt(*after, x, y) == pixelAt(*before, x, y))) ++changed;
        }
    }
    EXPECT_GT(changed, 100);
}

// Calls the naming function directly, with no window or event queue. Two different keys share the
// name "back", which is how Escape stands in for a phone's back key on a desktop.
TEST(Input, KeyNames) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        const char* name;
    };
    for (const Case& c : {Case{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "back"}, Case{SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, "back"},
                          Case{SDLK_RETURN, SDL_SCANCODE_RETURN, "return"}, Case{SDLK_b, SDL_SCANCODE_B, "b"},
                          Case{SDLK_LEFT, SDL_SCANCODE_LEFT, "left"}}) {
        // Zeroed first, so that no modifier or unused field holds a stray value.
        SDL_Keysym key{};
        key.sym = c.sym;
        key.scancode = c.scancode;
        EXPECT_EQ(engine::sdl::keyNameOf(key), c.name);
    }
}

}  // namespace
}  // namespace windowtest
