#pragma once
// Finds the objects of the current scene and the alert overlay by name for the rig, the
// way a player's eye finds a button once and then knows where it is.
//
// The first look for a name walks the display tree; after that the object found is kept
// (weakly) and given again while it is still on the stage under the same name. A name
// that is not found is looked for again next time, so objects made later are found. A
// new screen starts afresh (and lets go of the old screen's objects).
// The screens give their controls unique names, so the object kept is the one a walk
// would find.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Engine.h"

namespace boxing::testkit {

class ObjectLookup {
public:
    explicit ObjectLookup(engine::Engine& engine) : engine_(engine) {}

    std::shared_ptr<engine::DisplayObject> find(const std::string& name);

private:
    bool onStage(const engine::DisplayObject& object) const;

    engine::Engine& engine_;
    const engine::Scene* scene_ = nullptr;  // the screen the known objects belong to
    std::unordered_map<std::string, std::weak_ptr<engine::DisplayObject>> known_;
};

}  // namespace boxing::testkit
