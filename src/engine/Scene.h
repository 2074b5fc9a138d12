#pragma once
// Scenes: named screens with create, enter, exit and destroy. Each scene owns its view
// group and its plain timers and transitions, which die with it.

#include <memory>
#include <optional>
#include <string>

#include "engine/Display.h"
#include "engine/Scheduler.h"
#include "engine/ShapeChange.h"
#include "engine/Transitions.h"

namespace engine {

class Engine;

// Scene options: the game passes an empty record; nothing is carried in it.
struct SceneOptions {};

struct SceneEvent {
    std::optional<SceneOptions> options;  // nothing when the change passed no options
};

class Scene {
public:
    explicit Scene(Engine& engine);
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    virtual void create(const SceneEvent&) {}
    virtual void enter(const SceneEvent&) {}
    virtual void exit(const SceneEvent&) {}
    virtual void destroy(const SceneEvent&) {}
    // The visible screen changed shape while this scene was on show; it lays itself out
    // for the new shape at once. By default its anchored objects follow their edges (see
    // followEdges), and everything else keeps its place in the content area.
    virtual void shapeChanged(const ShapeChange& change);

    Group& view() { return *view_; }
    const std::shared_ptr<Group>& viewPtr() const { return view_; }
    // Plain one-shot timers and transitions of this scene.
    TimerScope& timers() { return timers_; }
    TransitionScope& transitions() { return transitions_; }
    Engine& engine() { return engine_; }

private:
    Engine& engine_;
    std::shared_ptr<Group> view_;
    TimerScope timers_;
    TransitionScope transitions_;
};

}  // namespace engine
