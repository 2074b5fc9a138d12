/*
 * Answers a name from a weak cache when it can, and otherwise walks the scene layer and then the
 * overlay layer; onStage decides whether a cached object still counts.
 */
#include "support/ObjectLookup.h"

namespace boxing::testkit {

bool ObjectLookup::onStage(const engine::DisplayObject& object) const
{
    if (object.isRemoved()) return false;
    const engine::Group* scene = &engine_.sceneLayer();
    const engine::Group* overlay = &engine_.overlayLayer();
    for (const engine::Group* group = object.parent(); group != nullptr; group = group->parent()) {
        if (group == scene || group == overlay) return true;
    }
    return false;
}

std::shared_ptr<engine::DisplayObject> ObjectLookup::find(const std::string& name)
{
    if (const engine::Scene* scene = engine_.scenes().current(); scene != scene_) {
        known_.clear();
        scene_ = scene;
    }
    const auto known = known_.find(name);
    if (known != known_.end()) {
        // Something else may keep an object alive after it was renamed or taken off the stage, so
        // a live pointer alone is not enough.
        if (auto object = known->second.lock(); object && object->name == name && onStage(*object)) return object;
    }
    auto found = engine_.sceneLayer().findByName(name);
    if (!found) found = engine_.overlayLayer().findByName(name);
    if (found) {
        known_[name] = found;
    } else if (known != known_.end()) {
        known_.erase(known);
    }
    return found;
}

}  // namespace boxing::testkit
