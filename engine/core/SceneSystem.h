#pragma once
// A per-scene service with frame hooks (the physics world, the animation and tween players).
// Created on demand by Scene::system<T>().
namespace engine {

class GameObject;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Frame phase 3: fixed steps of game time and contact delivery.
    virtual void physicsPhase(float /*gameStep*/) {}
    // After LateUpdate, before destroyed objects are removed.
    virtual void afterLateUpdate() {}
    // An object of the scene is about to be removed for good.
    virtual void objectRemoved(GameObject&) {}
};

}  // namespace engine
