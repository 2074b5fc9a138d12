#pragma once
// Named scenes, built by registered factories.
//
// gotoScene asked for inside a handler takes effect after the handler returns (the engine
// applies it at the end of the current event or timer); when several are asked for before
// that, the first request wins. The old scene's exit and destroy run before the new one's
// create and enter; the previous scene is always discarded (its view group is removed and
// its timers and transitions cancelled).
//
// A scene registered with the images it shows is entered only once the entry check (the
// engine's: those files are here, or fetching fails) passes for them; until then the change
// stays pending, the current scene stays on show and runs on, and later requests are
// ignored as for any pending change.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class Logger;

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    // The image files a scene shows as it is entered (asked for when a change to it is pending).
    using ImagesOf = std::function<std::vector<std::string>()>;
    using EntryCheck = std::function<bool(const std::vector<std::string>&)>;

    explicit SceneManager(Group& stage) : stage_(stage) {}
    // With a log: unknown scene names are reported there.
    SceneManager(Group& stage, Logger& log) : stage_(stage), log_(&log) {}
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(const std::string& sceneName, Factory factory, ImagesOf images = nullptr);
    // Whether a scene may be entered now, given its images; none: always.
    void setEntryCheck(EntryCheck check) { entryCheck_ = std::move(check); }
    // Runs after a scene has been discarded and before the next one is built.
    void setOnDiscarded(std::function<void()> hook) { onDiscarded_ = std::move(hook); }
    // Unknown names are logged by the engine and ignored.
    void gotoScene(const std::string& sceneName, std::optional<SceneOptions> options = std::nullopt);

    // Applies the pending change, if any. Called by the engine between events.
    void applyPending();
    bool hasPending() const { return pending_.has_value(); }
    // Tells the scene on show that the visible screen changed shape (nothing while a
    // scene is being left or none is on show).
    void shapeChanged(const ShapeChange& change);
    // The pending change was held by the entry check at its last attempt.
    bool waitingForFiles() const { return pending_.has_value() && held_; }

    const std::string& currentName() const { return currentName_; }
    Scene* current() { return current_.get(); }
    // Every scene name entered so far, in order (for tests and logs).
    const std::vector<std::string>& history() const { return history_; }
    bool isRegistered(const std::string& sceneName) const { return factories_.count(sceneName) != 0; }

private:
    struct Pending {
        std::string name;
        std::optional<SceneOptions> options;
    };
    void report(const std::string& text) const;
    void discardCurrent(const SceneEvent& event);
    Group& stage_;
    Logger* log_ = nullptr;
    bool leaving_ = false;  // the old scene's exit and destroy are running
    std::map<std::string, Factory> factories_;
    std::map<std::string, ImagesOf> images_;
    EntryCheck entryCheck_;
    bool held_ = false;
    std::unique_ptr<Scene> current_;
    std::string currentName_;
    std::optional<Pending> pending_;
    std::vector<std::string> history_;
    std::function<void()> onDiscarded_;
};

}  // namespace engine
