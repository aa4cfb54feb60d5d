/*
 * Builds a neighbour who walks a route or talks on the phone: a body that carries the collider,
 * the sounds and the scripts, and under it a figure made of boxes, posed by clips that address its
 * joints by name. build() makes the objects first, then the audio sources, the route marks and the
 * game scripts, and wires those to one another and to the level's player, HUD and flows. The
 * level's player controller must exist beforehand, since it is dereferenced. tieUp() comes last,
 * and only when a rope is given.
 */
#include "scenes/kit/NeighbourRig.h"

#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/MeshRenderer.h"
#include "game/levels/Level_cleared.h"
#include "game/levels/Level_failed.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"
#include "scenes/kit/DoorAnimations.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/TiedHold.h"
#include "scenes/kit/Valuables.h"
#include "scenes/kit/WaypointLoop.h"

namespace scenes::kit {

using engine::AnimClip;
using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::MotionChannel;
using engine::Vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The slipped figure in build() takes this colour too, so both read as the same man.
const Color kShirt = Color::rgb(0x3f6db3);
const Color kTrousers = Color::rgb(0x3b3f4a);
const Color kSkin = Color::rgb(0xe9b48f);
const Color kHair = Color::rgb(0x5a4030);
const Color kShoes = Color::rgb(0x2a2320);

// A joint: an empty object at `local` that the clips turn.
GameObject& joint(engine::Scene& s, GameObject& parent, const std::string& name, Vec3 local) {
    GameObject& g = s.createObject(name, &parent);
    g.transform().setLocalPosition(local);
    return g;
}

// A rotation channel that swings by `amplitude` about the pose in `offset`. The target is a
// joint's path below the figure, such as "Arm_R/Forearm", so renaming a joint in buildFigure means
// renaming it in the clips as well.
MotionChannel swing(std::string target, Vec3 amplitude, float frequency, float phase = 0, Vec3 offset = {}) {
    return MotionChannel{.target = std::move(target), .rotation = true, .offset = offset, .amplitude = amplitude,
                         .frequency = frequency, .phase = phase};
}
// A fixed pose: with no amplitude nothing swings, so the frequency of 1 has no effect.
MotionChannel hold(std::string target, Vec3 offset) { return swing(std::move(target), {}, 1, 0, offset); }
// The counterpart that moves a part instead of turning it.
MotionChannel shift(std::string target, Vec3 offset, Vec3 amplitude = {}, float frequency = 1) {
    return MotionChannel{.target = std::move(target), .rotation = false, .offset = offset, .amplitude = amplitude,
                         .frequency = frequency};
}

// The figure, facing +Z, its feet on the body's floor (the body rides kRide above it).
void buildFigure(engine::Scene& s, GameObject& figure) {
    // The figure's origin is level with the body's, kRide above the floor. Adding y0 lets the
    // joint heights below be read as heights above the floor.
    const float y0 = -NeighbourRig::kRide;
    for (int side : {-1, 1}) {
        const std::string n = side < 0 ? "Leg_L" : "Leg_R";
        // The hip is 0.95 up and the leg hangs below it, so turning the joint swings the whole
        // leg. The shoe's centre lies at 0.95 - 0.9 = 0.05 and it is 0.1 high, so its sole just
        // meets the floor.
        GameObject& hip = joint(s, figure, n, {side * 0.13f, y0 + 0.95f, 0});
        limb(s, hip, n + "_thigh", MeshShape::Box, {0, -0.45f, 0}, {0.2f, 0.9f, 0.22f}, kTrousers);
        limb(s, hip, n + "_shoe", MeshShape::Box, {0, -0.9f, 0.06f}, {0.22f, 0.1f, 0.34f}, kShoes);
    }
    GameObject& torso = joint(s, figure, "Torso", {0, y0 + 0.95f, 0});
    limb(s, torso, "Torso_shirt", MeshShape::Box, {0, 0.36f, 0}, {0.56f, 0.72f, 0.3f}, kShirt);
    limb(s, torso, "Torso_belly", MeshShape::Box, {0, 0.22f, 0.08f}, {0.46f, 0.36f, 0.2f}, kShirt);
    // A hundredth wider and deeper than the shirt, so the belt shows outside it instead of sharing
    // its surface.
    limb(s, torso, "Torso_belt", MeshShape::Box, {0, 0.03f, 0}, {0.57f, 0.07f, 0.31f}, palette::darkWood);
    GameObject& head = joint(s, figure, "Head", {0, y0 + 1.68f, 0});
    limb(s, head, "Head_face", MeshShape::Box, {0, 0.17f, 0}, {0.32f, 0.34f, 0.32f}, kSkin);
    limb(s, head, "Head_hair", MeshShape::Box, {0, 0.33f, -0.03f}, {0.34f, 0.07f, 0.3f}, kHair);
    limb(s, head, "Head_nose", MeshShape::Box, {0, 0.15f, 0.18f}, {0.07f, 0.08f, 0.06f}, kSkin);
    limb(s, head, "Head_moustache", MeshShape::Box, {0, 0.08f, 0.165f}, {0.18f, 0.04f, 0.02f}, kHair);
    for (int side : {-1, 1}) {
        // The face is 0.32 deep, so its front is at 0.16. Centred at 0.161 and 0.01 thick, the
        // eyes stand out to 0.166 rather than vanishing inside the head.
        limb(s, head, side < 0 ? "Head_eye_l" : "Head_eye_r", MeshShape::Box, {side * 0.08f, 0.21f, 0.161f},
              {0.05f, 0.05f, 0.01f}, palette::black);
        limb(s, head, side < 0 ? "Head_brow_l" : "Head_brow_r", MeshShape::Box, {side * 0.08f, 0.26f, 0.162f},
              {0.09f, 0.025f, 0.01f}, kHair);
    }
    for (int side : {-1, 1}) {
        const std::string n = side < 0 ? "Arm_L" : "Arm_R";
        GameObject& shoulder = joint(s, figure, n, {side * 0.36f, y0 + 1.6f, 0});
        limb(s, shoulder, n + "_upper", MeshShape::Box, {0, -0.16f, 0}, {0.15f, 0.34f, 0.17f}, kShirt);
        // A child of the shoulder, so it follows the upper arm and adds its own bend. Both elbows
        // have the same name; the clips tell them apart by the path through Arm_L or Arm_R.
        GameObject& elbow = joint(s, shoulder, "Forearm", {0, -0.32f, 0});
        limb(s, elbow, n + "_forearm", MeshShape::Box, {0, -0.14f, 0}, {0.13f, 0.3f, 0.15f}, kSkin);
        limb(s, elbow, n + "_hand", MeshShape::Box, {0, -0.33f, 0}, {0.12f, 0.1f, 0.12f}, kSkin);
        // Only the right arm carries a phone, the one the "phone" clip lifts.
        if (side > 0) {
            // Tucked inside the forearm until a call brings it out to his ear.
            limb(s, elbow, "Phone", MeshShape::Box, {0, -0.14f, 0}, {0.05f, 0.12f, 0.07f}, palette::black);
        }
    }
}

}  // namespace

// Puts the rope and the thud on him, lays an offer zone behind his back that follows him, and adds
// the TiedHold that links the rope to his scripts. It reads the body, figure and scripts from `r`,
// so build() must have filled those in.
void NeighbourRig::tieUp(engine::Scene& s, NeighbourRig& r, LevelRig& level, GameObject& rope, const Params& p) {
    GameObject& figure = r.figure->gameObject();
    // Round his middle, from the belt up: the figure's feet are kRide below the body.
    const valuables::TieParts tie = valuables::tieOn(s, figure, 0.95f - kRide, {0.68f, 0.44f});
    game::Game_controller& gc = *level.player.controller;
    // The player's controller has one slot for each of these, so tying up another neighbour on the
    // same level replaces them.
    gc.Rope_Tobetied = tie.rope;
    gc.Hitted_HeadSoundSource = tie.thud;

    // He faces +Z, so a negative z is at his back. The height puts the zone's centre 1.0 above the
    // floor, and with a box 2.0 high it reaches from the floor to 2.0.
    const Vec3 behind(0, 1.0f - kRide, -p.tieBehind);
    // `rope` goes in as `after`, so the tie is not offered until that rope is gone. The null means
    // there is no marker to switch off.
    OfferZone& zone = level.offer(OfferZone::Offer::Tie, p.name + "_tie_offer", r.body->transform().position() + behind,
                                  {1.4f, 2.0f, 1.2f}, *tie.rope, nullptr, &rope);
    auto& follow = zone.gameObject().addComponent<Follower>();
    // The same offset as the zone was built with, so zone and follower agree on where his back is.
    follow.target = r.body;
    follow.offset = behind;
    follow.follow();
    r.tieOffer = &zone.gameObject();

    auto& hold = r.body->addComponent<TiedHold>();
    hold.rope = tie.rope;
    hold.controller = r.controller;
    hold.animation = r.animation;
    hold.search = r.search;
}

// The names here are repeated as strings where build() fills in the animation controller, and must
// be changed in both places.
std::vector<AnimClip> NeighbourRig::clips() {
    // Half a cycle. Arm_L shares this phase with Leg_R while Arm_R and Leg_L stay at 0, so each
    // arm swings with the opposite leg. The torso bobs at twice the stride's frequency, once for
    // each step.
    const float half = kPi;
    std::vector<AnimClip> c;
    c.push_back({.name = "walk", .length = 1.0f, .channels = {
        swing("Leg_L", {28, 0, 0}, 1.0f), swing("Leg_R", {28, 0, 0}, 1.0f, half),
        swing("Arm_L", {22, 0, 0}, 1.0f, half, {0, 0, -4}), swing("Arm_R", {22, 0, 0}, 1.0f, 0, {0, 0, 4}),
        hold("Arm_L/Forearm", {-15, 0, 0}), hold("Arm_R/Forearm", {-15, 0, 0}),
        swing("Head", {0, 6, 0}, 0.5f), shift("Torso", {0, 0, 0}, {0, 0.02f, 0}, 2.0f)}});
    // A frequency of 1 / 0.6, about 1.67, fits one full stride into the clip's length of 0.6.
    c.push_back({.name = "run", .length = 0.6f, .channels = {
        swing("Leg_L", {48, 0, 0}, 1 / 0.6f), swing("Leg_R", {48, 0, 0}, 1 / 0.6f, half),
        swing("Arm_L", {45, 0, 0}, 1 / 0.6f, half), swing("Arm_R", {45, 0, 0}, 1 / 0.6f),
        hold("Arm_L/Forearm", {-80, 0, 0}), hold("Arm_R/Forearm", {-80, 0, 0}), hold("Torso", {12, 0, 0}),
        hold("Head", {-8, 0, 0})}});
    c.push_back({.name = "idle", .length = 4.0f, .channels = {
        swing("Torso", {1.5f, 0, 0}, 0.5f), swing("Head", {0, 28, 0}, 0.25f),
        hold("Arm_L", {0, 0, -6}), hold("Arm_R", {0, 0, 6})}});
    // The one clip that moves the phone: the elbow folds by 140 degrees and the phone slides out
    // along the forearm.
    c.push_back({.name = "phone", .length = 3.0f, .channels = {
        hold("Arm_R", {-25, 0, 22}), hold("Arm_R/Forearm", {-140, 0, 0}),
        shift("Arm_R/Forearm/Phone", {0, -0.23f, 0.06f}), swing("Head", {0, 0, 8}, 0.33f, 0, {0, 0, 10}),
        hold("Arm_L", {0, 0, -35}), hold("Arm_L/Forearm", {-95, 0, 0}), swing("Torso", {0, 10, 0}, 0.2f),
        swing("Leg_L", {4, 0, 0}, 0.33f)}});
    // A single gesture, so looping is switched off, as it is for the kick.
    c.push_back({.name = "point", .length = 2.0f, .loop = false, .channels = {
        hold("Arm_R", {-95, 0, 0}), swing("Arm_L", {0, 0, 20}, 2.0f, 0, {-40, 0, -25}),
        swing("Head", {-6, 0, 0}, 2.0f), hold("Torso", {-4, 0, 0})}});
    // The leg swings 40 about -55, so between -95 and -15: it stays in front of him throughout.
    c.push_back({.name = "kick", .length = 2.0f, .loop = false, .channels = {
        swing("Leg_R", {40, 0, 0}, 1.0f, 0, {-55, 0, 0}), hold("Arm_L", {-30, 0, -30}), hold("Arm_R", {-30, 0, 30}),
        hold("Torso", {-8, 0, 0})}});
    c.push_back({.name = "punch", .length = 1.0f, .channels = {
        swing("Arm_R", {35, 0, 0}, 1.0f, 0, {-70, 0, 0}), swing("Arm_L", {35, 0, 0}, 1.0f, half, {-70, 0, 0}),
        hold("Arm_L/Forearm", {-20, 0, 0}), hold("Arm_R/Forearm", {-20, 0, 0}), swing("Torso", {0, 12, 0}, 1.0f)}});
    return c;
}

// All three scripts are added before their fields are set, because they refer to one another. The
// audio sources must come before the scripts too, since the fields pick them by position in
// r.sources.
NeighbourRig NeighbourRig::build(engine::Scene& s, GameObject* parent, LevelRig& level, GameObject& closers,
                                 const Params& p) {
    NeighbourRig r;
    std::vector<Vec3> points;
    // Route points are given at floor height; the body travels kRide above them.
    for (const Vec3& at : p.route) points.push_back(at + Vec3(0, kRide, 0));
    // Without a route he stands at the origin, raised by the same amount.
    const Vec3 start = points.empty() ? Vec3(0, kRide, 0) : points.front();

    GameObject& body = group(s, p.name, parent, start);
    body.setTag("Neighbour");
    r.body = &body;
    auto& capsule = body.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.35f;
    capsule.height = 1.8f;
    // Half the height of 1.8 is 0.9, so this centre puts the capsule's lower end on the floor and
    // not at the body's origin.
    capsule.center = {0, 0.9f - kRide, 0};
    auto& rb = body.addComponent<engine::Rigidbody>();
    // Kinematic: forces and gravity do not move him, so his position is left to the scripts.
    rb.isKinematic = true;
    rb.useGravity = false;

    GameObject& figure = group(s, p.name + "_figure", &body, start);
    buildFigure(s, figure);
    r.figure = &figure.addComponent<engine::ClipPlayer>();
    r.figure->clips = clips();
    // Has to agree with iswalking and istalking_onPhone below, which come from the same flag.
    r.figure->defaultClip = p.onPhone ? "phone" : "walk";
    // Only the figure is switched off. The body stays active, and with it the collider, the sounds
    // and the scripts.
    if (!p.shown) figure.setActive(false);
    if (p.slippedFigure) {
        // Qualified because the local variable `figure` hides the function of that name. It is
        // given the floor point, hence the kRide taken off again, and stays switched off here.
        GameObject& slipped = scenes::kit::figure(s, p.name + "_slipped", &body, start - Vec3(0, kRide, 0), 0, 1.8f,
                                                  true, kShirt);
        slipped.setActive(false);
    }

    // Voice first (the peek unmutes the first source), then feet, doors, phone and punch.
    struct SourceSpec {
        // Null for the door source, which starts with no clip.
        const char* clip;
        bool loop;
        bool playOnEnable;
        const char* caption;
    };
    // His feet sound from the start when he starts walking; one on the phone stands silent until
    // the running state starts them as he sets off.
    for (const SourceSpec spec : {SourceSpec{"shout", false, false, "Neighbour shouts"},
                                  SourceSpec{"footsteps_walk", true, !p.onPhone, "Footsteps"},
                                  SourceSpec{nullptr, false, false, "Door opening"},
                                  SourceSpec{"talk", false, false, "Neighbour talks"},
                                  SourceSpec{"punch", false, false, "Punch"}}) {
        auto& a = body.addComponent<engine::AudioSource>();
        a.caption = spec.caption;
        if (spec.clip) a.clip = engine::AudioLibrary::get(spec.clip);
        a.loop = spec.loop;
        a.playOnAwake = spec.playOnEnable;
        a.spatial = true;
        // The order is fixed: 0 shout, 1 footsteps, 2 door, 3 talk, 4 punch. The animation fields
        // below use these positions, and the controller receives the whole list in the same order.
        r.sources.push_back(&a);
    }

    WaypointLoop loop(points);
    const std::vector<GameObject*> marks = loop.place(s, p.name + "_route", parent);
    // The marks share a parent, so the first one is enough to find the route's group; an empty
    // route leaves this null.
    r.waypoints = marks.empty() ? nullptr : marks.front()->parent();

    game::Game_controller& gc = *level.player.controller;
    auto& nc = body.addComponent<game::Neighbour_controller>();
    auto& anim = body.addComponent<game::Neighbour_animationController>();
    auto& search = body.addComponent<game::Searching_forPlayer>();
    r.controller = &nc;
    r.animation = &anim;
    r.search = &search;
    // A single slot on the player: with several neighbours on a level it refers to the one built
    // last.
    gc.Neighbour_Controls = &nc;

    nc.Player_obj = &gc;
    // The cleared flow, whose look trigger he arms on day 1 when he opens the main door.
    if (level.cleared) nc.Clear_script = level.cleared;
    nc.anim_onNeighbour = &anim;
    nc.Player_search = &search;
    nc.time_forPhonetalk = p.phoneTalk;
    for (GameObject* m : marks) nc.Neighbour_Path.emplace_back(m);
    nc.Speed = p.speed;
    nc.Follow_path = p.followPath;
    nc.Using_phone = p.onPhone;
    nc.Opendoors = p.opensDoors;
    for (engine::AudioSource* a : r.sources) nc.Sound_sources.emplace_back(a);
    nc.main_door_open = engine::AudioLibrary::get("main_door");
    nc.open_controller_0 = DoorAnimations::innerOpen();
    nc.open_controllerdoor_3 = DoorAnimations::innerOpenDoor3();
    nc.close_controller_0 = DoorAnimations::innerClose(0);
    nc.close_controller_1 = DoorAnimations::innerClose(1);
    nc.close_controller_2 = DoorAnimations::innerClose(2);
    nc.close_controller_3 = DoorAnimations::innerClose(3);
    nc.Close_colliders = &closers;
    nc.Neighbour_On_Floor = p.floor;

    anim.Player_controls = &gc;
    anim.Neighbour_controls = &nc;
    anim.level_getfailed = level.failed;
    // Exactly one of these two is true, in step with the default clip and with whether the
    // footsteps play from the start.
    anim.iswalking = !p.onPhone;
    anim.istalking_onPhone = p.onPhone;
    // These must match the names in clips() letter for letter.
    anim.walking_anim = "walk";
    anim.running_anim = "run";
    anim.idle_anim = "idle";
    anim.talking_onphone_anim = "phone";
    anim.Pointing_anim = "point";
    anim.Kicking_anim = "kick";
    anim.Punching_anim = "punch";
    // Position 2, the door, is passed over here; the controller alone gets it, through
    // Sound_sources.
    anim.Hello_thereSoundsource = r.sources[0];
    anim.running_soundsource = r.sources[1];
    anim.talking_onPhoneSoundsource = r.sources[3];
    anim.punching_sounsource = r.sources[4];
    anim.Walking_sound = engine::AudioLibrary::get("footsteps_walk");
    // Running uses the same footstep clip as walking.
    anim.running_sound = engine::AudioLibrary::get("footsteps_walk");
    anim.talking_onphone_sound = engine::AudioLibrary::get("talk");
    anim.punching_sound = engine::AudioLibrary::get("punch");
    anim.Hello_there_sound = engine::AudioLibrary::get("shout");
    anim.Let_himPunched_forT = p.punchedFor;

    search.Anim_Neighbour = &anim;
    search.Neighbour_controls = &nc;
    search.GUI_Controller = level.hud.controller;
    search.Duration_inbetweenSearches = p.searchInterval;
    search.Playerfound_distance = p.foundDistance;
    search.Rotate_towardsdistance = p.turnDistance;
    search.Searching_maxtime = p.searchTime;
    // The search is given the player's eyes, whereas Player_obj on the neighbour's controller is
    // the player's controller.
    search.Player_obj = level.player.eyes;
    search.Distance_SearchPlayer = p.closenessSearches;
    search.Minimum_DistancetoPlayer = p.closeness;
    search.Game_Controls = &gc;
    search.Pause_Button = level.hud.pause;
    // Last, because tieUp() takes the finished body and scripts from `r`. With no rope given there
    // is no tie offer and no TiedHold.
    if (p.tieAfter) tieUp(s, r, level, *p.tieAfter, p);
    return r;
}

}  // namespace scenes::kit
