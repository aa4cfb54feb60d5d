#pragma once
// The loading screen's fill picture: each time it is shown it starts empty at 0%, then grows by
// 0.2375 of its length and 23 percent per second of game time, unclamped, so the 4 s of the
// continue path end at 0.95 and 92%.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingImage : public engine::Component {
    TT_COMPONENT(LoadingImage)
public:
    engine::Ref<engine::Text> percentText;
    float speed = 23.0f;
    float per = 0.0f;

    void OnEnable() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    void show();
};

}  // namespace game
