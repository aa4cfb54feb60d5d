/*
 * Moves a fill picture and a percent text forward with game time; they are two separate counters,
 * and neither follows the real progress of a load.
 */
#include "game/menu/LoadingImage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr float kFillPerSecond = 0.2375f;
}

void LoadingImage::OnEnable() {
    if (auto* img = getComponent<engine::Image>()) img->fillAmount = 0;
    per = 0;
    show();
}

void LoadingImage::Update() {
    if (auto* img = getComponent<engine::Image>()) img->fillAmount += engine::Time::deltaTime() * kFillPerSecond;
    per += engine::Time::deltaTime() * speed;
    show();
}

void LoadingImage::show() {
    // The cast drops the fraction: half a second at speed 23 gives 11.5 and shows "11%".
    if (percentText) percentText->text = std::to_string(static_cast<long long>(per)) + "%";
}

void LoadingImage::reflect(engine::Reflector& r) {
    r.field("percentText", percentText);
    r.field("speed", speed);
    r.field("per", per);
}

}  // namespace game
