#pragma once
// Holds the templates a level creates at run time: the cash splash.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace game {

class PrefabManager : public engine::Component {
    TT_COMPONENT(PrefabManager)
public:
    // The manager of the current scene, or null.
    static engine::Ref<PrefabManager> instance;
    static PrefabManager* Instance() { return instance.get(); }

    // An on-screen object whose first child carries a Text and which carries an AddCashSplashAnim.
    engine::Prefab cashPref;

    void Awake() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
