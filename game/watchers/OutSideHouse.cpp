/*
 * Spends each accepted entry on one count and one rewrite of the remaining number, with a
 * coroutine started by the same entry reopening the volume.
 */
#include "game/watchers/OutSideHouse.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace game {

void OutSideHouse::OnTriggerEnter(engine::Collider& other) {
    if (DontRepeat || other.gameObject().layer() != kThrowableLayer) return;
    startRoutine(Resset());
    Counting_objects = engine::math::saturatingAdd(Counting_objects, 1);
    // Once the goal is passed the text keeps its last value instead of going negative: with a goal
    // of 5, the fifth object writes 0 and the sixth writes nothing.
    if (Objectsto_ThrowText && Number_Objectstothrow >= Counting_objects)
        Objectsto_ThrowText->text = std::to_string(Number_Objectstothrow - Counting_objects);
    DontRepeat = true;
}

engine::Routine OutSideHouse::Resset() {
    co_await engine::RealSeconds(kRest);
    DontRepeat = false;
}

void OutSideHouse::reflect(engine::Reflector& r) {
    r.field("DontRepeat", DontRepeat);
    r.field("Counting_objects", Counting_objects);
    r.field("Objectsto_ThrowText", Objectsto_ThrowText);
    r.field("Number_Objectstothrow", Number_Objectstothrow);
}

}  // namespace game
