#pragma once
// The engine: one clock, the stage, scenes, timers, transitions, touches, keys, alerts,
// audio, storage, ads, random numbers and the log, over one backend (Platform).
//
// The app advances the clock once per frame (SDL: real time; headless: advance(ms)).
// advance() moves through every timer due time and transition end in order, applying
// deferred scene changes after each handler, so a headless advance(5000) and five seconds
// of real frames run the same handlers in the same order.
//
// A scene whose images are not all here yet (a backend that fetches its files) is entered
// once they are, or at once while fetching fails, its missing images then drawn as they
// arrive; meanwhile the screen on show runs on, the button whose tap asked for the change
// keeps its pressed look, and those images are fetched before any other.

#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "engine/Ads.h"
#include "engine/Alerts.h"
#include "engine/DisplayFactory.h"
#include "engine/DrawList.h"
#include "engine/Keys.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/save/Storage.h"
#include "engine/Touch.h"
#include "engine/Transitions.h"
#include "engine/Viewport.h"

namespace engine {

class Engine {
public:
    // random: the source of random numbers (tests pass a ScriptedRandom); null: seeded.
    Engine(Platform& platform, std::unique_ptr<RandomSource> random = nullptr,
           std::unique_ptr<AdService> ads = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    Platform& platform() { return platform_; }
    Clock& clock() { return clock_; }
    Ms now() const { return clock_.now(); }
    Scheduler& scheduler() { return scheduler_; }
    Tweener& tweener() { return tweener_; }
    DisplayFactory& display() { return display_; }
    SceneManager& scenes() { return scenes_; }
    AudioOutput& audio() { return platform_.audio(); }
    Alerts& alerts() { return alerts_; }
    Storage& storage() { return *storage_; }
    AdService& ads() { return *ads_; }
    RandomSource& random() { return *random_; }
    void setRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }
    Logger& log() { return log_; }
    Viewport& viewport() { return viewport_; }

    // App-lifetime timers (start-up's own; scenes use Scene::timers()).
    TimerScope& appTimers() { return appTimers_; }

    // The stage: scenes' views go in `sceneLayer`, the alert overlay above everything.
    Group& sceneLayer() { return *sceneLayer_; }
    Group& overlayLayer() { return *overlayLayer_; }

    // Keys: one app-wide handler; its "handled" answer is respected.
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
    bool key(const KeyEvent& event);  // returns whether it was handled

    // Touches in content coordinates. While an alert is open it takes them.
    void touch(TouchPhase phase, Point p);

    // Moves the clock forward by ms, firing timers and transitions in order.
    void advance(Ms ms);
    // Applies a deferred scene change now (after start-up code runs, for instance).
    void settle();

    // Draws the frame, whatever it shows.
    void render();
    // Draws the frame only when it differs from the last one drawn, or when a redraw was
    // asked for since; true when it drew. An unchanged screen costs no drawing.
    bool renderIfChanged();
    // The next renderIfChanged draws even an unchanged frame (the window lost its pixels,
    // or a picture of the frame is wanted).
    void requestRedraw() { redrawAsked_ = true; }
    // The clock time at which the screen may change without any touch, key or other event:
    // now while a transition runs, else the next timer or the next frame of an animation
    // on screen; nothing when the screen stays as it is until something happens.
    std::optional<Ms> nextChangeDue() const;

    // Re-reads the window size from the platform. When the visible screen changes shape,
    // a touch held down is cancelled and the scene on show lays itself out anew at once
    // (Scene::shapeChanged), before the next frame is drawn.
    void refreshViewport();

private:
    void afterHandler();
    void handOverSaves();
    void stepTo(Ms t);
    bool mayEnter(const std::vector<std::string>& images);
    Platform& platform_;
    Logger log_;
    Clock clock_;
    Scheduler scheduler_;
    Tweener tweener_;
    Viewport viewport_;
    DisplayFactory display_;
    std::shared_ptr<Group> stage_;
    std::shared_ptr<Group> sceneLayer_;
    std::shared_ptr<Group> overlayLayer_;
    SceneManager scenes_;
    Alerts alerts_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<RandomSource> random_;
    TimerScope appTimers_;
    TouchDispatcher touches_;
    KeyHandler keyHandler_;
    DrawList shown_;     // the frame last drawn
    DrawList recorded_;  // the frame being made
    bool redrawAsked_ = true;
    std::vector<std::string> awaited_;  // the images a held scene change last asked for
};

}  // namespace engine
