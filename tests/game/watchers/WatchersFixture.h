/*
 * Puts a player and a neighbour into one engine scene and leaves pointers to both with the test. A
 * test calls level(), whose builder creates the player's rig, then the neighbour wired to it, then
 * runs the test's own additions; after that the test drives the game through the rig and n
 * members. That order matters, because the neighbour's scripts are given the player's controller,
 * HUD and camera as they are built. The static helpers add waypoints, walls and loose colliders to
 * whichever scene they are handed.
 */
#pragma once
// Shared fixture of the watcher tests: the player rig of the player tests, and beside it a small
// neighbour (kinematic capsule tagged "Neighbour" with his movement, body animation and search,
// a clip player child holding his clips, three audio sources and the level's failed flow). The
// test sets his waypoints and flags before the scene's build ends.
#include <functional>
#include <string>
#include <vector>

#include "../player/PlayerFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "game/levels/Level_failed.h"
#include "game/player/Sound_controller.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace watcherstest {

using namespace playertest;

// Plain pointers into the scene, with no ownership. They are null until buildNeighbour fills them
// and refer to the scene that the call built.
struct NeighbourRig {
    GameObject* body = nullptr;
    Neighbour_controller* nc = nullptr;
    Neighbour_animationController* anim = nullptr;
    Searching_forPlayer* search = nullptr;
    ClipPlayer* figure = nullptr;
    std::vector<AudioSource*> sources;  // [0] voice, [1] feet, [2] doors, [3] phone, [4] punch
    Level_failed* failed = nullptr;
    GameObject* failedPanel = nullptr;
    Button* pause = nullptr;
    GameObject* closers = nullptr;
};

// The smallest controller with somewhere to start: entryState has to match the name of its single
// state. Only the controller's name differs between calls, so a test can tell open_0 from close_0.
inline AnimatorControllerPtr namedController(const std::string& name) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->entryState = "play";
    c->states.push_back(AnimState{"play"});
    return c;
}

class WatchersTest : public PlayerTest {
public:
    // A level of `buildIndex` with the player at `playerAt` and the neighbour at `neighbourAt`;
    // `extra` sets the case up before the build ends.
    void level(int buildIndex, Vec3 playerAt, Vec3 neighbourAt,
               const std::function<void(Scene&, Rig&, NeighbourRig&)>& extra = {}) {
        // The builder captures level()'s parameters by reference, so it relies on being run before
        // loadFixture returns.
        Engine::get().loadFixture(
            [&](Scene& s) {
                rig = buildRig(s);
                rig.body->transform().setPosition(playerAt);
                // Stored in the member before extra runs, so the callback may use either its
                // argument or n.
                n = buildNeighbour(s, rig, neighbourAt);
                if (extra) extra(s, rig, n);
            },
            buildIndex);
    }

    static NeighbourRig buildNeighbour(Scene& s, Rig& player, Vec3 at) {
        NeighbourRig r;
        GameObject& body = s.createObject("Neighbour");
        body.setTag("Neighbour");
        body.transform().setPosition(at);
        r.body = &body;
        auto& capsule = body.addComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        // Half the height, so the capsule reaches from the object's origin, his feet, up to 1.8.
        capsule.center = {0, 0.9f, 0};
        auto& rb = body.addComponent<Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        // The order here fixes the indices in r.sources that the wiring below uses: 0 voice, 1
        // feet, 3 phone, 4 punch. Moving a name would silently give a script the wrong source.
        for (const char* name : {"voice", "feet", "doors", "phone", "punch"}) {
            auto& source = body.addComponent<AudioSource>();
            source.clip = clip(name, 0.5f);
            r.sources.push_back(&source);
        }
        GameObject& figure = s.createObject("Figure", &body);
        r.figure = &figure.addComponent<ClipPlayer>();
        // These names must equal the strings given to the animation controller's *_anim fields
        // below; a name changed in one place has to change in the other.
        for (const char* name : {"walk", "run", "idle", "phone", "point", "kick", "punch"})
            r.figure->clips.push_back(AnimClip{.name = name, .length = 2.0f});

        GameObject& closers = s.createObject("Close_colliders");
        for (const char* name : {"Door0", "Door01", "Door02", "Door03"}) s.createObject(name, &closers);
        closers.setActive(false);
        r.closers = &closers;

        GameObject& panel = s.createObject("Failed_panel");
        panel.setActive(false);
        r.failedPanel = &panel;
        // The flow sits on an object of its own, so it stays active while the panel it is given
        // starts switched off.
        GameObject& flow = s.createObject("Level_failed");
        r.failed = &flow.addComponent<Level_failed>();
        r.failed->Failed_panel = &panel;
        r.failed->Sound_controls = &flow.addComponent<Sound_controller>();
        player.gc->Failed_script = r.failed;
        r.pause = &button(s, "Pause_Button", true);

        // All three scripts are added before any is wired, because they point at one another:
        // movement needs animation and search, and both of those need movement.
        r.nc = &body.addComponent<Neighbour_controller>();
        r.anim = &body.addComponent<Neighbour_animationController>();
        r.search = &body.addComponent<Searching_forPlayer>();
        player.gc->Neighbour_Controls = r.nc;

        Neighbour_controller& nc = *r.nc;
        nc.Player_obj = player.gc;
        nc.anim_onNeighbour = r.anim;
        nc.Player_search = r.search;
        nc.Speed = 2.0f;
        // Keeps the order of r.sources, so an index means the same source in both lists. The doors
        // source, index 2, reaches the scripts through this list alone.
        for (AudioSource* a : r.sources) nc.Sound_sources.emplace_back(a);
        nc.main_door_open = clip("main_door_open", 0.5f);
        nc.open_controller_0 = namedController("open_0");
        nc.open_controllerdoor_3 = namedController("open_door_3");
        nc.close_controller_0 = namedController("close_0");
        nc.close_controller_1 = namedController("close_1");
        nc.close_controller_2 = namedController("close_2");
        nc.close_controller_3 = namedController("close_3");
        nc.Close_colliders = &closers;

        Neighbour_animationController& a = *r.anim;
        a.Player_controls = player.gc;
        a.Neighbour_controls = r.nc;
        a.level_getfailed = r.failed;
        a.walking_anim = "walk";
        a.running_anim = "run";
        a.idle_anim = "idle";
        a.talking_onphone_anim = "phone";
        a.Pointing_anim = "point";
        a.Kicking_anim = "kick";
        a.Punching_anim = "punch";
        a.running_soundsource = r.sources[1];
        a.talking_onPhoneSoundsource = r.sources[3];
        a.punching_sounsource = r.sources[4];
        a.Hello_thereSoundsource = r.sources[0];
        a.Walking_sound = clip("walk_steps", 0.5f);
        a.running_sound = clip("run_steps", 0.5f);
        a.talking_onphone_sound = clip("phone_talk", 3.0f);
        a.punching_sound = clip("punch", 0.4f);
        a.Hello_there_sound = clip("hello", 1.0f);
        a.Let_himPunched_forT = 4.0f;

        Searching_forPlayer& f = *r.search;
        f.Anim_Neighbour = r.anim;
        f.Neighbour_controls = r.nc;
        f.GUI_Controller = player.hud;
        f.Game_Controls = player.gc;
        f.Pause_Button = r.pause;
        // The search is given the camera's object, whereas the movement script's field of the same
        // name holds the player's game controller.
        f.Player_obj = &player.camera->gameObject();
        // Tests time themselves against these values. The threat cue test runs 0.6 to get past the
        // 0.5 between searches, and 3.1 to outlast the 3.0 search limit. Its neighbour starts 20
        // away, beyond the 12, and later stands 6 away, within the 8. Changing a number here means
        // checking those waits and positions.
        f.Duration_inbetweenSearches = 0.5f;
        f.Playerfound_distance = 12.0f;
        f.Rotate_towardsdistance = 8.0f;
        f.Searching_maxtime = 3.0f;
        f.Minimum_DistancetoPlayer = 0;
        return r;
    }

    // Empty waypoint objects at the points.
    static std::vector<Ref<GameObject>> waypoints(Scene& s, std::initializer_list<Vec3> points) {
        // The result keeps the order of the points, and an empty list gives an empty vector.
        // Numbering restarts at wp_0 on each call, so two calls in one scene produce repeated
        // names.
        std::vector<Ref<GameObject>> out;
        int i = 0;
        for (const Vec3& p : points) {
            GameObject& g = s.createObject("wp_" + std::to_string(i++));
            g.transform().setPosition(p);
            out.emplace_back(&g);
        }
        return out;
    }

    // A solid wall box centred at `center`.
    static GameObject& wall(Scene& s, const std::string& name, Vec3 center, Vec3 size, int layer = 0) {
        GameObject& g = s.createObject(name);
        g.transform().setPosition(center);
        g.setLayer(layer);
        // The size is the full extent, not half of it: a wall centred at y 1 with size y 2 stands
        // from 0 to 2.
        g.addComponent<BoxCollider>().size = size;
        return g;
    }

    // The collider of a fresh object named `name` with `tag` on `layer`, to hand to a contact hook.
    static Collider& touching(Scene& s, const std::string& name, const std::string& tag = "Untagged", int layer = 0) {
        GameObject& g = s.createObject(name);
        g.setTag(tag);
        g.setLayer(layer);
        g.transform().setPosition({1000, 1000, 1000});  // far from everything, so only the hook sees it
        auto& c = g.addComponent<SphereCollider>();
        // A trigger, so it pushes nothing. Objects made by separate calls share the same far point
        // and therefore overlap one another.
        c.isTrigger = true;
        return c;
    }

    // For adding objects once level() has returned; inside extra, use the scene passed in.
    static Scene& scene() { return Engine::get().activeScene(); }

    // Both are replaced by each call of level(), so copies of their pointers taken earlier must
    // not be used afterwards.
    Rig rig;
    NeighbourRig n;
};

}  // namespace watcherstest
