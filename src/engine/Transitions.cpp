/*
 * Keeps the live tweens in a map by id and moves their objects at a steady rate between two
 * values. to() records the start values and start time, update() sets the properties from the
 * clock and then runs the completion handlers, and nextEnd() tells when the next unpaused tween
 * falls due. Objects are held weakly, so a tween does not keep its object alive; tweens whose
 * object is gone are left out of the queries and erased at the next update().
 */
#include "engine/Transitions.h"

#include <algorithm>
#include <utility>

#include "engine/Display.h"

namespace engine {

bool Tweener::objectGone(const Tween& tween) {
    const auto object = tween.object.lock();
    return !object || object->isRemoved();
}

void Tweener::apply(Tween& tween, double progress) {
    const auto object = tween.object.lock();
    if (!object) return;
    const auto lerp = [progress](double from, double to) { return from + (to - from) * progress; };
    // Each from value is set together with its to value in to(), so testing the to value is
    // enough, and resetting it switches that property off.
    if (tween.toAlpha) object->alpha = lerp(*tween.fromAlpha, *tween.toAlpha);
    if (tween.toX) object->x = lerp(*tween.fromX, *tween.toX);
    if (tween.toY) object->y = lerp(*tween.fromY, *tween.toY);
}

// Both ends move alike, so progress is untouched: a tween from 100 to 200 shifted by 10 runs from
// 110 to 210, and halfway gives 160.
void Tweener::shift(const DisplayObject& object, double dx, double dy) {
    for (auto& [id, tween] : tweens_) {
        if (tween.object.lock().get() != &object) continue;
        if (tween.toX) {
            *tween.fromX += dx;
            *tween.toX += dx;
        }
        if (tween.toY) {
            *tween.fromY += dy;
            *tween.toY += dy;
        }
    }
}

TransitionId Tweener::to(const std::shared_ptr<DisplayObject>& object, TweenTarget target) {
    const TransitionId id = nextId_++;
    if (!object || object->isRemoved()) return id;  // nothing to move: never runs

    // A new tween takes over the properties it names from older tweens of the object;
    // an older tween left with nothing to move is dropped without completing.
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& old = it->second;
        if (old.object.lock() != object) {
            ++it;
            continue;
        }
        // A tween made with no property at all acts as a bare delay before its onComplete; it has
        // nothing to lose here and stays.
        const bool hadSomething = old.toAlpha || old.toX || old.toY;
        if (target.alpha) old.toAlpha.reset();
        if (target.x) old.toX.reset();
        if (target.y) old.toY.reset();
        if (hadSomething && !old.toAlpha && !old.toX && !old.toY) {
            it = tweens_.erase(it);
        } else {
            ++it;
        }
    }

    Tween tween;
    tween.object = object;
    tween.start = clock_.now();
    tween.duration = std::max<Ms>(target.time, 0);
    if (target.alpha) {
        // Starts from the value the object has now, so taking over from a half-done tween causes
        // no jump.
        tween.fromAlpha = object->alpha;
        tween.toAlpha = target.alpha;
    }
    if (target.x) {
        tween.fromX = object->x;
        tween.toX = target.x;
    }
    if (target.y) {
        tween.fromY = object->y;
        tween.toY = target.y;
    }
    tween.onComplete = std::move(target.onComplete);
    tweens_.emplace(id, std::move(tween));
    return id;
}

void Tweener::cancel(TransitionId id) { tweens_.erase(id); }

void Tweener::pause(TransitionId id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end() || it->second.paused) return;
    Tween& tween = it->second;
    tween.paused = true;
    tween.elapsedWhenPaused = std::clamp<Ms>(clock_.now() - tween.start, 0, tween.duration);
}

void Tweener::resume(TransitionId id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end() || !it->second.paused) return;
    Tween& tween = it->second;
    tween.paused = false;
    // Moves the start so that the elapsed part is kept: started at 1000, paused at 1300 and
    // resumed at 5000, the tween gets start 4700 and the same time left.
    tween.start = clock_.now() - tween.elapsedWhenPaused;
}

bool Tweener::isRunning(TransitionId id) const {
    auto it = tweens_.find(id);
    return it != tweens_.end() && !objectGone(it->second);
}

std::size_t Tweener::runningCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& entry) { return !objectGone(entry.second); }));
}

std::optional<Ms> Tweener::nextEnd() const {
    std::optional<Ms> best;
    for (const auto& [id, tween] : tweens_) {
        if (tween.paused || objectGone(tween)) continue;
        const Ms end = tween.start + tween.duration;
        if (!best || end < *best) best = end;
    }
    return best;
}

void Tweener::update() {
    const Ms now = clock_.now();
    // Completions wait until the loop is over, since a handler may add or erase tweens and so
    // upset the iterator.
    std::vector<std::pair<Ms, TransitionId>> finished;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& tween = it->second;
        if (objectGone(tween)) {
            it = tweens_.erase(it);
            continue;
        }
        if (!tween.paused) {
            const Ms end = tween.start + tween.duration;
            // Also catches a duration of 0, which must not reach the division below.
            if (now >= end) {
                apply(tween, 1.0);
                finished.emplace_back(end, it->first);
            } else {
                apply(tween, static_cast<double>(now - tween.start) / static_cast<double>(tween.duration));
            }
        }
        ++it;
    }
    // Handlers run by end time, then by id, which is the order of creation.
    std::sort(finished.begin(), finished.end());
    for (const auto& [end, id] : finished) {
        // An earlier handler may have cancelled, replaced or paused this one.
        auto it = tweens_.find(id);
        if (it == tweens_.end() || it->second.paused) continue;
        std::function<void()> onComplete = std::move(it->second.onComplete);
        // Erased before the call, so the handler sees this id as no longer running and may start a
        // new tween on the same object.
        tweens_.erase(it);
        if (onComplete) {
            onComplete();
            if (afterEachCompletion_) afterEachCompletion_();
        }
    }
}

}  // namespace engine
