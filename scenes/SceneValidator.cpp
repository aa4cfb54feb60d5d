/*
 * Checks built scenes for missing references and broken set-up, and returns the problems as a list
 * instead of stopping at the first. For each live object it tests the layer, name and tag
 * conventions, then walks the reflected fields of the listed component types. An empty field
 * counts as a finding unless the rule table excuses it for that scene. Some watchers get further
 * tests that reflection cannot express. The entry points build on each other: all scenes, one
 * scene by index, and one scene already loaded.
 */
#include "scenes/SceneValidator.h"

#include <algorithm>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/anim/Animator.h"
#include "game/Names.h"
#include "game/levels/Level_cleared.h"
#include "game/levels/PrefabManager.h"
#include "game/player/CollectableScript.h"
#include "game/player/Door.h"
#include "game/player/Game_controller.h"
#include "game/scenery/Path_follower.h"
#include "scenes/kit/OfferZone.h"
#include "engine/audio/AudioSource.h"
#include "game/watchers/Dog.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/cctvDetector.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;

namespace {

// When a field has to be set.
enum class Need {
    Optional,       // the game tests it and goes on without it
    WhilePlaying,   // the game sets it (probes, set-up, spawning)
    InScene1,       // the cleared flow's look check, switched on by the neighbour
    InScene11,      // the level 11 script
    InScene13,      // the oil and its banana
    WithNeighbour,  // the neighbour's controller
    WithExplosive,  // an object tagged "Explosivee"
    WithTie,        // a tie offer (or scene 10)
    WithPeek,       // a peek point (layer 13)
    WithInnerDoors, // inner doors (layer 10) or a case, which both use the closing volumes
    WithLookClear,  // a look trigger of the cleared flow: scene 1, the level 2 script, or armed in the scene
};

// One exception to the default that a reference or list must be filled; it names the condition
// under which the field is needed after all.
struct Rule {
    std::string_view component;
    std::string_view field;
    Need need;
};

// Only exceptions are listed. A field added to a checked component is therefore required in every
// scene until a row here says otherwise. The names are compared as text, so renaming a component
// or a reflected field means changing its row too.
constexpr Rule kRules[] = {
    {"Game_controller", "FoodAte_Text", Need::Optional},
    {"Game_controller", "ExplosionAudioSource", Need::Optional},
    {"Game_controller", "Hitted_HeadSoundSource", Need::Optional},
    {"Game_controller", "ParticleeffectOverOverKey", Need::Optional},
    {"Game_controller", "ParticleeffectOverOverKey2", Need::Optional},
    {"Game_controller", "Box_OpeningAudiosource", Need::Optional},
    {"Game_controller", "rb_player", Need::WhilePlaying},
    {"Game_controller", "doorToOpen", Need::WhilePlaying},
    {"Game_controller", "Object_toPick", Need::WhilePlaying},
    {"Game_controller", "rb_objecttoPick", Need::WhilePlaying},
    {"Game_controller", "Door_toOpenClose", Need::WhilePlaying},
    {"Game_controller", "locked_door", Need::WhilePlaying},
    {"Game_controller", "Object_ToEatOrKeyPicked", Need::WhilePlaying},
    {"Game_controller", "Level11_manages", Need::InScene11},
    {"Game_controller", "Neighbour_Controls", Need::WithNeighbour},
    {"Game_controller", "Oil_Object", Need::InScene13},
    {"Game_controller", "Banana_ObjectLevel13", Need::InScene13},
    {"Game_controller", "Dynamite", Need::WithExplosive},
    {"Game_controller", "Dynamite_Explosion", Need::WithExplosive},
    {"Game_controller", "Rope_Tobetied", Need::WithTie},
    {"Game_controller", "Objectto_peekthrough", Need::WithPeek},
    {"Game_controller", "particle_effectsoverPeekpoint", Need::WithPeek},
    {"Game_controller", "close_colliders", Need::WithInnerDoors},
    {"Mission_objective", "audios", Need::WhilePlaying},
    {"Mission_objective", "Typewritersound_source", Need::WhilePlaying},
    {"AddCashSplashAnim", "pos", Need::WhilePlaying},
    {"Level_cleared", "clear_collider", Need::WithLookClear},
    {"Level_cleared", "Game_controls", Need::WhilePlaying},
    {"OfferZone", "after", Need::Optional},
    {"Neighbour_controller", "Clear_script", Need::InScene1},
    {"Neighbour_controller", "Door_to_OpenClose", Need::WhilePlaying},
    {"Neighbour_controller", "Doors_soundSource", Need::WhilePlaying},
    {"Neighbour_animationController", "animation_source", Need::WhilePlaying},
    {"Cat", "Enimation", Need::WhilePlaying},
    {"OutSideHouse", "Objectsto_ThrowText", Need::Optional},
    {"OfferZone", "marker", Need::Optional},
    {"OfferZone", "icon", Need::Optional},
};

// Null means there is no exception, which the caller reads as "always required". The first
// matching row wins, so a second row for the same field would have no effect.
const Rule* ruleFor(std::string_view component, std::string_view field) {
    for (const Rule& r : kRules)
        if (r.component == component && r.field == field) return &r;
    return nullptr;
}

// Skips empty slots and destroyed objects, so the tests passed in may use the object without
// checking it. Stops at the first match.
bool anyObject(const Scene& s, const std::function<bool(const GameObject&)>& test) {
    for (const auto& g : s.objects())
        if (g && !g->destroyed() && test(*g)) return true;
    return false;
}

bool hasOffer(const Scene& s, kit::OfferZone::Offer offer) {
    return anyObject(s, [&](const GameObject& g) {
        for (auto* z : g.getComponents<kit::OfferZone>())
            if (z->offer == offer) return true;
        return false;
    });
}

// Answers whether the condition is met in this scene, judging by its build index or by what it
// contains. Optional and WhilePlaying both give false, so such fields are never reported as empty;
// the two names only record different reasons.
bool holds(const Scene& s, Need need) {
    switch (need) {
        case Need::Optional:
        case Need::WhilePlaying: return false;
        case Need::InScene1: return s.buildIndex() == game::days::ClearedByLook;
        case Need::InScene11: return s.buildIndex() == game::days::Level11;
        case Need::InScene13: return s.buildIndex() == game::days::Oil;
        case Need::WithNeighbour:
            // Either sign is enough: an object tagged as the neighbour makes the reference
            // necessary even if it carries no controller.
            return s.findComponentByTypeName("Neighbour_controller", true) ||
                   anyObject(s, [](const GameObject& g) { return g.compareTag(game::tags::Neighbour); });
        case Need::WithExplosive: return anyObject(s, [](const GameObject& g) { return g.compareTag(game::tags::Explosive); });
        case Need::WithTie: return game::days::hasTie(s.buildIndex()) || hasOffer(s, kit::OfferZone::Offer::Tie);
        case Need::WithPeek: return anyObject(s, [](const GameObject& g) { return g.layer() == game::layers::Peek; });
        case Need::WithLookClear:
            // The scene index and the level script settle it without looking further; otherwise a
            // single Level_cleared with Now already set is enough.
            if (s.buildIndex() == game::days::ClearedByLook || s.findComponentByTypeName("Level2", true)) return true;
            for (auto* c : s.findComponentsByTypeName("Level_cleared", true))
                if (static_cast<const game::Level_cleared*>(c)->Now) return true;
            return false;
        case Need::WithInnerDoors:
            return anyObject(s, [](const GameObject& g) { return g.layer() == game::layers::InnerDoor; }) || hasOffer(s, kit::OfferZone::Offer::Case);
    }
    // Reached only by a value without a case above, and then errs toward reporting the field.
    return true;
}

// One collider that is not a trigger is enough, whatever else the object carries. An object with
// no collider at all fails as well.
bool hasSolidCollider(const GameObject& g) {
    for (auto* c : g.getComponents<engine::Collider>())
        if (!c->isTrigger) return true;
    return false;
}

// Independent of the solid test: an object with one collider of each kind passes both.
bool hasTrigger(const GameObject& g) {
    for (auto* c : g.getComponents<engine::Collider>())
        if (c->isTrigger) return true;
    return false;
}

// A group that the player or the neighbour switches on as their closing volumes.
bool isCloserGroup(const Scene& s, const GameObject& group) {
    // Compares by identity, not by name, so a group that merely resembles the referenced one does
    // not count. Any one controller in the scene pointing at it will do.
    return anyObject(s, [&](const GameObject& g) {
        if (auto* p = g.getComponent<game::Game_controller>(); p && p->close_colliders.get() == &group) return true;
        auto* n = g.getComponent<game::Neighbour_controller>();
        return n && n->Close_colliders.get() == &group;
    });
}

// What the watchers need beyond their references: the neighbour's door sounds play on his third
// source; the dog's clips are states of its animation; the camera's alarm is its source's clip.
void checkWatcher(const Scene& s, const GameObject& g, const engine::Component& c,
                  std::vector<SceneValidator::Finding>& out) {
    auto report = [&](std::string field, std::string problem) {
        out.push_back({s.name(), g.name(), std::move(field), std::move(problem)});
    };
    if (auto* n = dynamic_cast<const game::Neighbour_controller*>(&c)) {
        // The size is tested rather than emptiness because the doors use index 2: two sources
        // would pass an emptiness test and still lack the one needed.
        if (n->Sound_sources.size() < 3)
            report("Neighbour_controller.Sound_sources", "fewer than three sources (the third plays the doors)");
        // The general list test looks only at the length, so a path of four waypoints with one
        // unset passes there and is caught here.
        for (const auto& w : n->Neighbour_Path)
            if (!w) report("Neighbour_controller.Neighbour_Path", "an empty waypoint");
    } else if (auto* d = dynamic_cast<const game::Dog*>(&c)) {
        const auto* anim = g.getComponent<engine::Animator>();
        // The tests run from the animator to its controller to the state, so each pointer is
        // checked before it is used. A dog without an animator yields three findings, one for each
        // clip.
        for (const std::string* clip : {&d->move, &d->turn_left, &d->turn_right})
            if (!anim || !anim->controller() || !anim->controller()->state(*clip))
                report("Dog", "no animation state \"" + *clip + "\" to play");
        if (!g.getComponent<engine::AudioSource>()) report("Dog", "no audio source to bark on");
        if (!g.getComponent<engine::BoxCollider>()) report("Dog", "no box-shaped detection volume");
        if (!g.getComponent<engine::CapsuleCollider>()) report("Dog", "no capsule for the turn triggers");
    } else if (dynamic_cast<const game::cctvDetector*>(&c)) {
        const auto* alarm = g.getComponent<engine::AudioSource>();
        // A source without a clip is reported like a missing source, since neither could sound the
        // alarm.
        if (!alarm || !alarm->clip) report("cctvDetector", "no audio source with an alarm clip");
        if (!hasTrigger(g)) report("cctvDetector", "no trigger volume to watch");
    }
}

// The conventions the probes and the trigger handling rely on.
void checkConventions(const Scene& s, const GameObject& g, std::vector<SceneValidator::Finding>& out) {
    auto report = [&](std::string what, std::string problem) {
        out.push_back({s.name(), g.name(), std::move(what), std::move(problem)});
    };
    // An object has one layer, so at most one of these cases applies. The name and tag checks
    // after the switch run for every object, whatever its layer.
    switch (g.layer()) {
        case game::layers::Collectable:
            if (!g.getComponent<game::CollectableScript>()) report("layer 18", "a collectable without a CollectableScript");
            if (!g.getComponent<engine::Rigidbody>()) report("layer 18", "a collectable without a rigid body");
            if (!hasSolidCollider(g)) report("layer 18", "a collectable the reach probe cannot hit (no solid collider)");
            break;
        case game::layers::LockableLeaf:
            // The Door belongs on the parent, so a leaf without a parent is reported as well, and
            // a Door on the leaf itself does not satisfy the test.
            if (!g.parent() || !g.parent()->getComponent<game::Door>())
                report("layer 19", "a lockable door leaf whose parent carries no Door");
            if (!hasSolidCollider(g)) report("layer 19", "a door leaf the reach probe cannot hit (no solid collider)");
            break;
        case game::layers::InnerDoor:
            if (!g.getComponent<engine::Animator>()) report("layer 10", "an inner door without an Animator to swing it");
            if (!hasSolidCollider(g)) report("layer 10", "an inner door the probe cannot hit (no solid collider)");
            break;
        case game::layers::MainDoor:
            // Unlike an inner door, which needs its own Animator, a main door part may share one
            // placed higher in the hierarchy.
            if (!g.getComponentInParent<engine::Animator>())
                report("layer 11", "a main door part with no Animator on it or above it");
            if (!hasSolidCollider(g)) report("layer 11", "a main door part the probe cannot hit (no solid collider)");
            break;
        case game::layers::Peek:
            if (!hasSolidCollider(g)) report("layer 13", "a peek point the probe cannot hit (no solid collider)");
            break;
        default: break;
    }
    const std::string& n = g.name();
    // A result of zero or more marks the name as one of the closing volumes; other names skip
    // these checks.
    if (game::objects::closerIndex(n) >= 0) {
        if (!hasTrigger(g)) report("closing volume", "a door-closing volume that is not a trigger");
        // The group is the direct parent. A volume nested one level deeper is reported even if its
        // grandparent is the referenced group.
        if (!g.parent() || !isCloserGroup(s, *g.parent()))
            report("closing volume", "a door-closing volume outside a group of closing volumes (the player's "
                                     "close_colliders or the neighbour's Close_colliders)");
    }
    if (g.compareTag(game::tags::FloorNumber)) {
        // Zero is what the name parser gives for a name it does not accept, so the tag alone does
        // not make a valid marker.
        if (game::objects::floorNumber(n) == 0)
            report("floor marker", "a floor marker not named Floor_1 to Floor_4");
        if (!hasTrigger(g)) report("floor marker", "a floor marker that is not a trigger (it would block the probes)");
    }
    if (g.compareTag(game::tags::Bus) || g.compareTag(game::tags::TukTuk)) {
        if (!hasTrigger(g)) report("vehicle", "a vehicle without the trigger the player's body reports");
        const auto* body = g.getComponent<engine::Rigidbody>();
        // A missing body and one that is not kinematic give the same finding.
        if (!body || !body->isKinematic) report("vehicle", "a vehicle without a kinematic rigid body");
    }
    if (const auto* mover = g.getComponent<game::Path_follower>())
        for (const auto& waypoint : mover->Dino_Path)
            if (!waypoint) report(std::string(mover->typeName()) + ".Dino_Path", "a waypoint that is not set");
}

}  // namespace

// For example, scene "A", object "B", field "Dog" and problem "no audio source to bark on" read:
// A: object "B", Dog: no audio source to bark on.
std::string SceneValidator::Finding::message() const {
    return scene + ": object \"" + object + "\", " + field + ": " + problem;
}

// Names are matched exactly against typeName(). A type left out loses its field checks and its
// watcher checks too, because check skips the component before reaching either; the neighbour, the
// dog and the camera therefore have to stay listed.
const std::vector<std::string>& SceneValidator::checkedComponents() {
    static const std::vector<std::string> types = {
        "Game_controller", "Looping_soundEffects", "GamePlay_UiController", "Level_failed", "TimeManager",
        "CollectionManager", "Mission_objective", "PrefabManager", "AddCashSplashAnim", "Joystick", "OfferZone",
        "Level_cleared", "Neighbour_controller", "Neighbour_animationController", "Searching_forPlayer",
        "OutSideHouse", "Dog", "turnDog", "dogTriggerHandler", "Dog_Lookaround", "Cat", "cctvDetector",
        "Vehicle", "Plane_movement", "Dino_MovethroughBridge",
        // The level scripts: every reference they hold is needed by some step of their day.
        "Level2", "Level3_Manager", "Level4_manager", "Level5_manager", "Level6_manager", "Level7_manager",
        "Level8_Manager", "Level9_Manager", "Level10_manager", "Level11_manager", "Level12_manager",
        "Level13_Manager", "Level14_manager", "Level15_manager",
    };
    return types;
}

// With no rule the answer is yes for every scene. With one it depends on the scene: Clear_script
// of the neighbour is required only on the day cleared by a look.
bool SceneValidator::required(const Scene& scene, std::string_view component, std::string_view field) {
    const Rule* r = ruleFor(component, field);
    return !r || holds(scene, r->need);
}

std::vector<SceneValidator::Finding> SceneValidator::check(const Scene& s) {
    std::vector<Finding> out;
    const auto& checked = checkedComponents();
    for (const auto& object : s.objects()) {
        if (!object || object->destroyed()) continue;
        const GameObject& g = *object;
        // Runs before the component filter, so objects without any listed component are still held
        // to the conventions.
        checkConventions(s, g, out);
        for (const auto& c : g.components()) {
            const std::string type = c->typeName();
            if (std::find(checked.begin(), checked.end(), type) == checked.end()) continue;
            const engine::Reflection r = c->reflection();
            for (const engine::FieldAccess& f : r.fields) {
                const bool reference = f.kind == "ref" || f.kind == "asset";
                const bool list = f.kind == "list";
                if (!reference && !list) continue;
                const std::string value = f.get();
                // Works on the printed value: an empty reference reads "null", and a list reads as
                // its length, so "0" means no entries.
                const bool empty = reference ? value == "null" : value == "0";
                // The rule is looked up only for empty fields, which spares the scans of the whole
                // scene that some conditions need.
                if (!empty || !required(s, type, f.name)) continue;
                // The drop offer is about whatever is carried, not a thing of its own.
                if (auto* zone = dynamic_cast<const kit::OfferZone*>(c.get());
                    zone && zone->offer == kit::OfferZone::Offer::Drop && f.name == "subject")
                    continue;
                out.push_back({s.name(), g.name(), type + "." + f.name, list ? "the list is empty" : "is not set"});
            }
            // Tested directly on the component, apart from the reflected fields, and without
            // consulting the rule table.
            if (auto* prefabs = dynamic_cast<const game::PrefabManager*>(c.get()); prefabs && !prefabs->cashPref)
                out.push_back({s.name(), g.name(), "PrefabManager.cashPref", "is not set"});
            checkWatcher(s, g, *c, out);
        }
    }
    return out;
}

// Loads the scene and leaves it as the active one, so calling this replaces whatever was running.
// An index that cannot be loaded comes back as a finding, not as an empty list, which would read
// as no problems.
std::vector<SceneValidator::Finding> SceneValidator::check(int sceneIndex) {
    engine::Engine& e = engine::Engine::get();
    if (!e.loadSceneNow(sceneIndex))
        return {{"scene " + std::to_string(sceneIndex), "", "scene", "there is no scene with this index"}};
    return check(e.activeScene());
}

// Gathers the indices first and loads afterwards. Each check switches the active scene, and the
// last one loaded stays active when this returns.
std::vector<SceneValidator::Finding> SceneValidator::checkAll() {
    engine::Engine& e = engine::Engine::get();
    std::vector<int> indices;
    // The numbering may have gaps, so each index is tested before it is taken.
    for (int i = 0; i < e.sceneCount(); ++i)
        if (e.sceneExists(i)) indices.push_back(i);
    // Extra scenes are known by name and are turned into indices so that the same check serves
    // them; a name without an index is passed over.
    for (const std::string& name : e.extraSceneNames())
        if (auto index = e.indexOfScene(name)) indices.push_back(*index);
    std::vector<Finding> out;
    for (int i : indices) {
        auto found = check(i);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace scenes
