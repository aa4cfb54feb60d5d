#include "scenes/practice/PracticeYard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/kit/CameraRig.h"
#include "scenes/kit/DogRig.h"
#include "scenes/kit/Doors.h"
#include "scenes/kit/House.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/NeighbourRig.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = kit::palette;
using Area = House::Area;
using Opening = House::Opening;
using Spot = NeighbourRig::Spot;

namespace {
// The annex frame: its front wall's middle, on the lawn beside the house's right hedge.
const Vec3 kAnnexOrigin{24.0f, 0.03f, 3.0f};
}  // namespace

void PracticeYard::build(engine::Scene& s, LevelRig& level, GameObject& closers) {
    House annex(s, "Practice_annex", kAnnexOrigin);
    const Area whole{-4, 0, 4, 10};
    annex.floor("Annex_floor", whole, 1, pal::pine);
    const Vec2 front0{-4, 0}, front1{4, 0};
    const Opening mainCut{3.4f, 4.6f, 0, 2.2f}, frontWindow{5.6f, 6.8f, 0.9f, 2.1f};
    annex.wall("Annex_front", front0, front1, 1, pal::peach, {mainCut, frontWindow});
    annex.window("Annex_front_window", annex.opening(front0, front1, 1, frontWindow));
    const Vec2 mid0{-4, 7}, mid1{4, 7};
    const Opening innerCut{3.5f, 4.5f, 0, 2.1f};
    annex.wall("Annex_middle", mid0, mid1, 1, pal::butter, {innerCut});
    const Vec2 back0{-4, 10}, back1{4, 10};
    annex.wall("Annex_back", back0, back1, 1, pal::peach, {{3.4f, 4.6f, 0, 2.2f}});
    annex.wall("Annex_left", {-4, 0}, {-4, 10}, 1, pal::peach, {{5.0f, 6.2f, 0.9f, 2.1f}});
    annex.window("Annex_left_window", annex.opening({-4, 0}, {-4, 10}, 1, {5.0f, 6.2f, 0.9f, 2.1f}));
    annex.wall("Annex_right", {4, 0}, {4, 10}, 1, pal::peach);
    annex.roof(whole, 1, 2.0f, 0.4f, pal::slate, pal::peach);

    GameObject& doors = group(s, "Annex_doors", &annex.root());
    const WallOpening mainAt = annex.opening(front0, front1, 1, mainCut);
    doors::main(s, "Annex_main_door", &doors, mainAt, true, pal::sky);
    const WallOpening innerAt = annex.opening(mid0, mid1, 1, innerCut);
    doors::inner(s, "Annex_door", &doors, innerAt, true, pal::oak);
    annex.doorFrame("Annex_door_frame", innerAt);
    // The inner door stands far enough behind the main door (he sees that one late, coming round
    // the corner) that he opens it only after the main door's 1.5 s, which end by marking his
    // doors shut, are over.
    // Past the inner door: one closing volume in the neighbour's group, and one in the house's,
    // so a player who opened it shuts it behind him too.
    const doors::Slab past = doors::besideDoorway(innerAt, 1.5f);
    GameObject& neighbourClosers = group(s, "Annex_close_colliders", &doors);
    volume(s, "Door0", &neighbourClosers, past.center, past.size);
    neighbourClosers.setActive(false);
    volume(s, "Door01", &closers, past.center, past.size);

    // His rounds, from the front left corner: in at the front, through the inner door, out at the
    // back and round the left (standing there, nothing is in front of him to open). He
    // starts on the phone, and walks them once the player has peeked through the house's window.
    NeighbourRig::Params n;
    n.onPhone = true;
    n.closeness = 4.5f;
    n.route = {Spot{-6.5f, -3}, Spot{0, -3}, Spot{0, 3}, Spot{0, 8.8f}, Spot{0, 12.5f}, Spot{-6.5f, 12.5f}};
    NeighbourRig::build(s, annex, level, neighbourClosers, n);

    // The dog behind the annex, its beat along x, the handler's corner over its right end.
    DogRig::Params d;
    d.middle = Spot{1, 16.5f};
    d.heading = 90.0f;
    d.beat = 8.0f;
    d.handler = true;
    d.handlerAt = Spot{7.5f, 16.5f};
    d.handlerSize = {3.0f, 3.0f};
    DogRig::build(s, annex, level, d);

    // A garden wall along the front of the yard, head-high: a player crouching behind it is out
    // of the neighbour's sight as he walks past the annex.
    block(s, "Yard_wall", &annex.root(), annex.at(-6.0f, -5.5f, 1, 0.75f), {10.0f, 1.5f, 0.3f}, pal::brick);

    // The camera on the annex's right wall, watching the lawn beside it.
    CameraRig::Params c;
    c.mount = Spot{4.2f, 3.0f};
    c.watched = Spot{7.0f, 3.0f};
    CameraRig::build(s, annex, c);
}

}  // namespace scenes
