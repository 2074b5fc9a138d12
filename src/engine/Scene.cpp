/*
 * Gives a scene its view, timers and transitions, and moves the view through the engine's tweener
 * when the shape changes.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine)
    : engine_(engine),
      view_(std::make_shared<Group>()),
      timers_(engine.scheduler()),
      transitions_(engine.tweener()) {}

void Scene::shapeChanged(const ShapeChange& change) { followEdges(*view_, change, engine_.tweener()); }

}  // namespace engine
