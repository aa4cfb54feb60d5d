#pragma once
// Helps the eye while aiming: the thing a look probe has offered a button for shows brightened
// (every mesh on it and under it, lightened towards white) until the offer ends or moves to
// another thing. The probes stay as they are; this only marks what they found.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class Look_highlight {
public:
    static constexpr float kLighten = 0.35f;  // of the way to white

    // Brightens `target` (null: nothing) and gives the previous one back its colours.
    void show(engine::GameObject* target);
    engine::GameObject* current() const { return target_.get(); }

private:
    struct Saved {
        engine::Ref<engine::MeshRenderer> mesh;
        engine::Color color;
    };
    void restore();

    engine::Ref<engine::GameObject> target_;
    std::vector<Saved> saved_;
};

}  // namespace game
