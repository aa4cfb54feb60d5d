#include "scenes/practice/PracticeHouse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/houses/HouseScene.h"
#include "scenes/practice/PracticeSandbox.h"

namespace scenes {

void PracticeHouse::build(engine::Scene& s) {
    // First, so every later Awake already reads and writes the copy.
    s.createObject("Practice_sandbox").addComponent<PracticeSandbox>();
    HouseScene::buildNamed(s, kHouseFile);
}

}  // namespace scenes
