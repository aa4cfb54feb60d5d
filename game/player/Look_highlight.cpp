/*
 * Walks the target and everything under it with a stack, saving each mesh's colour before
 * lightening it, so that restore() can put back the exact values.
 */
#include "game/player/Look_highlight.h"

#include "engine/core/GameObject.h"
#include "engine/visual/MeshRenderer.h"

namespace game {

void Look_highlight::restore() {
    for (Saved& s : saved_)
        if (s.mesh) s.mesh->color = s.color;
    saved_.clear();
    target_.reset();
}

void Look_highlight::show(engine::GameObject* target) {
    // A null target with colours still saved goes on to restore(), even when target_ already reads
    // null.
    if (target == target_.get() && (target || saved_.empty())) return;
    restore();
    if (!target || target->destroyed()) return;
    target_ = target;
    std::vector<engine::GameObject*> todo{target};
    while (!todo.empty()) {
        engine::GameObject* g = todo.back();
        todo.pop_back();
        for (engine::MeshRenderer* m : g->getComponents<engine::MeshRenderer>()) {
            saved_.push_back({engine::Ref<engine::MeshRenderer>(m), m->color});
            const engine::Color c = m->color;
            // A channel at 0.2 becomes 0.48, and one at 1 stays 1.
            m->color = {c.r + (1 - c.r) * kLighten, c.g + (1 - c.g) * kLighten, c.b + (1 - c.b) * kLighten, c.a};
        }
        for (engine::GameObject* child : g->children()) todo.push_back(child);
    }
}

}  // namespace game
