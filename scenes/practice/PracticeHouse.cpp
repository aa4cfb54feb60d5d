#include "scenes/practice/PracticeHouse.h"
#include "scenes/practice/PracticeSandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ParticleEffect.h"
#include "game/player/Game_controller.h"
#include "scenes/kit/Doors.h"
#include "scenes/kit/Furniture.h"
#include "scenes/kit/House.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/Outdoors.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/Street.h"
#include "scenes/kit/Valuables.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = kit::palette;
namespace fur = kit::furniture;
namespace out = kit::outdoors;
namespace val = kit::valuables;
using Offer = kit::OfferZone::Offer;
using Area = kit::House::Area;
using Opening = kit::House::Opening;

namespace {

constexpr const char* kObjective =
    "Practice day. Peek through the front window, then let yourself in. Take the vase, the painting and the "
    "statue, eat the pie, find the key and open the case. Mind the street!";

// The house frame is the world frame, lifted 3 cm off the lawn.
constexpr float kFloor1 = 0.03f;
constexpr float kFloor2 = 3.03f;

void grounds(engine::Scene& s) {
    GameObject& g = group(s, "Grounds", nullptr);
    out::ground(s, &g, -60, -30, 60, 45, pal::grass);
    out::plate(s, "Lawn_front", &g, -9, -6, 9, 0, pal::grassDark, 0.006f);
    out::gardenPath(s, "Garden_path", &g, {-2, -5.8f}, {-2, -0.5f}, 1.2f);
    out::picketFence(s, "Front_fence", &g, {-9, -6}, {9, -6}, 6.2f, 7.8f);
    out::hedge(s, "Hedge_left", &g, {-9.2f, -5.5f}, {-9.2f, 12.5f});
    out::hedge(s, "Hedge_right", &g, {9.2f, -5.5f}, {9.2f, 12.5f});
    out::hedge(s, "Hedge_back", &g, {-9.2f, 12.8f}, {9.2f, 12.8f});
    out::flowerBed(s, "Bed_left", &g, {-6.5f, 0, -3.0f}, {3.0f, 1.2f});
    out::flowerBed(s, "Bed_right", &g, {5.5f, 0, -2.8f}, {4.0f, 1.2f});
    out::tree(s, "Tree_front", &g, {7.0f, 0, -4.4f}, 5.0f);
    out::tree(s, "Tree_back", &g, {-7.8f, 0, 11.0f}, 5.5f);
    out::bush(s, "Bush_door", &g, {-0.6f, 0, -0.7f}, 0.8f);
    out::bush(s, "Bush_corner", &g, {-7.8f, 0, -0.5f}, 1.1f);
    out::letterbox(s, "Letterbox", &g, {-3.7f, 0, -6.35f}, 0);
    out::bench(s, "Bench", &g, {-14.0f, 0, -7.0f}, 180.0f);
    // Across the street: the neighbours' houses and their gardens, for a skyline.
    const engine::Color fronts[] = {pal::peach, pal::sky, pal::butter, pal::mint, pal::lilac};
    for (int i = 0; i < 5; ++i) {
        const float x = -36.0f + 18.0f * static_cast<float>(i);
        const std::string n = "Far_house" + std::to_string(i);
        out::backdropHouse(s, n, &g, {x, 0, -25.0f}, {10.0f, 8.0f}, i % 2 ? 6.0f : 5.6f, fronts[i],
                           i % 2 ? pal::slate : pal::terracotta);
        out::tree(s, n + "_tree", &g, {x + 8.0f, 0, -21.5f}, 4.0f + static_cast<float>(i % 2));
    }
}

}  // namespace

void PracticeHouse::build(engine::Scene& s) {
    // First, so every later Awake already reads and writes the copy.
    s.createObject("Practice_sandbox").addComponent<PracticeSandbox>();
    LevelRig::Setup setup;
    setup.objective = kObjective;
    setup.start = {-2.0f, 0.0f, -8.1f};
    setup.yaw = 0.0f;
    setup.timerSeconds = kTimerSeconds;
    setup.targetCash = kTargetCash;
    setup.xpReward = 25;
    setup.mainDoorOpens = true;
    setup.peekFirst = true;
    setup.nightVision = true;
    LevelRig level = LevelRig::build(s, setup);
    // A late-morning sun over the street's side, so the house fronts are in the light.
    engine::RenderSettings& look = s.renderSettings();
    look.sunDirection = glm::normalize(Vec3(-0.5f, -0.8f, 0.55f));
    look.ambient = engine::Color::rgb(0xa9a59c);
    look.sunIntensity = 0.95f;
    game::Game_controller& gc = *level.player.controller;
    gc.MustEatatleat_Count = 1;

    grounds(s);
    const Street::Plan plan;
    const Street street = Street::build(s, plan);
    // The bus 10 m into the near lane, eastbound; the tuk-tuk westbound in the far lane, 5 m past the house.
    Street::bus(s, "Bus", street.root, street.loop(16.0f), 9.0f);
    Street::tukTuk(s, "Tuk_tuk", street.root, street.loop(151.5f), 6.0f);

    // ---- the shell --------------------------------------------------------------------------
    House house(s, "Practice_house", {0, kFloor1, 0});
    const Area whole{-6, 0, 6, 10};
    const Area stairwell{-5.9f, 1.1f, -4.75f, 5.6f};
    house.floor("Floor_ground", whole, 1, pal::oak);
    house.floor("Floor_upper", whole, 2, pal::pine, &stairwell);
    house.floor("Ceiling_upper", whole, 3, pal::trim);
    block(s, "Kitchen_tiles", &house.root(), house.at(3.5f, 3.0f, 1, 0.004f), {4.9f, 0.008f, 5.9f}, pal::tile, false);
    block(s, "Study_carpet", &house.root(), house.at(-3.0f, 8.0f, 1, 0.004f), {5.9f, 0.008f, 3.9f}, pal::rugGreen, false);

    // The front wall: the peek window, the main door, the kitchen window.
    const Vec2 front0{-6, 0}, front1{6, 0};
    const Opening peekCut{1.1f, 2.3f, 0.9f, 2.1f}, mainCut{3.4f, 4.6f, 0, 2.2f}, kitchenCut{8.8f, 10.2f, 0.9f, 2.1f};
    house.wall("Wall_front", front0, front1, 1, pal::cream, {peekCut, mainCut, kitchenCut});
    house.window("Window_kitchen", house.opening(front0, front1, 1, kitchenCut));
    const Opening upFrontA{3.0f, 4.2f, 0.9f, 2.1f}, upFrontB{8.0f, 9.2f, 0.9f, 2.1f};
    house.wall("Wall_front_up", front0, front1, 2, pal::cream, {upFrontA, upFrontB});
    house.window("Window_front_up_a", house.opening(front0, front1, 2, upFrontA));
    house.window("Window_front_up_b", house.opening(front0, front1, 2, upFrontB));
    const engine::Color sage = engine::Color::rgb(0x7fa88a);
    house.shutters("Shutters_kitchen", house.opening(front0, front1, 1, kitchenCut), false, sage);
    house.shutters("Shutters_up_a", house.opening(front0, front1, 2, upFrontA), false, sage);
    house.shutters("Shutters_up_b", house.opening(front0, front1, 2, upFrontB), false, sage);

    const Vec2 back0{-6, 10}, back1{6, 10};
    const Opening backA{2.0f, 3.2f, 0.9f, 2.1f}, backB{8.5f, 9.7f, 0.9f, 2.1f};
    for (int storey : {1, 2}) {
        const std::string n = storey == 1 ? "Wall_back" : "Wall_back_up";
        house.wall(n, back0, back1, storey, pal::cream, {backA, backB});
        house.window(n + "_window_a", house.opening(back0, back1, storey, backA));
        house.window(n + "_window_b", house.opening(back0, back1, storey, backB));
    }
    const Vec2 left0{-6, 0}, left1{-6, 10};
    const Opening studyCut{7.0f, 8.2f, 0.9f, 2.1f};
    house.wall("Wall_left", left0, left1, 1, pal::cream, {studyCut});
    house.window("Window_study", house.opening(left0, left1, 1, studyCut));
    house.wall("Wall_left_up", left0, left1, 2, pal::cream, {{7.0f, 8.2f, 0.9f, 2.1f}});
    house.window("Window_gym", house.opening(left0, left1, 2, {7.0f, 8.2f, 0.9f, 2.1f}));
    const Vec2 right0{6, 0}, right1{6, 10};
    const Opening kitchenSide{2.0f, 3.2f, 0.9f, 2.1f}, storeSide{7.5f, 8.7f, 0.9f, 2.1f};
    house.wall("Wall_right", right0, right1, 1, pal::cream, {kitchenSide, storeSide});
    house.window("Window_kitchen_side", house.opening(right0, right1, 1, kitchenSide));
    house.window("Window_store", house.opening(right0, right1, 1, storeSide));
    house.wall("Wall_right_up", right0, right1, 2, pal::cream, {{3.0f, 4.2f, 0.9f, 2.1f}});
    house.window("Window_bedroom_side", house.opening(right0, right1, 2, {3.0f, 4.2f, 0.9f, 2.1f}));

    // Inside, ground floor: the living room (left front), the kitchen (right front), the study
    // (left back, behind the lockable door) and the store room (right back, behind "door_1").
    const Vec2 a0{1, 0}, a1{1, 6};
    const Opening door3Cut{4.6f, 5.6f, 0, 2.1f};
    house.wall("Wall_living_kitchen", a0, a1, 1, pal::peach, {door3Cut});
    const Vec2 b0{-6, 6}, b1{6, 6};
    const Opening studyDoorCut{2.5f, 3.5f, 0, 2.1f}, storeDoorCut{9.0f, 10.0f, 0, 2.1f};
    house.wall("Wall_middle", b0, b1, 1, pal::butter, {studyDoorCut, storeDoorCut});
    const Vec2 c0{0, 6}, c1{0, 10};
    const Opening door4Cut{1.2f, 2.2f, 0, 2.1f};
    house.wall("Wall_study_store", c0, c1, 1, pal::mint, {door4Cut});
    // Upstairs: the gym at the back (the stairs come up into it), the bedroom at the front.
    const Opening door2Cut{8.0f, 9.0f, 0, 2.1f};
    house.wall("Wall_middle_up", b0, b1, 2, pal::lilac, {{0.0f, 1.3f, 0, 2.2f}, door2Cut});
    house.stairs("Stairs", {-5.35f, 1.2f}, {0, 1}, 1.0f, 4.4f, 1);
    house.railing("Stair_rail_side", {-4.75f, 1.1f}, {-4.75f, 5.6f}, 2);
    house.railing("Stair_rail_end", {-5.9f, 1.1f}, {-4.75f, 1.1f}, 2);
    house.roof(whole, 2, 3.4f, 0.45f, pal::terracotta, pal::cream);
    block(s, "Chimney", &house.root(), house.at(3.8f, 7.2f, 2, 5.2f), {0.7f, 2.4f, 0.7f}, pal::brick, false);
    house.floorMarker(1, whole, 0.5f);
    house.floorMarker(2, whole, 0.2f);

    // ---- the doors ----------------------------------------------------------------------------
    GameObject& doors = group(s, "Doors", &house.root());
    const WallOpening mainAt = house.opening(front0, front1, 1, mainCut);
    doors::main(s, "Main_door", &doors, mainAt, true, pal::uiBlue);
    const WallOpening peekAt = house.opening(front0, front1, 1, peekCut);
    const doors::PeekPoint peek = doors::peekPoint(s, "Peek_window", &doors, peekAt, true);
    gc.Objectto_peekthrough = peek.curtains;
    gc.particle_effectsoverPeekpoint = peek.marker;

    // Four inner doors, each with its closing volume past it on the side it swings to, so the
    // door shuts behind a player who walks through it.
    const WallOpening door3At = house.opening(a0, a1, 1, door3Cut);
    doors::inner(s, "door_3", &doors, door3At, false, pal::oak);
    house.doorFrame("door_3_frame", door3At);
    const WallOpening door1At = house.opening(b0, b1, 1, storeDoorCut);
    doors::inner(s, "door_1", &doors, door1At, true, pal::oak);
    house.doorFrame("door_1_frame", door1At);
    const WallOpening door4At = house.opening(c0, c1, 1, door4Cut);
    doors::inner(s, "door_4", &doors, door4At, true, pal::oak);
    house.doorFrame("door_4_frame", door4At);
    const WallOpening door2At = house.opening(b0, b1, 2, door2Cut);
    doors::inner(s, "door_2", &doors, door2At, false, pal::oak);
    house.doorFrame("door_2_frame", door2At);
    const WallOpening studyAt = house.opening(b0, b1, 1, studyDoorCut);
    doors::lockable(s, "Study_door", &doors, studyAt, true, false, pal::walnut);
    house.doorFrame("Study_door_frame", studyAt);
    gc.close_colliders = &doors::closeColliders(s, &doors,
                                                {doors::besideDoorway(door3At, -1.4f), doors::besideDoorway(door1At, 1.4f),
                                                 doors::besideDoorway(door2At, -1.4f), doors::besideDoorway(door4At, 1.4f)});

    // ---- the living room ----------------------------------------------------------------------
    GameObject& living = group(s, "Living_room", &house.root());
    fur::rug(s, "Living_rug", &living, {-0.5f, kFloor1, 2.2f}, 90.0f, {2.4f, 1.8f}, pal::rug);
    fur::sofa(s, "Sofa", &living, {-1.0f, kFloor1, 2.2f}, 90.0f);
    fur::television(s, "Television", &living, {0.62f, kFloor1, 2.2f}, -90.0f);
    fur::floorLamp(s, "Living_lamp", &living, {0.55f, kFloor1, 0.55f});
    fur::plant(s, "Living_plant", &living, {-3.25f, kFloor1, 0.45f});
    fur::plant(s, "Living_plant_b", &living, {0.45f, kFloor1, 4.1f}, 1.3f);
    fur::ceilingLamp(s, "Living_light", &living, {-2.0f, 2.83f, 3.0f});
    fur::picture(s, "Living_picture", &living, {-5.88f, kFloor1 + 2.2f, 3.4f}, 90.0f, {0.9f, 0.6f}, pal::sky);
    fur::wallShelf(s, "Vase_shelf", &living, {-0.4f, kFloor1, 5.75f}, 180.0f, 1.1f, 1.45f);
    val::collectable(s, &living, 0, {-0.4f, kFloor1 + 1.45f, 5.75f}, kFloor1);                 // Vase, 25
    val::collectable(s, &living, 1, {-0.2f, kFloor1 + 1.6f, 0.14f}, kFloor1, 0.0f);            // Painting, 40
    fur::plinth(s, "Statue_plinth", &living, {-4.2f, kFloor1, 5.55f}, 1.3f);
    val::collectable(s, &living, 8, {-4.2f, kFloor1 + 1.3f, 5.55f}, kFloor1, 180.0f);          // Statue, 35

    // ---- the kitchen: the pie ---------------------------------------------------------------------
    GameObject& kitchen = group(s, "Kitchen", &house.root());
    fur::fridge(s, "Fridge", &kitchen, {5.55f, kFloor1, 0.55f}, -90.0f);
    fur::kitchenCounter(s, "Counter", &kitchen, {5.6f, kFloor1, 4.4f}, -90.0f, 2.2f);
    fur::table(s, "Kitchen_table", &kitchen, {3.2f, kFloor1, 2.8f}, 0.0f, {1.4f, 0.8f});
    fur::chair(s, "Chair_a", &kitchen, {3.2f, kFloor1, 2.05f}, 0.0f);
    fur::chair(s, "Chair_b", &kitchen, {3.2f, kFloor1, 3.55f}, 180.0f);
    fur::ceilingLamp(s, "Kitchen_light", &kitchen, {3.2f, 2.83f, 2.8f});
    GameObject& pie = val::food(s, "Pie", &kitchen, {3.0f, kFloor1 + 0.76f, 2.8f});
    engine::ParticleEffect& pieMarker = sparkle(s, "Pie_marker", &kitchen, {3.0f, kFloor1 + 1.15f, 2.8f}, pal::butter);
    level.offer(Offer::Eat, "Eat_offer", {3.2f, 1.0f, 2.8f}, {3.2f, 2.0f, 2.8f}, pie, &pieMarker.gameObject());
    val::collectable(s, &kitchen, 2, {1.14f, kFloor1 + 1.6f, 2.2f}, kFloor1, 90.0f);          // Clock, 30

    // ---- the study: the key and the case --------------------------------------------------------
    GameObject& study = group(s, "Study", &house.root());
    fur::desk(s, "Desk", &study, {-2.0f, kFloor1, 9.45f}, 180.0f);
    fur::chair(s, "Desk_chair", &study, {-2.0f, kFloor1, 8.75f}, 180.0f);
    fur::bookcase(s, "Bookcase", &study, {-0.3f, kFloor1, 9.15f}, -90.0f, 1.4f, 1.9f);
    fur::sideboard(s, "Case_stand", &study, {-5.6f, kFloor1, 8.6f}, 90.0f, {1.6f, 0.8f, 0.5f});
    fur::ceilingLamp(s, "Study_light", &study, {-3.0f, 2.83f, 8.0f});
    GameObject& key = val::key(s, "Key", &study, {-1.7f, kFloor1 + 0.765f, 9.3f}, 20.0f);
    engine::ParticleEffect& keyMarker = sparkle(s, "Key_marker", &study, {-1.7f, kFloor1 + 1.1f, 9.3f}, pal::gold);
    gc.ParticleeffectOverOverKey = &keyMarker.gameObject();
    level.offer(Offer::Key, "Key_offer", {-2.0f, 1.0f, 8.7f}, {2.6f, 2.0f, 2.4f}, key);
    const val::CaseParts chest = val::caseBox(s, "Case", &study, {-5.6f, kFloor1 + 0.8f, 8.6f}, 90.0f);
    gc.Box_OpeningAudiosource = chest.opening;
    engine::ParticleEffect& caseMarker = sparkle(s, "Case_marker", &study, {-5.6f, kFloor1 + 1.35f, 8.6f}, pal::gold);
    level.offer(Offer::Case, "Case_offer", {-4.9f, 1.0f, 8.6f}, {2.0f, 2.0f, 2.4f}, *chest.box, &caseMarker.gameObject());
    fur::plinth(s, "Trophy_plinth", &study, {-0.55f, kFloor1, 6.55f}, 1.3f);
    val::collectable(s, &study, 3, {-0.55f, kFloor1 + 1.3f, 6.55f}, kFloor1);               // Trophy, 35

    // ---- the store room: the banana and the explosive -----------------------------------------
    GameObject& store = group(s, "Store_room", &house.root());
    fur::crate(s, "Crate_a", &store, {1.2f, kFloor1, 9.3f}, 10.0f);
    fur::crate(s, "Crate_b", &store, {5.3f, kFloor1, 9.3f}, -8.0f);
    fur::crate(s, "Crate_c", &store, {5.3f, kFloor1 + 0.7f, 9.3f}, 20.0f, 0.5f);
    fur::table(s, "Store_table", &store, {3.4f, kFloor1, 9.2f}, 0.0f, {1.0f, 0.6f});
    fur::ceilingLamp(s, "Store_light", &store, {3.0f, 2.83f, 8.2f});
    const val::ExplosiveParts bomb = val::explosive(s, "Explosive", &store, {1.2f, kFloor1 + 0.72f, 9.3f});
    gc.Dynamite = bomb.model;
    gc.Dynamite_Explosion = bomb.explosion;
    gc.ExplosionAudioSource = bomb.sound;
    engine::ParticleEffect& bombMarker = sparkle(s, "Explosive_marker", &store, {1.2f, kFloor1 + 1.25f, 9.3f}, pal::uiRed);
    level.offer(Offer::Explosive, "Explosive_offer", {1.4f, 1.0f, 8.7f}, {2.2f, 2.0f, 2.2f}, *bomb.root, &bombMarker.gameObject());
    GameObject& fruit = val::banana(s, "Banana", &store, {3.4f, kFloor1 + 0.77f, 9.2f});
    gc.Banana_ObjectLevel13 = &fruit;
    level.offer(Offer::Banana, "Banana_offer", {3.4f, 1.0f, 8.6f}, {1.5f, 2.0f, 2.0f}, fruit);
    gc.Oil_Object = &val::oilSlick(s, "Oil", &store, {3.0f, kFloor1, 8.0f});
    fur::wallShelf(s, "Radio_shelf", &store, {5.78f, kFloor1, 6.9f}, -90.0f, 0.9f, 1.45f);
    val::collectable(s, &store, 7, {5.75f, kFloor1 + 1.45f, 6.9f}, kFloor1, -90.0f);        // Radio, 20

    // ---- upstairs: the gym with the rope and the figure, the bedroom --------------------------
    GameObject& gym = group(s, "Gym", &house.root());
    fur::rug(s, "Gym_mat", &gym, {-2.0f, kFloor2, 8.2f}, 0, {2.6f, 2.2f}, pal::uiBlue);
    const val::TieParts figure = val::trainingFigure(s, "Training_figure", &gym, {-2.0f, kFloor2, 8.4f}, 180.0f);
    gc.Rope_Tobetied = figure.rope;
    gc.Hitted_HeadSoundSource = figure.thud;
    GameObject& rope = val::rope(s, "Rope", &gym, {2.5f, kFloor2 + 1.5f, 9.82f});
    engine::ParticleEffect& ropeMarker = sparkle(s, "Rope_marker", &gym, {2.5f, kFloor2 + 1.9f, 9.6f}, pal::gold);
    level.offer(Offer::Rope, "Rope_offer", {2.5f, kFloor2 + 1.0f, 9.0f}, {2.0f, 2.0f, 1.8f}, rope, &ropeMarker.gameObject());
    level.offer(Offer::Tie, "Tie_offer", {-2.0f, kFloor2 + 1.0f, 8.0f}, {2.6f, 2.0f, 2.6f}, *figure.rope, nullptr, &rope);
    fur::desk(s, "Gym_desk", &gym, {4.5f, kFloor2, 9.45f}, 180.0f);
    val::collectable(s, &gym, 4, {4.3f, kFloor2 + 0.765f, 9.35f}, kFloor2, 180.0f);           // Laptop, 60
    val::collectable(s, &gym, 18, {5.5f, kFloor2, 6.6f}, kFloor2, -90.0f);                   // Guitar, 40
    fur::ceilingLamp(s, "Gym_light", &gym, {0.0f, 5.83f, 8.0f});

    GameObject& bedroom = group(s, "Bedroom", &house.root());
    fur::bed(s, "Bed", &bedroom, {4.85f, kFloor2, 2.5f}, -90.0f);
    fur::rug(s, "Bedroom_rug", &bedroom, {2.4f, kFloor2, 2.5f}, 90.0f, {2.2f, 1.6f}, pal::rugGreen);
    fur::wardrobe(s, "Wardrobe", &bedroom, {0.3f, kFloor2, 0.45f}, 0.0f);
    fur::sideboard(s, "Dresser", &bedroom, {-2.2f, kFloor2, 5.6f}, 180.0f, {1.4f, 0.8f, 0.5f});
    val::collectable(s, &bedroom, 5, {-2.2f, kFloor2 + 0.8f, 5.6f}, kFloor2, 180.0f);         // Jewel box, 50
    val::collectable(s, &bedroom, 38, {0.6f, kFloor2 + 1.6f, 5.86f}, kFloor2, 180.0f);        // Portrait, 55
    fur::plant(s, "Bedroom_plant", &bedroom, {-4.3f, kFloor2, 0.5f});
    fur::ceilingLamp(s, "Bedroom_light", &bedroom, {1.5f, 5.83f, 3.0f});
}

}  // namespace scenes
