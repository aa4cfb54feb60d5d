#pragma once
// The advert break as the player sees it: while a simulated advert runs, a full-screen panel over
// everything with the seconds left and a skip button (a skipped advert pays nothing). Built once
// with the advert caller and kept across scene loads with it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit {

class AdvertBreak : public engine::Component {
    TT_COMPONENT(AdvertBreak)
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> countdown;

    void Skip();
    void LateUpdate() override;
    void reflect(engine::Reflector& r) override;

    // The "AdsCallerManager" object: the advert caller with its ids from the settings, on a canvas
    // above every other one, holding the break panel ("Advert_break", skip button "Advert_skip").
    static engine::GameObject& buildCaller(engine::Scene& s);
};

}  // namespace scenes::kit
