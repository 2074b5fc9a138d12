#pragma once
// Linear tweens of opacity and position.
//
// A new transition on the same object and property replaces the old one (the old one is
// dropped without completing). A removed object's transitions are dropped. Transitions
// advance with the clock (Engine::advance); a finished one snaps to its target and calls
// its onComplete, if any.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/OwnedScope.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"

namespace engine {

class DisplayObject;
using TransitionId = std::uint64_t;

struct TweenTarget {
    Ms time = 0;
    std::optional<double> alpha;
    std::optional<double> x;
    std::optional<double> y;
    std::function<void()> onComplete;
};

class Tweener {
public:
    explicit Tweener(Clock& clock) : clock_(clock) {}

    TransitionId to(const std::shared_ptr<DisplayObject>& object, TweenTarget target);
    void cancel(TransitionId id);
    void pause(TransitionId id);   // keeps its remaining time
    void resume(TransitionId id);
    bool isRunning(TransitionId id) const;  // not finished, cancelled or replaced (paused counts)
    // Moves the start and end of the object's position tweens (paused ones too) by (dx, dy).
    void shift(const DisplayObject& object, double dx, double dy);

    // Moves every running transition to the clock's time; completes those that end.
    void update();
    // End time of the earliest running transition, if any.
    std::optional<Ms> nextEnd() const;
    // Transitions not finished, cancelled, replaced or dropped with their object.
    std::size_t runningCount() const;

    // Called after each onComplete handler (the engine applies deferred scene changes).
    void setAfterEachCompletion(std::function<void()> hook) { afterEachCompletion_ = std::move(hook); }

private:
    struct Tween {
        std::weak_ptr<DisplayObject> object;
        Ms start = 0;
        Ms duration = 0;
        bool paused = false;
        Ms elapsedWhenPaused = 0;
        std::optional<double> fromAlpha, toAlpha, fromX, toX, fromY, toY;
        std::function<void()> onComplete;
    };
    static bool objectGone(const Tween& tween);
    static void apply(Tween& tween, double progress);
    Clock& clock_;
    TransitionId nextId_ = 1;
    std::map<TransitionId, Tween> tweens_;
    std::function<void()> afterEachCompletion_;
};

// Transitions that belong to an owner (a scene, a manager) and are cancelled with it.
class TransitionScope : public OwnedScope<Tweener, TransitionId, &Tweener::isRunning> {
public:
    using OwnedScope::OwnedScope;
    TransitionId to(const std::shared_ptr<DisplayObject>& object, TweenTarget target) {
        return own(source().to(object, std::move(target)));
    }
    std::size_t runningCount() const { return liveCount(); }
};

// The match's timer-and-transition manager: everything made through it can be paused,
// resumed and cancelled at once, each keeping its remaining time.
class TimerTransitionManager {
public:
    TimerTransitionManager(Scheduler& scheduler, Tweener& tweener) : timers_(scheduler), transitions_(tweener) {}

    TimerId addTimer(Ms delay, std::function<void()> callback) { return timers_.after(delay, std::move(callback)); }
    TransitionId addTransition(const std::shared_ptr<DisplayObject>& object, TweenTarget target) {
        return transitions_.to(object, std::move(target));
    }
    void pauseAllTimers() { timers_.pauseAll(); }
    void resumeAllTimers() { timers_.resumeAll(); }
    void pauseAllTransitions() { transitions_.pauseAll(); }
    void resumeAllTransitions() { transitions_.resumeAll(); }
    void cancelAllTimers() { timers_.cancelAll(); }
    void cancelAllTransitions() { transitions_.cancelAll(); }
    void cleanUp() {
        timers_.cleanUp();
        transitions_.cleanUp();
    }
    std::size_t pendingTimers() const { return timers_.pendingCount(); }
    std::size_t runningTransitions() const { return transitions_.runningCount(); }

private:
    TimerScope timers_;
    TransitionScope transitions_;
};

}  // namespace engine
