#pragma once
// Applies procedural motion channels to an object and its named children. Each target's local
// pose is remembered the first time a channel touches it (its base), and every later pose is
// base + channel offsets, so the motion never drifts. Targets that the current channels leave out
// go back to their base. A move made by anyone else between two poses (game code, root motion)
// shifts the base, so the motion rides on top of it.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class MotionPoser {
public:
    // Poses the targets of `channels` at `seconds` into the motion.
    void apply(GameObject& root, const std::vector<MotionChannel>& channels, float seconds);
    // The value of one channel at a time: offset + amplitude * sin(2*pi*t*frequency + phase).
    static Vec3 evaluate(const MotionChannel& channel, float seconds);
    std::size_t targetCount() const { return targets_.size(); }

private:
    struct Target {
        std::string path;
        Ref<GameObject> object;
        bool missing = false;
        bool posed = false, turned = false;  // position / rotation ever touched
        Vec3 basePosition{0}, writtenPosition{0};
        Quat baseRotation{1, 0, 0, 0}, writtenRotation{1, 0, 0, 0};
        Vec3 lastEuler{0};
        Vec3 position{0}, euler{0};  // offsets gathered for this pose
    };
    Target* target(GameObject& root, const std::string& path);

    std::vector<Target> targets_;
};

}  // namespace engine
