/*
 * Keeps one-shot timers in a map and finds the next one to fire by scanning it. Ids come from a
 * rising counter and double as creation order, which settles ties between equal due times.
 * runUntil repeats fireNext until nothing is due by its limit, and the clock stands at or past a
 * timer's due time while its callback runs.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

TimerId Scheduler::after(Ms delay, std::function<void()> callback) {
    const TimerId id = nextSeq_++;
    Entry entry;
    // A negative delay counts as 0, so a new timer is never due before the present time.
    entry.due = clock_.now() + std::max<Ms>(delay, 0);
    entry.seq = id;
    entry.callback = std::move(callback);
    timers_.emplace(id, std::move(entry));
    return id;
}

void Scheduler::cancel(TimerId id) { timers_.erase(id); }

void Scheduler::pause(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.paused) return;
    it->second.paused = true;
    // A timer due at 500 and paused at 420 keeps 80; resumed at 1000 it is due at 1080. One
    // already overdue keeps 0.
    it->second.remainingWhenPaused = std::max<Ms>(it->second.due - clock_.now(), 0);
}

void Scheduler::resume(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.paused) return;
    // Counted from now; it fires on a later advance even when nothing was left to run.
    it->second.paused = false;
    it->second.due = clock_.now() + it->second.remainingWhenPaused;
}

bool Scheduler::isPending(TimerId id) const { return timers_.count(id) != 0; }

bool Scheduler::isPaused(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.paused;
}

std::optional<Ms> Scheduler::remaining(TimerId id) const {
    auto it = timers_.find(id);
    if (it == timers_.end()) return std::nullopt;
    if (it->second.paused) return it->second.remainingWhenPaused;
    return std::max<Ms>(it->second.due - clock_.now(), 0);
}

std::optional<Ms> Scheduler::nextDue() const {
    std::optional<Ms> best;
    for (const auto& [id, entry] : timers_) {
        // The due time of a paused entry is stale until resume rewrites it, so it must not count.
        if (entry.paused) continue;
        if (!best || entry.due < *best) best = entry.due;
    }
    return best;
}

void Scheduler::runUntil(Ms t) {
    while (fireNext(t)) {
    }
    if (clock_.now() < t) clock_.set(t);
}

bool Scheduler::fireNext(Ms t) {
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        const Entry& entry = it->second;
        if (entry.paused || entry.due > t) continue;
        if (best == timers_.end() || entry.due < best->second.due ||
            (entry.due == best->second.due && entry.seq < best->second.seq)) {
            best = it;
        }
    }
    if (best == timers_.end()) return false;
    // The clock only moves forward here: a timer due at 500 that fires when the clock already
    // reads 520 leaves it at 520.
    if (clock_.now() < best->second.due) clock_.set(best->second.due);
    // The entry goes before the call, so the callback may create, cancel or look up
    // timers freely (itself included) without touching a dangling record.
    std::function<void()> callback = std::move(best->second.callback);
    timers_.erase(best);
    if (callback) callback();
    return true;
}

}  // namespace engine
