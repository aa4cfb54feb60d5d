#include "scenes/kit/ThrowCounterRig.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/watchers/OutSideHouse.h"
#include "scenes/kit/House.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit {

ThrowCounterRig ThrowCounterRig::build(engine::Scene& s, const House& house, const Params& p) {
    ThrowCounterRig r;
    const engine::Vec3 at = house.at(p.middle.x, p.middle.z, p.middle.storey, p.size.y * 0.5f);
    engine::GameObject& g = kit::volume(s, "OutSideHouse", &house.root(), at, p.size);
    r.volume = &g;
    r.counter = &g.addComponent<game::OutSideHouse>();
    r.counter->Number_Objectstothrow = p.objects;
    r.counter->Objectsto_ThrowText = p.text;
    if (p.text) p.text->text = std::to_string(p.objects);
    return r;
}

}  // namespace scenes::kit
