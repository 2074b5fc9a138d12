#include "engine/SceneManager.h"

#include "engine/Log.h"

namespace engine {

SceneManager::~SceneManager() {
    // Nothing of a scene outlives the manager: its view leaves the stage and its timers
    // and transitions are cancelled with it.
    if (current_) current_->view().removeSelf();
    current_.reset();
}

void SceneManager::report(const std::string& text) const {
    if (log_ != nullptr) log_->line(text);
}

void SceneManager::registerScene(const std::string& sceneName, Factory factory, ImagesOf images) {
    factories_[sceneName] = std::move(factory);
    if (images) {
        images_[sceneName] = std::move(images);
    } else {
        images_.erase(sceneName);
    }
}

void SceneManager::gotoScene(const std::string& sceneName, std::optional<SceneOptions> options) {
    if (!isRegistered(sceneName)) {
        report("No scene named \"" + sceneName + "\"; staying on \"" + currentName_ + "\"");
        return;
    }
    // A scene that is being left can no longer decide where the player goes.
    if (leaving_) return;
    if (pending_) return;  // the first request wins
    pending_ = Pending{sceneName, std::move(options)};
}

void SceneManager::discardCurrent(const SceneEvent& event) {
    if (!current_) return;
    leaving_ = true;
    current_->exit(event);
    current_->destroy(event);
    leaving_ = false;
    current_->view().removeSelf();
    // Destroying the scene cancels its own timers and transitions.
    current_.reset();
    currentName_.clear();
}

void SceneManager::applyPending() {
    if (!pending_) return;
    if (entryCheck_) {
        const auto images = images_.find(pending_->name);
        held_ = images != images_.end() && !entryCheck_(images->second());
        if (held_) return;
    }
    const Pending change = std::move(*pending_);
    pending_.reset();
    auto factory = factories_.find(change.name);
    if (factory == factories_.end()) return;

    const SceneEvent event{change.options};
    discardCurrent(event);
    if (onDiscarded_) onDiscarded_();

    std::unique_ptr<Scene> next = factory->second ? factory->second() : nullptr;
    if (!next) {
        report("Scene \"" + change.name + "\" could not be built");
        return;
    }
    current_ = std::move(next);
    currentName_ = change.name;
    history_.push_back(change.name);
    stage_.insert(current_->viewPtr());
    // The new scene may ask for another change already; it is applied after this one.
    current_->create(event);
    if (current_) current_->enter(event);
}

void SceneManager::shapeChanged(const ShapeChange& change) {
    if (current_ && !leaving_) current_->shapeChanged(change);
}

}  // namespace engine
