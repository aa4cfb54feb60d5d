#pragma once
// The level scripts' fixture: the small level of OutcomeTest plus the script under test on an
// object of its own, built with `add` before the scene wakes up.
#include <functional>

#include "OutcomeFixture.h"

namespace levelstest {

class ScriptsTest : public OutcomeTest {
protected:
    // A level of that build index with a `Script` on "Level_script"; `setup` sets its fields.
    template <class Script>
    Script& script(int buildIndex, const std::function<void(Scene&, Outcome&, Script&)>& setup = {},
                   float clearAfter = 3.0f) {
        Script* made = nullptr;
        o = level(buildIndex, clearAfter, "Done", [&](Scene& s, Outcome& out) {
            made = &s.createObject("Level_script").addComponent<Script>();
            made->Game_Controls = out.gc;
            if (setup) setup(s, out, *made);
        });
        return *made;
    }

    // MissionAccomplished stays false until `seconds` of real time have passed, then turns true.
    void expectClearedAfter(double seconds) {
        realSeconds(seconds - 0.1);
        EXPECT_FALSE(o.gc->MissionAccomplished);
        realSeconds(0.15);
        EXPECT_TRUE(o.gc->MissionAccomplished);
    }

    Outcome o;
};

}  // namespace levelstest
