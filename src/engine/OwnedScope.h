#pragma once
// The ids an owner (a scene, a manager) made on a shared source of timed things, the
// scheduler's timers or the tweener's transitions, cancelled with the owner.
//
// `Source` offers cancel, pause and resume of an `Id`, each doing nothing for an id that
// has ended; `isLive` says whether an id has not yet ended (fired, finished, cancelled or
// replaced; paused counts as live).

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class Source, class Id, bool (Source::*isLive)(Id) const>
class OwnedScope {
public:
    explicit OwnedScope(Source& source) : source_(source) {}
    ~OwnedScope() { cancelAll(); }
    OwnedScope(const OwnedScope&) = delete;
    OwnedScope& operator=(const OwnedScope&) = delete;

    void cancel(Id id) { source_.cancel(id); }
    void cancelAll() {
        for (Id id : ids_) source_.cancel(id);
        ids_.clear();
    }
    void pauseAll() {
        for (Id id : ids_) source_.pause(id);
    }
    void resumeAll() {
        for (Id id : ids_) source_.resume(id);
    }
    // Forgets the ids that have ended.
    void cleanUp() {
        std::erase_if(ids_, [this](Id id) { return !(source_.*isLive)(id); });
    }
    // How many of the owned ids are live.
    std::size_t liveCount() const {
        return static_cast<std::size_t>(
            std::count_if(ids_.begin(), ids_.end(), [this](Id id) { return (source_.*isLive)(id); }));
    }

protected:
    Source& source() { return source_; }
    // Takes `id`, just made on the source, into the scope and gives it back.
    Id own(Id id) {
        // Keeps the list short in long scenes that make many.
        if (ids_.size() >= 64) cleanUp();
        ids_.push_back(id);
        return id;
    }

private:
    Source& source_;
    std::vector<Id> ids_;
};

}  // namespace engine
