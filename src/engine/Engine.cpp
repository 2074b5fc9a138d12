#include "engine/Engine.h"

#include <algorithm>

namespace engine {

namespace {

// A handler that keeps making 0 ms timers for itself would hold the clock still for ever;
// past this many handlers at one instant the rest wait for the next advance.
constexpr int maxHandlersPerInstant = 100000;

}  // namespace

Engine::Engine(Platform& platform, std::unique_ptr<RandomSource> random, std::unique_ptr<AdService> ads)
    : platform_(platform),
      log_(platform.logOutput()),
      scheduler_(clock_),
      tweener_(clock_),
      display_(platform, clock_, log_),
      stage_(std::make_shared<Group>()),
      sceneLayer_(std::make_shared<Group>()),
      overlayLayer_(std::make_shared<Group>()),
      scenes_(*sceneLayer_, log_),
      storage_(std::make_unique<Storage>(platform.documentsDir(), log_)),
      ads_(ads ? std::move(ads) : std::make_unique<AdService>(log_)),
      random_(random ? std::move(random) : std::make_unique<SeededRandom>()),
      appTimers_(scheduler_) {
    stage_->name = "stage";
    sceneLayer_->name = "sceneLayer";
    overlayLayer_->name = "overlayLayer";
    stage_->insert(sceneLayer_);
    stage_->insert(overlayLayer_);
    tweener_.setAfterEachCompletion([this] { afterHandler(); });
    // A screen's images go with it: nothing of the discarded scene draws any more.
    scenes_.setOnDiscarded([this] { display_.releaseTextures(); });
    scenes_.setEntryCheck([this](const std::vector<std::string>& images) { return mayEnter(images); });
    alerts_.buildOverlay(display_, *overlayLayer_);
    refreshViewport();
}

Engine::~Engine() {
    tweener_.setAfterEachCompletion(nullptr);
    log_.flush();
}

bool Engine::mayEnter(const std::vector<std::string>& images) {
    if (platform_.imagesHere(images)) {
        awaited_.clear();
        return true;
    }
    if (images != awaited_) {
        awaited_ = images;
        log_.line("scene: waiting for the next screen's images to arrive");
        platform_.prefetchImages(images);
    }
    return platform_.fetchingFails();
}

bool Engine::key(const KeyEvent& event) {
    if (!keyHandler_) return false;
    const bool handled = keyHandler_(event);
    afterHandler();
    handOverSaves();
    return handled;
}

void Engine::touch(TouchPhase phase, Point p) {
    // A fingertip in content units for this window: points to pixels to content units.
    touches_.setFingertip(fingertipPoints * platform_.pixelsPerPoint() / viewport_.scale());
    if (alerts_.isOpen()) {
        // The alert owns the touches; a press held on the scene beneath is let go.
        touches_.handle(*sceneLayer_, TouchPhase::Cancelled, p);
        if (phase == TouchPhase::Ended) alerts_.touchEnded(p);
    } else {
        touches_.handle(*sceneLayer_, phase, p);
    }
    afterHandler();
    if (phase == TouchPhase::Ended && scenes_.waitingForFiles()) {
        if (auto button = touches_.lastActivated()) button->setPressedLook(true);
    }
    handOverSaves();
}

void Engine::stepTo(Ms t) {
    clock_.set(std::max(t, clock_.now()));
    // Transitions first: a transition that ends at t completes before timers due at t.
    tweener_.update();
}

void Engine::advance(Ms ms) {
    afterHandler();
    const Ms target = clock_.now() + std::max<Ms>(ms, 0);
    Ms instant = clock_.now();
    int handlersAtInstant = 0;
    for (;;) {
        std::optional<Ms> next = scheduler_.nextDue();
        if (const auto end = tweener_.nextEnd(); end && (!next || *end < *next)) next = end;
        if (!next || *next > target) break;
        const Ms t = std::max(*next, clock_.now());
        if (t != instant) {
            instant = t;
            handlersAtInstant = 0;
        }
        if (++handlersAtInstant > maxHandlersPerInstant) {
            log_.warn("Too many timers fall due at " + std::to_string(t) + " ms; the rest wait");
            break;
        }
        stepTo(t);
        if (scheduler_.fireNext(t)) afterHandler();
    }
    stepTo(target);
    handOverSaves();
}

void Engine::settle() {
    afterHandler();
    handOverSaves();
}

void Engine::afterHandler() {
    // A scene's create or enter may ask for yet another change; each is applied in turn.
    for (int i = 0; i < 64 && scenes_.hasPending(); ++i) scenes_.applyPending();
}

void Engine::handOverSaves() {
    // What the handlers of this frame saved goes to the writer as one group, each table's
    // text built once: an event's tables, all saved inside one handler, reach the disk
    // together.
    storage_->handOverStaged();
}

void Engine::render() {
    requestRedraw();
    renderIfChanged();
}

bool Engine::renderIfChanged() {
    if (platform_.lateImagesArrived()) redrawAsked_ = true;
    recorded_.beginFrame();
    stage_->draw(recorded_, Point{0, 0}, 1);
    recorded_.endFrame();
    const bool draw = redrawAsked_ || !(recorded_ == shown_);
    if (draw) {
        recorded_.replay(platform_.renderer());
        shown_.swap(recorded_);
        redrawAsked_ = false;
    }
    // The frame's log lines reach the console with the frame itself.
    log_.flush();
    return draw;
}

std::optional<Ms> Engine::nextChangeDue() const {
    // A running transition moves its object on every frame; a scene change waits for none.
    if (tweener_.nextEnd() || scenes_.hasPending()) return clock_.now();
    std::optional<Ms> due = scheduler_.nextDue();
    if (const auto frame = stage_->nextChangeAt(); frame && (!due || *frame < *due)) due = frame;
    if (due) due = std::max(*due, clock_.now());
    return due;
}

void Engine::refreshViewport() {
    const Rect before = viewport_.visibleScreen();
    viewport_.setWindowSize(platform_.windowPixelWidth(), platform_.windowPixelHeight());
    // The same content falls on other pixels.
    requestRedraw();
    const Rect after = viewport_.visibleScreen();
    if (sameRect(before, after)) return;
    // A press held through the change would end on a control that has moved away.
    touches_.handle(*sceneLayer_, TouchPhase::Cancelled, Point{});
    scenes_.shapeChanged(ShapeChange{before, after});
    afterHandler();
    handOverSaves();
}

}  // namespace engine
