// The scripts of days 2 to 8: each day's condition, its once-flags and its listed corners.
#include "ScriptsFixture.h"
#include "game/levels/Level5_manager.h"

namespace levelstest {
namespace {

using game::Level5_manager;

class Levels2to8Test : public ScriptsTest {};

TEST_F(Levels2to8Test, Level5TheKeyMakesTheCellarADoorAndKeyWithFoodClears) {
    GameObject* cellar = nullptr;
    script<Level5_manager>(5, [&](Scene& s, Outcome&, Watchers&, Level5_manager& l) {
        cellar = &s.createObject("Cellar_door");
        l.AddLayer_to = cellar;
    });
    o.gc->Eated_Food = true;  // the food alone clears nothing
    frames(3);
    EXPECT_EQ(cellar->layer(), 0);
    o.gc->Eated_Food = false;
    o.gc->Key_Picked = true;
    frames(1);
    EXPECT_EQ(cellar->layer(), 10);
    cellar->setLayer(0);
    frames(1);
    EXPECT_EQ(cellar->layer(), 10);  // every frame while the key is held
    realSeconds(4.0);
    EXPECT_FALSE(o.gc->MissionAccomplished);
    o.gc->Eated_Food = true;
    frames(1);
    expectClearedAfter(3.0);
}

}  // namespace
}  // namespace levelstest
