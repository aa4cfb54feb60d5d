#pragma once
// The level scripts' fixture: the small level of OutcomeTest with a neighbour beside it (his
// movement, body animation and search on a capsule tagged "Neighbour", standing until a test
// gives him a path), a throw counter, and the script under test on "Level_script" with every
// reference it has set to these. `setup` sets the case up before the scene wakes up.
#include <functional>
#include <string>
#include <vector>

#include "OutcomeFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/OutSideHouse.h"
#include "game/watchers/Searching_forPlayer.h"

namespace levelstest {

struct Watchers {
    GameObject* body = nullptr;
    game::Neighbour_controller* nc = nullptr;
    game::Neighbour_animationController* anim = nullptr;
    game::Searching_forPlayer* search = nullptr;
    game::OutSideHouse* thrown = nullptr;
};

class ScriptsTest : public OutcomeTest {
protected:
    template <class Script>
    using Setup = std::function<void(Scene&, Outcome&, Watchers&, Script&)>;

    // A level of that build index holding a `Script` wired to everything above.
    template <class Script>
    Script& script(int buildIndex, const Setup<Script>& setup = {}, float clearAfter = 3.0f) {
        Script* made = nullptr;
        o = level(buildIndex, clearAfter, "Done", [&](Scene& s, Outcome& out) {
            w = watchers(s, out);
            made = &s.createObject("Level_script").addComponent<Script>();
            wire(*made, out);
            if (setup) setup(s, out, w, *made);
        });
        return *made;
    }

    // `count` waypoints `spacing` units apart on a straight line along +X, starting at his feet.
    static void path(Scene& s, Watchers& w, int count, float spacing = 2.0f) {
        for (int i = 0; i < count; ++i) {
            GameObject& p = s.createObject("Waypoint" + std::to_string(i));
            p.transform().setPosition({20.0f + spacing * static_cast<float>(i), 0, 20.0f});
            w.nc->Neighbour_Path.emplace_back(&p);
        }
        w.nc->Follow_path = true;
    }

    // Heads him for waypoint `index` of a path of `count`, as his countdown would.
    void headFor(int index) const { w.nc->Count_Length = static_cast<int>(w.nc->Neighbour_Path.size()) - index; }

    // MissionAccomplished stays false until `seconds` of real time have passed, then turns true.
    void expectClearedAfter(double seconds) {
        realSeconds(seconds - 0.1);
        EXPECT_FALSE(o.gc->MissionAccomplished);
        realSeconds(0.15);
        EXPECT_TRUE(o.gc->MissionAccomplished);
    }

    Outcome o;
    Watchers w;

private:
    static Watchers watchers(Scene& s, Outcome& out) {
        Watchers r;
        GameObject& body = s.createObject("Neighbour");
        body.setTag("Neighbour");
        body.transform().setPosition({20.0f, 0, 20.0f});  // far from the player
        r.body = &body;
        auto& capsule = body.addComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        auto& rb = body.addComponent<Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        s.createObject("Figure", &body).addComponent<ClipPlayer>();
        r.nc = &body.addComponent<game::Neighbour_controller>();
        r.anim = &body.addComponent<game::Neighbour_animationController>();
        r.search = &body.addComponent<game::Searching_forPlayer>();
        for (int i = 0; i < 3; ++i) r.nc->Sound_sources.emplace_back(&body.addComponent<AudioSource>());
        r.nc->Player_obj = out.gc;
        r.nc->anim_onNeighbour = r.anim;
        r.nc->Player_search = r.search;
        r.nc->Speed = 12.0f;
        r.anim->Player_controls = out.gc;
        r.anim->Neighbour_controls = r.nc;
        r.anim->level_getfailed = out.failed;
        r.search->Anim_Neighbour = r.anim;
        r.search->Neighbour_controls = r.nc;
        r.search->Game_Controls = out.gc;
        r.search->Player_obj = out.eyes;
        r.search->Duration_inbetweenSearches = 0.5f;
        r.search->Searching_maxtime = 1.5f;
        out.gc->Neighbour_Controls = r.nc;

        GameObject& yard = s.createObject("OutSideHouse");
        yard.transform().setPosition({-20.0f, 0, 0});
        yard.addComponent<BoxCollider>().isTrigger = true;
        r.thrown = &yard.addComponent<game::OutSideHouse>();
        return r;
    }

    template <class Script>
    void wire(Script& l, const Outcome& out) {
        if constexpr (requires { l.Game_Controls; }) l.Game_Controls = out.gc;
        if constexpr (requires { l.Neighbour_Controls; }) l.Neighbour_Controls = w.nc;
        if constexpr (requires { l.Player_search; }) l.Player_search = w.search;
        if constexpr (requires { l.anim_Neighbour; }) l.anim_Neighbour = w.anim;
        if constexpr (requires { l.Outside_Throwing; }) l.Outside_Throwing = w.thrown;
        if constexpr (requires { l.Level_Clears; }) l.Level_Clears = out.cleared;
        if constexpr (requires { l.Level_Fails; }) l.Level_Fails = out.failed;
    }
};

}  // namespace levelstest
