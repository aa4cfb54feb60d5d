/*
 * Turns channels and a time into local positions and rotations. apply clears the gathered offsets,
 * sums the channels into their targets, and then writes base plus offsets to each target ever
 * touched, which is how targets without a channel return to their base. The pose last written is
 * kept so that moves from outside can be told apart from its own.
 */
#include "engine/anim/MotionPoser.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Vec3 MotionPoser::evaluate(const MotionChannel& c, float seconds) {
    // The cycle count is wrapped in double so long-running loops keep their precision.
    const double cycles = static_cast<double>(seconds) * static_cast<double>(c.frequency);
    const double angle = 2.0 * std::numbers::pi * (cycles - std::floor(cycles)) + static_cast<double>(c.phase);
    const float s = static_cast<float>(std::sin(angle));
    const Vec3 v = c.offset + c.amplitude * (std::isfinite(s) ? s : 0.0f);
    // A channel with broken numbers adds nothing, so NaN never reaches a transform from here.
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? v : Vec3(0);
}

MotionPoser::Target* MotionPoser::target(GameObject& root, const std::string& path) {
    for (Target& t : targets_)
        if (t.path == path) return &t;
    // A child that isn't found is stored as well, so its warning is logged once and not every
    // frame.
    Target t;
    t.path = path;
    GameObject* g = path.empty() ? &root : root.findChild(path);
    if (!g) {
        t.missing = true;
        Log::warn("animation: \"" + root.name() + "\" has no child \"" + path + "\" to move");
    } else {
        t.object = Ref<GameObject>(g);
    }
    targets_.push_back(std::move(t));
    // Valid only until the next push_back, so apply fetches it anew for each channel.
    return &targets_.back();
}

void MotionPoser::apply(GameObject& root, const std::vector<MotionChannel>& channels, float seconds) {
    for (Target& t : targets_) t.position = t.euler = Vec3(0);
    for (const MotionChannel& c : channels) {
        Target* t = target(root, c.target);
        GameObject* g = t->object.get();
        if (!g) continue;
        Transform& tr = g->transform();
        if (c.rotation) {
            // The base is taken before the first write, separately for rotation and position, so a
            // target that is only turned never has its position set.
            if (!t->turned) {
                t->turned = true;
                t->baseRotation = t->writtenRotation = tr.localRotation();
            }
            t->euler += evaluate(c, seconds);
        } else {
            if (!t->posed) {
                t->posed = true;
                t->basePosition = t->writtenPosition = tr.localPosition();
            }
            t->position += evaluate(c, seconds);
        }
    }
    for (Target& t : targets_) {
        GameObject* g = t.object.get();
        if (!g) continue;
        Transform& tr = g->transform();
        if (t.posed) {
            // With base x 5 and written x 5.2, finding 6.2 means someone moved it by 1, so the
            // base becomes 6.
            if (tr.localPosition() != t.writtenPosition) t.basePosition += tr.localPosition() - t.writtenPosition;
            tr.setLocalPosition(t.basePosition + t.position);
            // Read back from the transform, since the next call compares for exact equality.
            t.writtenPosition = tr.localPosition();
        }
        if (t.turned) {
            // The pose is base * offset, so undoing the last offset on the right leaves the new
            // base; normalising keeps rounding errors from building up.
            if (tr.localRotation() != t.writtenRotation)
                t.baseRotation = glm::normalize(tr.localRotation() * glm::inverse(math::fromEuler(t.lastEuler)));
            tr.setLocalRotation(t.baseRotation * math::fromEuler(t.euler));
            t.writtenRotation = tr.localRotation();
            t.lastEuler = t.euler;
        }
    }
}

}  // namespace engine
