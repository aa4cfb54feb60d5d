#include "scenes/BuildList.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/visual/Camera.h"
#include "scenes/practice/PracticeHouse.h"

namespace scenes {

namespace {
// A scene with nothing in it but a camera.
void buildPlaceholder(engine::Scene& s) {
    engine::GameObject& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 1.6f, -5});
    cam.addComponent<engine::Camera>();
}
}  // namespace

void registerAll(engine::Engine& engine) {
    engine.setBuildList({{"MainMenu", buildPlaceholder}});
    engine.addExtraScene({PracticeHouse::kName, PracticeHouse::build});
}

}  // namespace scenes
