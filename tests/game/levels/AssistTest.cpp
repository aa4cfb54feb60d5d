// The assist scales the neighbour's search distances and the countdowns that end a day, of every
// one in the scene (switched on or not), and nothing else: his search times, the wait that clears
// a day and the rest of the scene keep their values.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/levels/Assist.h"
#include "game/levels/Level8_Manager.h"
#include "game/levels/TimeManager.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Searching_forPlayer.h"

using namespace engine;
using namespace game;

namespace {

TEST(Assist, ScalesSearchDistancesAndDeadlinesOnlyOfEveryOneInTheScene) {
    Engine::reset();
    Searching_forPlayer *search = nullptr, *later = nullptr;
    TimeManager* timer = nullptr;
    Slip_or_fail* slip = nullptr;
    Game_controller *deadline = nullptr, *waitOut = nullptr;
    Scene& s = Engine::get().loadFixture([&](Scene& scene) {
        auto searcher = [&scene](const char* name, bool active) {
            GameObject& g = scene.createObject(name);
            auto& f = g.addComponent<Searching_forPlayer>();
            f.Minimum_DistancetoPlayer = 5;
            f.Playerfound_distance = 12;
            f.Rotate_towardsdistance = 8;
            f.Duration_inbetweenSearches = 0.5f;
            f.Searching_maxtime = 6;
            g.setActive(active);
            return &f;
        };
        search = searcher("Neighbour", true);
        later = searcher("Neighbour_upstairs", false);  // shown by the day's script later on
        timer = &scene.createObject("TimeManager").addComponent<TimeManager>();
        timer->Timer = 240;
        slip = &scene.createObject("Level_script").addComponent<Level8_Manager>();
        slip->Timer = 40;
        deadline = &scene.createObject("Player").addComponent<Game_controller>();
        deadline->Time_Based = true;
        deadline->Totaltimefor_Level = 120;
        waitOut = &scene.createObject("Other_player").addComponent<Game_controller>();
        waitOut->Time_Based = true;
        waitOut->IstimeBasedfor_Clear = true;  // survive this long to clear the day
        waitOut->Totaltimefor_Level = 60;
    });

    Assist::apply(s);

    for (const Searching_forPlayer* f : {search, later}) {
        EXPECT_FLOAT_EQ(f->Minimum_DistancetoPlayer, 4.0f);
        EXPECT_FLOAT_EQ(f->Playerfound_distance, 9.6f);
        EXPECT_FLOAT_EQ(f->Rotate_towardsdistance, 6.4f);
        EXPECT_FLOAT_EQ(f->Duration_inbetweenSearches, 0.5f);
        EXPECT_FLOAT_EQ(f->Searching_maxtime, 6.0f);
    }
    EXPECT_FLOAT_EQ(timer->Timer, 300.0f);
    EXPECT_FLOAT_EQ(slip->Timer, 50.0f);
    EXPECT_FLOAT_EQ(deadline->Totaltimefor_Level, 150.0f);
    EXPECT_FLOAT_EQ(waitOut->Totaltimefor_Level, 60.0f);
    Engine::reset();
}

}  // namespace
