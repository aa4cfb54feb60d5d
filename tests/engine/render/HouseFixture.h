/*
 * Builds one fixed scene from plain function calls, with no randomness, so that each run gets the
 * same objects in the same places. The pieces of the house, garden and neighbour go through solid,
 * which makes one coloured, scaled mesh under a parent; wall and furnish turn a line or a floor
 * point into groups of them. The HUD is made by hudButton and label in the same way. The build
 * function joins the parts and has to make the player before the HUD, because the joystick is
 * given the player as its target. The scene owns all the objects, and the references returned are
 * there for adding to or turning a piece afterwards.
 */
#pragma once
// A house-sized scene for the renderer's checks and measurements: a two-storey house of some
// 400 boxes (walls with windows, floors, stairs, furniture, a roof of wedges), a garden, a
// street, lamps, a blocky neighbour, a player body with its camera, and a gameplay HUD with the
// names the controls look for ("Pause_button", "Pick_button", the joystick, texts, icons).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"

namespace house_fixture {

using namespace engine;

// Position and size are local to the parent, and the size becomes the object's scale, which
// children would inherit; the parents passed in are therefore unscaled groups. No collider is
// added, so a piece is only seen unless the caller adds one, as the ground does.
inline GameObject& solid(Scene& s, const std::string& name, MeshShape shape, Vec3 pos, Vec3 size, unsigned hex,
                         GameObject* parent = nullptr, float alpha = 1.0f) {
    GameObject& g = s.createObject(name, parent);
    g.transform().setLocalPosition(pos);
    g.transform().setLocalScale(size);
    auto& mr = g.addComponent<MeshRenderer>();
    mr.shape = shape;
    mr.color = Color::rgb(hex, alpha);
    return g;
}

inline GameObject& box(Scene& s, const std::string& name, Vec3 pos, Vec3 size, unsigned hex, GameObject* parent = nullptr) {
    return solid(s, name, MeshShape::Box, pos, size, hex, parent);
}

// A wall along X or Z from `a` to `b` (floor level y), with window holes every few metres.
inline void wall(Scene& s, GameObject& parent, Vec3 a, Vec3 b, float height, unsigned hex, bool windows) {
    // The longer axis decides the direction and the other coordinate is taken from `a`, so a
    // slanted line would come out straight.
    const bool alongX = std::abs(b.x - a.x) > std::abs(b.z - a.z);
    const float length = alongX ? std::abs(b.x - a.x) : std::abs(b.z - a.z);
    // Pieces are about two units long: a 12 unit wall gives 6 of 2, a 9 unit wall 4 of 2.25. The
    // minimum of 1 keeps a short wall in one piece and the division below away from zero.
    const int pieces = std::max(1, static_cast<int>(length / 2.0f));
    const float step = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const float t0 = static_cast<float>(i) * step;
        // The sign lets a wall be given from either end.
        const Vec3 dir = alongX ? Vec3(b.x > a.x ? 1.0f : -1.0f, 0, 0) : Vec3(0, 0, b.z > a.z ? 1.0f : -1.0f);
        const Vec3 mid = a + dir * (t0 + step * 0.5f);
        const Vec3 thick = alongX ? Vec3(step, 0, 0.2f) : Vec3(0.2f, 0, step);
        // Every second piece, starting with the second, becomes a window: pieces 1, 3 and 5 of a
        // 12 unit wall.
        const bool hole = windows && i % 2 == 1;
        if (!hole) {
            box(s, "Wall", mid + Vec3(0, height * 0.5f, 0), thick + Vec3(0, height, 0), hex, &parent);
            continue;
        }
        // A window piece has a sill up to 0.9 and a lintel over the top 0.7, which leaves height -
        // 1.6 open: 1.4 in a storey of 3. The wall has to be higher than 1.6, or the sizes below
        // reach zero or less.
        box(s, "Wall", mid + Vec3(0, 0.45f, 0), thick + Vec3(0, 0.9f, 0), hex, &parent);
        box(s, "Wall", mid + Vec3(0, height - 0.35f, 0), thick + Vec3(0, 0.7f, 0), hex, &parent);
        const Vec3 side = alongX ? Vec3(step * 0.15f, 0, 0) : Vec3(0, 0, step * 0.15f);
        const Vec3 sideSize = alongX ? Vec3(step * 0.3f, height - 1.6f, 0.2f) : Vec3(0.2f, height - 1.6f, step * 0.3f);
        // The posts cover the outer 0.3 of the step at each end and the glass the 0.4 between
        // them. With a step of 2 that is 0.6, 0.8 and 0.6.
        box(s, "Wall", mid - dir * (step * 0.35f) + Vec3(0, 0.9f + (height - 1.6f) * 0.5f, 0), sideSize, hex, &parent);
        box(s, "Wall", mid + dir * (step * 0.35f) + Vec3(0, 0.9f + (height - 1.6f) * 0.5f, 0), sideSize, hex, &parent);
        (void)side;
        // Goes to solid directly because box has no alpha to pass on. The pane is 0.05 thick in a
        // wall of 0.2, so it sits back from both faces.
        solid(s, "Glass", MeshShape::Box, mid + Vec3(0, 0.9f + (height - 1.6f) * 0.5f, 0),
              (alongX ? Vec3(step * 0.4f, height - 1.6f, 0.05f) : Vec3(0.05f, height - 1.6f, step * 0.4f)), 0x9fd3ef,
              &parent, 0.35f);
    }
}

// The point `c` is on the floor under the middle of the piece, and the heights below are added to
// it. The kind wraps round after four, so callers may add an offset without a range check.
inline void furnish(Scene& s, GameObject& parent, Vec3 c, int kind) {
    switch (kind % 4) {
        case 0:  // table and chairs
            box(s, "Table", c + Vec3(0, 0.75f, 0), {1.4f, 0.08f, 0.8f}, 0xa0683c, &parent);
            for (float dx : {-0.6f, 0.6f})
                for (float dz : {-0.3f, 0.3f}) box(s, "Leg", c + Vec3(dx, 0.37f, dz), {0.06f, 0.74f, 0.06f}, 0x7d4f2c, &parent);
            for (float dz : {-0.65f, 0.65f}) {
                box(s, "Chair", c + Vec3(0, 0.45f, dz), {0.45f, 0.06f, 0.45f}, 0xc98d57, &parent);
                // The backrest goes on the side away from the table: the seat at -0.65 gets its
                // back at -0.85, the one at 0.65 at 0.85.
                box(s, "Chair", c + Vec3(0, 0.75f, dz + (dz > 0 ? 0.2f : -0.2f)), {0.45f, 0.6f, 0.06f}, 0xc98d57, &parent);
            }
            break;
        case 1:  // sofa and lamp
            box(s, "Sofa", c + Vec3(0, 0.25f, 0), {1.8f, 0.5f, 0.8f}, 0x5b7db1, &parent);
            box(s, "Sofa", c + Vec3(0, 0.6f, -0.35f), {1.8f, 0.6f, 0.18f}, 0x4d6c9c, &parent);
            solid(s, "Vase", MeshShape::Cylinder, c + Vec3(1.3f, 0.3f, 0), {0.3f, 0.3f, 0.3f}, 0xe0a040, &parent);
            break;
        case 2:  // bed
            box(s, "Bed", c + Vec3(0, 0.25f, 0), {1.4f, 0.4f, 2.0f}, 0x8b5a3c, &parent);
            box(s, "Bed", c + Vec3(0, 0.5f, 0.1f), {1.3f, 0.14f, 1.7f}, 0xf1e6d0, &parent);
            box(s, "Pillow", c + Vec3(0, 0.62f, -0.75f), {0.9f, 0.12f, 0.3f}, 0xffffff, &parent);
            break;
        default:  // shelf
            box(s, "Shelf", c + Vec3(0, 1.0f, 0), {1.2f, 2.0f, 0.4f}, 0x9c6b43, &parent);
            for (float y : {0.5f, 1.0f, 1.5f})
                box(s, "Books", c + Vec3(0, y + 0.15f, 0.02f), {1.0f, 0.26f, 0.3f}, y > 1.2f ? 0xc0504d : 0x4f81bd, &parent);
            solid(s, "Globe", MeshShape::Sphere, c + Vec3(0.3f, 2.2f, 0), {0.35f, 0.35f, 0.35f}, 0x3fa7d6, &parent);
            break;
    }
}

// Makes two objects: the button with its round image, and an icon as its child, so that the icon
// moves with the button. The position is measured from the given anchor.
inline void hudButton(Scene& s, GameObject& canvas, const std::string& name, Vec2 anchor, Vec2 pos, float size,
                      unsigned hex, const std::string& icon, bool interactable = true) {
    GameObject& b = s.createObject(name, &canvas);
    auto& r = b.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = anchor;
    r.position = pos;
    r.size = {size, size};
    auto& img = b.addComponent<Image>();
    img.sprite = "circle";
    img.color = Color::rgb(hex);
    auto& btn = b.addComponent<Button>();
    btn.interactable = interactable;
    GameObject& i = s.createObject(name + "_icon", &b);
    auto& ir = i.addComponent<UiRect>();
    ir.anchorMin = {0, 0};
    ir.anchorMax = {1, 1};
    // The icon's anchors span the button, so a negative size shrinks it: on a button of 84 it
    // takes off 37.8 and leaves 46.2, centred.
    ir.size = {-size * 0.45f, -size * 0.45f};
    auto& ii = i.addComponent<Image>();
    ii.sprite = icon;
    ii.color = Color::rgb(0xffffff);
    // The icon lies over the button, and this keeps it from being the target of a press meant for
    // the button.
    ii.raycastTarget = false;
}

inline GameObject& label(Scene& s, GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor,
                         Vec2 pos, Vec2 size, int fontSize, unsigned hex, TextAlign align = TextAlign::Center) {
    GameObject& g = s.createObject(name, &parent);
    auto& r = g.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = anchor;
    r.position = pos;
    r.size = size;
    auto& t = g.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = Color::rgb(hex);
    t.align = align;
    return g;
}

// The player may be null, in which case the joystick is built without a target.
inline void buildHud(Scene& s, GameObject* player) {
    GameObject& canvas = s.createObject("HUD");
    canvas.addComponent<Canvas>();
    // Top bar: the day and the cash.
    GameObject& bar = s.createObject("Top_bar", &canvas);
    auto& br = bar.addComponent<UiRect>();
    br.anchorMin = br.anchorMax = {0.5f, 1};
    // With the pivot on the top edge the position is the gap above the bar: in a canvas 720 high
    // it spans y 648 to 704, whatever its height is changed to later.
    br.pivot = {0.5f, 1};
    br.position = {0, -16};
    br.size = {360, 56};
    auto& bi = bar.addComponent<Image>();
    bi.sprite = "pill";
    bi.color = Color::rgb(0x1f2a3a, 0.78f);
    // The three parts are placed from the middle of the bar and do not overlap: day -160 to 40,
    // coin 51 to 89, cash 90 to 170, inside a half width of 180.
    label(s, bar, "Day_text", "Day # 1", {0.5f, 0.5f}, {-60, 0}, {200, 50}, 28, 0xffffff);
    GameObject& coin = s.createObject("Coin", &bar);
    auto& cr = coin.addComponent<UiRect>();
    cr.anchorMin = cr.anchorMax = {0.5f, 0.5f};
    cr.position = {70, 0};
    cr.size = {38, 38};
    coin.addComponent<Image>().sprite = "coin";
    label(s, bar, "Cash_text", "1250", {0.5f, 0.5f}, {130, 0}, {80, 50}, 26, 0xffe08a, TextAlign::Left);

    hudButton(s, canvas, "Pause_button", {1, 1}, {-64, -58}, 84, 0xf28c28, "pause");
    hudButton(s, canvas, "Objective_button", {1, 1}, {-164, -58}, 72, 0x3f8fd2, "list");
    hudButton(s, canvas, "Pick_button", {1, 0}, {-150, 170}, 130, 0x4caf50, "hand");
    hudButton(s, canvas, "Run_button", {1, 0}, {-290, 90}, 96, 0x7e57c2, "run");
    hudButton(s, canvas, "Tool_button", {1, 0}, {-90, 330}, 84, 0x26a69a, "flashlight");
    // The one button made without interactable, so the scene also holds that state.
    hudButton(s, canvas, "Picklock_button", {1, 0}, {-200, 330}, 84, 0x8d6e63, "picklock", false);

    // The price label of the reach probe.
    GameObject& price = s.createObject("Price_label", &canvas);
    auto& pr = price.addComponent<UiRect>();
    pr.anchorMin = pr.anchorMax = {0.5f, 0.5f};
    pr.position = {0, -120};
    pr.size = {220, 84};
    auto& pi = price.addComponent<Image>();
    pi.sprite = "panel";
    pi.color = Color::rgb(0x1f2a3a, 0.82f);
    // The panel is there to be read and must not catch presses in the middle of the screen.
    pi.raycastTarget = false;
    label(s, price, "Price_text", "25\n Vase", {0.5f, 0.5f}, {0, 0}, {200, 80}, 26, 0xffe08a);

    // Energy bar with a fill.
    GameObject& energy = s.createObject("Energy", &canvas);
    auto& er = energy.addComponent<UiRect>();
    er.anchorMin = er.anchorMax = {0, 1};
    // The top left corner is both anchor and pivot, so the position is the margin to the two
    // edges.
    er.pivot = {0, 1};
    er.position = {24, -24};
    er.size = {240, 30};
    auto& ei = energy.addComponent<Image>();
    ei.sprite = "pill";
    ei.color = Color::rgb(0x1f2a3a, 0.7f);
    GameObject& fill = s.createObject("Energy_fill", &energy);
    auto& fr = fill.addComponent<UiRect>();
    fr.anchorMin = {0, 0};
    fr.anchorMax = {1, 1};
    // Leaves 4 units of the dark bar showing on each side: 240 by 30 becomes 232 by 22, and the
    // corner radius of 11 is half of that height.
    fr.size = {-8, -8};
    auto& fi = fill.addComponent<Image>();
    fi.color = Color::rgb(0xffc83d);
    fi.cornerRadius = 11;
    fi.fillAmount = 0.65f;

    // The movement joystick (its spot bottom left).
    GameObject& js = s.createObject("Joystick", &canvas);
    auto& jr = js.addComponent<UiRect>();
    jr.anchorMin = jr.anchorMax = {0, 0};
    jr.position = {200, 190};
    jr.size = {220, 220};
    auto& j = js.addComponent<Joystick>();
    if (player) j.target = Ref<GameObject>(*player);
}

// The player body at the street, looking at the house.
inline GameObject& buildPlayer(Scene& s) {
    GameObject& p = s.createObject("Player");
    p.setTag("Player");
    // Just outside the near edge of the street, which ends at z -16.5. Turned by -12 degrees, the
    // line of sight meets the house front near x 1.2, close to the door at 1.5.
    p.transform().setPosition({4.0f, 1.0f, -17.5f});
    p.transform().setEulerAngles({0, -12, 0});
    auto& cap = p.addComponent<CapsuleCollider>();
    (void)cap;
    auto& rb = p.addComponent<Rigidbody>();
    // Keeps physics from tipping or spinning the body, which carries the camera.
    rb.constraints = FreezeRotation;
    // As a child the camera follows the body's position and yaw and needs only a pitch of its own.
    // The eyes end up at 1.65.
    GameObject& eyes = s.createObject("Main Camera", &p);
    eyes.transform().setLocalPosition({0, 0.65f, 0});
    eyes.transform().setLocalEulerAngles({-2, 0, 0});
    eyes.addComponent<Camera>();
    return p;
}

inline void buildHouse(Scene& s) {
    RenderSettings& rs = s.renderSettings();
    (void)rs;
    GameObject& world = s.createObject("World");
    // One unit thick and centred at -0.5, so the walkable top is at y 0. The collider added next
    // is the only one in the world besides the player's.
    GameObject& ground = box(s, "Ground", {0, -0.5f, 0}, {400, 1, 400}, 0x7cb65a, &world);
    ground.addComponent<BoxCollider>();
    // The flat layers are stacked by small heights so that their tops do not share a plane and
    // flicker: street up to 0.02, stripes up to 0.04.
    box(s, "Street", {0, 0.01f, -13}, {120, 0.02f, 7}, 0x5b5f66, &world);
    for (int i = -10; i <= 10; ++i) box(s, "Stripe", {i * 5.0f, 0.03f, -13}, {2.2f, 0.02f, 0.2f}, 0xf5f1e6, &world);
    box(s, "Pavement", {0, 0.06f, -9}, {120, 0.12f, 2.2f}, 0xc9c2b6, &world);
    box(s, "Path", {1.5f, 0.04f, -6}, {1.6f, 0.06f, 4}, 0xd8c7a8, &world);

    GameObject& house = s.createObject("House", &world);
    const float w = 12, d = 9, storey = 3;
    for (int level = 0; level < 2; ++level) {
        const float y = static_cast<float>(level) * storey;
        // The slab's top is at y + 0.1, which is the height the furniture below is put on.
        box(s, "Floor", {0, y + 0.05f, 0}, {w, 0.1f, d}, level == 0 ? 0xd9b38c : 0xc8a27a, &house);
        wall(s, house, {-w / 2, y, -d / 2}, {w / 2, y, -d / 2}, storey, 0xf3e3c3, true);
        wall(s, house, {-w / 2, y, d / 2}, {w / 2, y, d / 2}, storey, 0xf3e3c3, true);
        wall(s, house, {-w / 2, y, -d / 2}, {-w / 2, y, d / 2}, storey, 0xeed9b4, true);
        wall(s, house, {w / 2, y, -d / 2}, {w / 2, y, d / 2}, storey, 0xeed9b4, true);
        // The inner walls stop short to leave ways through: 1.5 at the back end of this one, and 1
        // between the next one and the middle.
        wall(s, house, {0, y, -d / 2}, {0, y, d / 2 - 1.5f}, storey, 0xf7efe0, false);
        wall(s, house, {-w / 2, y, 0}, {-1, y, 0}, storey, 0xf7efe0, false);
        // The two bits of k choose the quarter of the floor: k 1 is (3, -2.4), k 2 is (-3, 2.4).
        // Adding the level shifts the kinds, so upstairs k 3 gives kind 4, which wraps to the
        // table.
        for (int k = 0; k < 4; ++k)
            furnish(s, house, {(k % 2 ? 3.0f : -3.0f), y + 0.1f, (k / 2 ? 2.4f : -2.4f)}, k + level);
        // Only a placed, empty object for now; the loop after the storeys finds it by this name.
        s.createObject("Lamp", &house).transform().setLocalPosition({-2.5f, y + 2.6f, 1.5f});
    }
    // Walks the house's direct children, so lamps have to hang straight under the house.
    // Components may be added during the walk, but creating children of the house here would
    // change the list being read.
    for (GameObject* lamp : house.children())
        if (lamp->name() == "Lamp") {
            auto& l = lamp->addComponent<Light>();
            l.range = 6;
            l.intensity = 0.8f;
            auto& mr = lamp->addComponent<MeshRenderer>();
            mr.shape = MeshShape::Sphere;
            // The size is set on the renderer, leaving the lamp's transform unscaled.
            mr.size = {0.3f, 0.3f, 0.3f};
            mr.color = Color::rgb(0xfff2c0);
            mr.emissive = true;
        }
    // Each step rises 0.25, so the twelfth ends at 3.0, level with the next storey. They advance
    // 0.28 but are 0.3 deep, which closes the gaps.
    for (int i = 0; i < 12; ++i)  // stairs
        box(s, "Step", {4.8f, 0.125f + i * 0.25f, -3.6f + i * 0.28f}, {1.2f, 0.25f, 0.3f}, 0xb08058, &house);
    // The wall has no doorway; the door is a slab whose face, at z -4.63, stands just in front of
    // the wall's at -4.6.
    box(s, "Door", {1.5f, 1.05f, -d / 2 - 0.08f}, {1.0f, 2.1f, 0.1f}, 0x8a4f2a, &house);
    // Seven strips of 1.72 cover the 12 units of width. Each half runs from 0.4 outside the wall
    // to 0.2 past the middle, so the halves overlap at the ridge.
    for (int i = 0; i < 7; ++i) {  // the roof
        GameObject& r = solid(s, "Roof", MeshShape::Wedge, {-w / 2 + 0.85f + i * 1.72f, 2 * storey + 1.5f, -d / 4 - 0.1f},
                              {1.72f, 3.0f, d / 2 + 0.6f}, 0xb5533c, &house);
        r.transform().setLocalEulerAngles({0, 0, 0});
        GameObject& r2 = solid(s, "Roof", MeshShape::Wedge, {-w / 2 + 0.85f + i * 1.72f, 2 * storey + 1.5f, d / 4 + 0.1f},
                               {1.72f, 3.0f, d / 2 + 0.6f}, 0xa84a35, &house);
        // The half turn mirrors the slope of the first wedge.
        r2.transform().setLocalEulerAngles({0, 180, 0});
    }
    for (int i = 0; i < 24; ++i) {  // the fence
        box(s, "Fence", {-12.0f + i * 1.0f, 0.5f, -7.6f}, {0.12f, 1.0f, 0.12f}, 0xffffff, &world);
        // Every post stays, but the rails are left out in pairs, so 24 posts carry 16 rails.
        if (i % 6 == 2 || i % 6 == 3) continue;
        box(s, "Fence", {-11.5f + i * 1.0f, 0.75f, -7.6f}, {1.0f, 0.1f, 0.06f}, 0xf4f4f4, &world);
    }
    for (int i = 0; i < 6; ++i) {  // trees
        const Vec3 at{-16.0f + i * 6.5f, 0, 9.0f + (i % 2) * 2.5f};
        solid(s, "Trunk", MeshShape::Cylinder, at + Vec3(0, 1.2f, 0), {0.4f, 1.2f, 0.4f}, 0x7a5232, &world);
        solid(s, "Leaves", MeshShape::Sphere, at + Vec3(0, 3.2f, 0), {2.6f, 2.4f, 2.6f}, 0x4f9a45, &world);
    }
    // The neighbour.
    GameObject& n = s.createObject("Neighbour", &world);
    n.setTag("Neighbour");
    n.transform().setPosition({-2.0f, 0, -5.6f});
    solid(s, "Body", MeshShape::Capsule, {0, 1.1f, 0}, {0.6f, 0.5f, 0.4f}, 0x3b6ea5, &n);
    solid(s, "Head", MeshShape::Sphere, {0, 1.75f, 0}, {0.38f, 0.4f, 0.38f}, 0xf0c8a0, &n);
    solid(s, "Legs", MeshShape::Box, {0, 0.35f, 0}, {0.4f, 0.7f, 0.25f}, 0x333a44, &n);
}

// The whole fixture.
inline void build(Scene& s) {
    buildHouse(s);
    GameObject& player = buildPlayer(s);
    buildHud(s, &player);
}

}  // namespace house_fixture
