#pragma once
// Figures of the household that only stand or lie where the day puts them (the neighbour asleep,
// his child), and the things a day is cleared by looking at. Low-poly blocks like the rest.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit {

// A person `height` metres tall at `at` (the feet; lying: the middle of the body on whatever
// it lies on), facing `yaw`; lying figures have their head toward -Z of their own frame.
engine::GameObject& figure(engine::Scene& s, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                           float yaw, float height, bool lying, engine::Color shirt);

// A person `height` metres tall (standing) seated with a book on his knees: `at` is the front
// edge of the seat at the floor, the figure faces `yaw` with its back to the chair.
engine::GameObject& seatedFigure(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                 engine::Vec3 at, float yaw, float height, engine::Color shirt);

// A parcel tagged "Clear_object" with a solid collider (a ray along the camera finds it), centred
// on `at`; hidden at first when `hidden`, to be shown by whatever arms the look.
engine::GameObject& parcel(engine::Scene& s, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                           float yaw, bool hidden);

}  // namespace scenes::kit
