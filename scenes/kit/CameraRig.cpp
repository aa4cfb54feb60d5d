/*
 * Assembles a wall camera out of boxes and, apart from it, the volume that does the watching. The
 * camera object is only turned towards the patch; the detector and its alarm source sit on a
 * separate volume over the floor. The returned struct points at objects created in the scene.
 */
#include "scenes/kit/CameraRig.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/visual/MeshRenderer.h"
#include "game/watchers/cctvDetector.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/SoundCaptions.h"

namespace scenes::kit {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

CameraRig CameraRig::build(engine::Scene& s, GameObject* parent, const Params& p) {
    CameraRig r;
    const Vec3 mount = p.mount;
    const Vec3 floor = p.watched;
    GameObject& cam = group(s, "CCTV_camera", parent, mount);
    // The housing, lens and lamp below are placed in this object's local frame, so they follow its
    // aim. The housing reaches 0.1 + 0.17 = 0.27 along z, and the lens, ending at 0.30, stands out
    // 3 cm in front of it.
    cam.transform().lookAt(floor + Vec3(0, 0.01f, 0));
    r.camera = &cam;
    mesh(s, "CCTV_bracket", &cam, MeshShape::Box, mount + Vec3(0, 0.12f, 0), {0.08f, 0.24f, 0.08f}, palette::darkMetal);
    GameObject& housing = s.createObject("CCTV_housing", &cam);
    housing.transform().setLocalPosition({0, 0, 0.1f});
    auto& hm = housing.addComponent<engine::MeshRenderer>();
    hm.shape = MeshShape::Box;
    hm.size = {0.16f, 0.14f, 0.34f};
    hm.color = palette::white;
    GameObject& lens = s.createObject("CCTV_lens", &cam);
    lens.transform().setLocalPosition({0, 0, 0.28f});
    auto& lm = lens.addComponent<engine::MeshRenderer>();
    lm.shape = MeshShape::Box;
    lm.size = {0.1f, 0.1f, 0.04f};
    lm.color = palette::black;
    GameObject& led = s.createObject("CCTV_led", &cam);
    led.transform().setLocalPosition({0.05f, 0.05f, 0.27f});
    auto& dm = led.addComponent<engine::MeshRenderer>();
    dm.shape = MeshShape::Box;
    dm.size = {0.025f, 0.025f, 0.02f};
    dm.color = palette::uiRed;

    // The patch it watches, faintly red on the floor.
    mesh(s, "CCTV_patch", parent, MeshShape::Box, floor + Vec3(0, 0.006f, 0), {p.patch.x, 0.004f, p.patch.y},
         Color::rgb(0xd8433a, 0.22f));
    // Shares the drawn patch's x and z size, so the red area shows the player exactly what is
    // watched. Two metres tall and centred 1 m up, it reaches from the floor to 2 m.
    GameObject& watched = volume(s, "CCTV_watched", parent, floor + Vec3(0, 1.0f, 0), {p.patch.x, 2.0f, p.patch.y});
    auto& alarm = watched.addComponent<engine::AudioSource>();
    alarm.clip = engine::AudioLibrary::get("alarm");
    alarm.spatial = true;
    alarm.caption = SoundCaptions::forClip("alarm");
    r.detector = &watched.addComponent<game::cctvDetector>();
    r.watched = &watched;
    return r;
}

}  // namespace scenes::kit
