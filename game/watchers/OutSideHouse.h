#pragma once
// A trigger volume outside the house that counts the objects thrown out of it (layer 9) and shows
// how many are still to go. A counted object makes it deaf for 6.5 s of real time, so objects
// landing in quick succession count once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Names.h"

namespace engine {
class Text;
}

namespace game {

class OutSideHouse : public engine::Component {
    TT_COMPONENT(OutSideHouse)
public:
    bool DontRepeat = false;
    int Counting_objects = 0;
    engine::Ref<engine::Text> Objectsto_ThrowText;  // may be empty
    int Number_Objectstothrow = 0;

    static constexpr int kThrowableLayer = layers::Throwable;
    static constexpr float kRest = 6.5f;

    void OnTriggerEnter(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine Resset();
};

}  // namespace game
