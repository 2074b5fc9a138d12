#pragma once
// One-shot timers on the engine's clock.
//
// Ordering: timers fire in order of due time, then of creation. A timer made inside a
// handler never fires inside that handler, even with a 0 ms delay; it fires later in the
// same advance once its time has come. Pausing and resuming never fire anything
// synchronously. A callback may create or cancel timers (itself included).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/OwnedScope.h"
#include "engine/Types.h"

namespace engine {

using TimerId = std::uint64_t;

class Clock {
public:
    Ms now() const { return now_; }
    void set(Ms t) { now_ = t; }

private:
    Ms now_ = 0;
};

class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}

    TimerId after(Ms delay, std::function<void()> callback);
    // Cancelling an unknown or finished timer does nothing.
    void cancel(TimerId id);
    // A paused timer keeps the time it still has to run; resume counts it from now.
    void pause(TimerId id);
    void resume(TimerId id);
    bool isPending(TimerId id) const;  // not yet fired nor cancelled (paused counts as pending)
    bool isPaused(TimerId id) const;
    std::optional<Ms> remaining(TimerId id) const;

    // Due time of the earliest running timer, if any.
    std::optional<Ms> nextDue() const;
    // Fires, in order, every running timer due at or before t, moving the clock to each
    // timer's due time as it fires, and leaves the clock at t.
    void runUntil(Ms t);
    // Fires at most one timer due at or before t (the earliest); true if one fired.
    bool fireNext(Ms t);

    std::size_t pendingCount() const { return timers_.size(); }

private:
    struct Entry {
        Ms due = 0;
        std::uint64_t seq = 0;
        bool paused = false;
        Ms remainingWhenPaused = 0;
        std::function<void()> callback;
    };
    Clock& clock_;
    std::uint64_t nextSeq_ = 1;
    std::map<TimerId, Entry> timers_;
};

// Timers that belong to an owner (a scene, a manager) and are cancelled with it.
class TimerScope : public OwnedScope<Scheduler, TimerId, &Scheduler::isPending> {
public:
    using OwnedScope::OwnedScope;
    TimerId after(Ms delay, std::function<void()> callback) { return own(source().after(delay, std::move(callback))); }
    std::size_t pendingCount() const { return liveCount(); }
};

}  // namespace engine
