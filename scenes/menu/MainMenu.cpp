/*
 * Builds the menu's scene in code. MainMenu::build makes the controller and its sounds first, then
 * the street behind the menu, then the canvas and the screens on it, because the later steps store
 * references in the controller and read what was put there earlier. The backdrop is made of simple
 * shapes, and it hands the controller the parts that change: the owl's eyes and the two groups of
 * window lights. Button handlers are bound inside the screen builders, not here.
 */
#include "scenes/menu/MainMenu.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Light.h"
#include "engine/visual/MeshRenderer.h"
#include "game/menu/MenuController.h"
#include "scenes/kit/AdvertBreak.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/menu/MenuScreens.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;
namespace palette = kit::palette;

namespace {

const Color kWindowLit = Color::rgb(0xffd27a);
const Color kWindowDark = Color::rgb(0x2a3550);

// A house front with a roof, a door and lit windows grouped under `lightsName` (the group the
// menu's light routine switches on and off).
GameObject& house(engine::Scene& s, const std::string& name, Vec3 at, Vec3 size, Color wall, const std::string& lightsName) {
    // `at` is the middle of the footprint at ground level, so the body is raised by half its
    // height to stand on the ground. The front is the -z side, because the camera stands at
    // negative z.
    GameObject& g = kit::group(s, name, nullptr, at);
    kit::mesh(s, name + "_body", &g, MeshShape::Box, at + Vec3{0, size.y * 0.5f, 0}, size, wall);
    // Two wedges meet over the middle as a ridge, the back one turned by 180 degrees. For a house
    // 6 deep, each is 3.3 deep and centred 1.65 from the middle, so it reaches 0.3 past the wall.
    // The 1.1 is half the roof's height of 2.2, which rests it on top of the body.
    kit::tilted(s, name + "_roof", &g, MeshShape::Wedge, at + Vec3{0, size.y + 1.1f, -size.z * 0.25f - 0.15f}, {size.x + 0.6f, 2.2f, size.z * 0.5f + 0.3f},
                {0, 0, 0}, palette::terracottaDark);
    kit::tilted(s, name + "_roof_back", &g, MeshShape::Wedge, at + Vec3{0, size.y + 1.1f, size.z * 0.25f + 0.15f},
                {size.x + 0.6f, 2.2f, size.z * 0.5f + 0.3f}, {0, 180, 0}, palette::terracottaDark);
    kit::mesh(s, name + "_door", &g, MeshShape::Box, at + Vec3{0, 1.1f, -size.z * 0.5f - 0.02f}, {1.2f, 2.2f, 0.1f}, palette::walnut);
    // Dark panes always; the lit ones sit just in front of them.
    const float wx = size.x * 0.28f;
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -wx : wx;
        kit::mesh(s, name + "_pane_" + std::to_string(i), &g, MeshShape::Box, at + Vec3{x, size.y * 0.62f, -size.z * 0.5f - 0.03f},
                  {1.3f, 1.2f, 0.06f}, kWindowDark);
    }
    // backdrop finds this group again by its name, so each house needs a name of its own here.
    GameObject& lights = kit::group(s, lightsName, &g, at);
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -wx : wx;
        GameObject& w = kit::mesh(s, lightsName + "_window_" + std::to_string(i), &lights, MeshShape::Box,
                                  {x, size.y * 0.62f, -size.z * 0.5f - 0.06f}, {1.2f, 1.1f, 0.05f}, kWindowLit);
        w.getComponent<engine::MeshRenderer>()->emissive = true;
    }
    // The light belongs to the same group as the lit windows, so switching the group off takes
    // both away. It hangs 1.2 in front of the wall, outside the body.
    GameObject& glow = kit::group(s, lightsName + "_glow", &lights, at + Vec3{0, size.y * 0.62f, -size.z * 0.5f - 1.2f});
    auto& l = glow.addComponent<engine::Light>();
    l.color = kWindowLit;
    l.range = 7;
    l.intensity = 1.4f;
    return g;
}

void backdrop(engine::Scene& s, game::MenuController& menu) {
    auto& rs = s.renderSettings();
    // With ambient and sun this weak, shapes that must look bright in the dark, such as the moon,
    // the stars and the owl's eyes, are marked emissive.
    rs.ambient = Color::rgb(0x3a4670);
    rs.sky = Color::rgb(0x0d1430);
    rs.fog = Color::rgb(0x243056);
    rs.fogDensity = 0.02f;
    rs.sun = Color::rgb(0xb9c8ff);
    rs.sunIntensity = 0.45f;
    rs.sunDirection = {0.5f, -0.8f, 0.6f};

    GameObject& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 2.2f, -7});
    cam.addComponent<engine::Camera>();
    cam.addComponent<engine::AudioListener>();

    kit::mesh(s, "Lawn", nullptr, MeshShape::Box, {0, -0.1f, 20}, {90, 0.2f, 60}, palette::grassDark);
    kit::mesh(s, "Street", nullptr, MeshShape::Box, {0, -0.02f, 3.5f}, {90, 0.06f, 4}, palette::asphalt);
    kit::mesh(s, "Pavement", nullptr, MeshShape::Box, {0, 0.0f, 6.3f}, {90, 0.12f, 1.6f}, palette::pavement);
    GameObject& moon = kit::mesh(s, "Moon", nullptr, MeshShape::Sphere, {-2, 19, 48}, {4, 4, 4}, Color::rgb(0xf4f0d8));
    moon.getComponent<engine::MeshRenderer>()->emissive = true;
    const Vec3 stars[] = {{-22, 20, 50}, {-12, 24, 52}, {-4, 19, 50}, {6, 25, 52}, {24, 22, 50}, {-28, 14, 48}, {30, 15, 50}};
    for (std::size_t i = 0; i < std::size(stars); ++i) {
        GameObject& st = kit::mesh(s, "Star_" + std::to_string(i), nullptr, MeshShape::Sphere, stars[i], {0.35f, 0.35f, 0.35f},
                                   Color::rgb(0xfff7d0));
        st.getComponent<engine::MeshRenderer>()->emissive = true;
    }

    house(s, "House_left", {-8.5f, 0, 15}, {7, 5, 6}, palette::peach, "House_light_1");
    house(s, "House_right", {8.5f, 0, 16}, {7.5f, 5.5f, 6}, palette::sky, "House_light_2");
    // Fourteen posts, 2 apart, run from x = -13 to 13. The rail is 28 long and centred on 0, so it
    // passes the end posts by 1; a change of count or spacing needs a new rail length.
    for (int i = 0; i < 14; ++i)
        kit::mesh(s, "Fence_" + std::to_string(i), nullptr, MeshShape::Box, {-13.0f + 2.0f * static_cast<float>(i), 0.5f, 9},
                  {0.18f, 1.0f, 0.18f}, palette::trim);
    kit::mesh(s, "Fence_rail", nullptr, MeshShape::Box, {0, 0.75f, 9}, {28, 0.12f, 0.1f}, palette::trim);

    // The tree with the owl, between the houses.
    const Vec3 treeAt{0.2f, 0, 12};
    GameObject& tree = kit::group(s, "Tree", nullptr, treeAt);
    kit::mesh(s, "Tree_trunk", &tree, MeshShape::Cylinder, treeAt + Vec3{0, 2.2f, 0}, {0.7f, 4.4f, 0.7f}, palette::darkWood);
    kit::tilted(s, "Tree_branch", &tree, MeshShape::Cylinder, treeAt + Vec3{-0.9f, 3.3f, -0.2f}, {0.28f, 2.2f, 0.28f}, {0, 0, 70},
                palette::darkWood);
    kit::mesh(s, "Tree_crown", &tree, MeshShape::Sphere, treeAt + Vec3{0, 5.6f, 0.4f}, {4.6f, 3.6f, 4.2f}, palette::hedge);
    kit::mesh(s, "Tree_crown_2", &tree, MeshShape::Sphere, treeAt + Vec3{-1.4f, 4.9f, 0.6f}, {2.8f, 2.4f, 2.8f}, palette::leaf);
    const Vec3 owlAt = treeAt + Vec3{-1.55f, 3.9f, -0.3f};
    GameObject& owl = kit::group(s, "Owl", &tree, owlAt);
    kit::mesh(s, "Owl_body", &owl, MeshShape::Sphere, owlAt + Vec3{0.000f, 0.000f, 0.000f}, {1.020f, 1.275f, 0.935f}, Color::rgb(0x7a5a3c));
    kit::mesh(s, "Owl_head", &owl, MeshShape::Sphere, owlAt + Vec3{0.000f, 0.850f, 0.000f}, {0.935f, 0.850f, 0.850f}, Color::rgb(0x8c6a48));
    kit::mesh(s, "Owl_face", &owl, MeshShape::Sphere, owlAt + Vec3{0.000f, 0.816f, -0.306f}, {0.714f, 0.544f, 0.340f}, Color::rgb(0xd9c3a0));
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -0.17f : 0.17f;
        GameObject& eye = kit::mesh(s, "Owl_eye_" + std::to_string(i), &owl, MeshShape::Sphere, owlAt + Vec3{x, 0.88f, -0.47f},
                                    {0.2f, 0.2f, 0.1f}, Color::rgb(0xffe14d));
        eye.getComponent<engine::MeshRenderer>()->emissive = true;
        // The eye at negative x goes in first, then the one at positive x.
        menu.owl_eyes.emplace_back(&eye);
    }
    kit::mesh(s, "Owl_beak", &owl, MeshShape::Sphere, owlAt + Vec3{0.000f, 0.714f, -0.510f}, {0.1f, 0.14f, 0.1f}, palette::gold);

    // house returns the whole house and not its light group, so the groups are looked up by name.
    // This has to come after both house calls and use the same strings.
    menu.house_light_1 = engine::Ref<GameObject>(s.find("House_light_1"));
    menu.house_light_2 = engine::Ref<GameObject>(s.find("House_light_2"));
}

}  // namespace

void MainMenu::build(engine::Scene& s) {
    GameObject& controllerObject = s.createObject("MenuController");
    // The controller comes before everything else because the backdrop and the screen builders all
    // write into it.
    auto& menu = controllerObject.addComponent<game::MenuController>();
    auto& click = controllerObject.addComponent<engine::AudioSource>();
    menu.sound_source = engine::Ref<engine::AudioSource>(&click);
    menu.Button_sound = engine::AudioLibrary::get("button_click");
    GameObject& music = s.createObject("Menu_music", &controllerObject);
    // The music has its own source on a child object, so its loop, clip and half volume do not
    // touch the source used for clicks.
    auto& tune = music.addComponent<engine::AudioSource>();
    tune.clip = engine::AudioLibrary::get("menu_music");
    tune.loop = true;
    tune.volume = 0.5f;
    menu.menu_sound = engine::Ref<engine::AudioSource>(&tune);
    // Must be filled before buildProfileScreens, which makes one avatar button for each entry,
    // here avatar0 to avatar5.
    for (int i = 0; i < 6; ++i) menu.avatarSprites.push_back("avatar" + std::to_string(i));

    backdrop(s, menu);

    GameObject& canvas = s.createObject("Menu");
    canvas.addComponent<engine::Canvas>();
    // The local variable `menu` does not hide the namespace here, since a name before `::` is
    // looked up only among namespaces, types and templates.
    menu::MenuBuild m{s, canvas, controllerObject, menu};
    menu::buildMainScreen(m);
    menu::buildProfileScreens(m);
    menu::buildLevelScreens(m);
    menu::buildStoreScreens(m);
    menu::buildRewardScreens(m);
    menu::buildSettingScreens(m);
    menu::buildNotificationBox(m);

    // Kept from the first scene that holds one; a later copy removes itself.
    kit::AdvertBreak::buildCaller(s);
}

}  // namespace scenes
