#include "scenes/kit/ThrowCounterRig.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/MeshRenderer.h"
#include "scenes/kit/Palette.h"
#include "engine/ui/Text.h"
#include "game/watchers/OutSideHouse.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit {

ThrowCounterRig ThrowCounterRig::build(engine::Scene& s, engine::GameObject* parent, const Params& p) {
    ThrowCounterRig r;
    const engine::Vec3 at = p.middle + engine::Vec3(0, p.size.y * 0.5f, 0);
    engine::GameObject& g = kit::volume(s, "OutSideHouse", parent, at, p.size);
    r.volume = &g;
    r.counter = &g.addComponent<game::OutSideHouse>();
    r.counter->Number_Objectstothrow = p.objects;
    r.counter->Objectsto_ThrowText = p.text;
    if (p.text) p.text->text = std::to_string(p.objects);
    return r;
}

engine::GameObject& ThrowCounterRig::throwable(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                               engine::Vec3 at) {
    engine::GameObject& can = group(s, name, parent, at);
    can.setLayer(kThrowableLayer);
    mesh(s, name + "_tin", &can, engine::MeshShape::Cylinder, at + engine::Vec3(0, 0.12f, 0), {0.14f, 0.24f, 0.14f},
         palette::metal);
    mesh(s, name + "_label", &can, engine::MeshShape::Cylinder, at + engine::Vec3(0, 0.12f, 0), {0.145f, 0.12f, 0.145f},
         palette::uiRed);
    auto& box = can.addComponent<engine::BoxCollider>();
    box.size = {0.14f, 0.24f, 0.14f};
    box.center = {0, 0.12f, 0};
    // An empty tin: the drop's push sends it off at 8 m/s, far enough to hit a man across a room
    // (a banana, twice as heavy, is only tossed a couple of metres ahead).
    can.addComponent<engine::Rigidbody>().mass = 0.15f;
    return can;
}

}  // namespace scenes::kit
