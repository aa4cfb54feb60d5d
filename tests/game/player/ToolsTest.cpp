// The shop tools in the house: the switch cycle over owned hand tools, the lowering that the last
// press wins, night vision with and without the ambient change, the pick lock setting the door it
// unlocked as the one to open, and the two messages holding through a pause.
#include "PlayerFixture.h"
#include "game/player/Door.h"
#include "game/state/Keys.h"

namespace playertest {
namespace {

namespace keys = game::keys;

// Drives a Game_controller through its shop tools on a small built level and reads the outcome
// from objects, render settings and the log. toolRig supplies the level, a test adds its own props
// through the extra callback, and one tick lets the controller run on the scene before a tool is
// used. Effects that take time are checked by letting game time run just past their length. What
// the player owns comes from Prefs, written before the level is built.
class ToolsTest : public PlayerTest {
protected:
    // Four hand-held objects (bare hands, lamp, flashlight, lighter), each with its own Animator.
    Rig toolRig(int buildIndex = 2, const std::function<void(Scene&, Rig&)>& extra = {}) {
        // The extra callback runs after the hands and sprites are in place, so a test's own setup
        // can rely on them or replace them.
        return level(buildIndex, [&](Scene& s, Rig& r) {
            for (int i = 0; i < 4; ++i) {
                GameObject& w = s.createObject("Hand_" + std::to_string(i));
                w.addComponent<Animator>();
                w.setActive(i == 0);
                r.gc->Weapons.emplace_back(&w);
            }
            r.gc->animator = r.gc->Weapons[0]->getComponent<Animator>();
            r.gc->switch_weapons_child_sprites = {"hand", "lamp", "flashlight", "lighter"};
            if (extra) extra(s, r);
        });
    }
    // Reads the objects in the scene, not weapon_num, so a test can tell the entry chosen from the
    // one on show. -1 means that no hand is active.
    static int activeWeapon(const Game_controller& gc) {
        for (std::size_t i = 0; i < gc.Weapons.size(); ++i)
            if (gc.Weapons[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ToolsTest, TheSwitchCyclesTheOwnedHandToolsAndAlwaysBareHands) {
    struct Case {
        std::vector<int> owned;  // "ShopItem" indices
        std::vector<int> presses;
    };
    // Hand n is reached through shop item n - 1, and bare hands need no item. Owning {1} gives 2,
    // 0, 2, with hands 1 and 3 skipped. Owning {2, 3, 4} gives just 3 and 0, since items 3 and 4
    // add no hand.
    const Case cases[] = {{{1}, {2, 0, 2}}, {{0, 1, 2}, {1, 2, 3, 0, 1}}, {{}, {0, 0}}, {{2, 3, 4}, {3, 0}}};
    for (const Case& c : cases) {
        Engine::reset();
        Prefs::deleteAll();
        for (int t : c.owned) Prefs::setInt(keys::shopItem(t), 1);
        Rig rig = toolRig();
        tick();
        for (int expected : c.presses) {
            rig.gc->Switch_Weapon();
            // weapon_num changes with the press itself. The object and the sprite are checked
            // after 0.75 s, just past the 0.7 s of the lowering.
            EXPECT_EQ(rig.gc->weapon_num, expected);
            runFor(0.75);
            EXPECT_EQ(activeWeapon(*rig.gc), expected);
            EXPECT_EQ(rig.gc->switch_weapons_child_sprite->sprite, rig.gc->switch_weapons_child_sprites[expected]);
        }
    }
}

TEST_F(ToolsTest, TheOldHandLowersForTheSwitchAndTheLastPressWins) {
    for (int t = 0; t < 3; ++t) Prefs::setInt(keys::shopItem(t), 1);
    Rig rig = toolRig();
    tick();
    Animator* bare = rig.gc->Weapons[0]->getComponent<Animator>();
    rig.gc->Switch_Weapon();
    EXPECT_TRUE(bare->getBool("hide"));
    runFor(0.3);
    rig.gc->Switch_Weapon();  // a second press inside the 0.7 s
    // The second press came at 0.3 s, so this wait ends at 0.75 s. The first routine has run out
    // at 0.7 s, while a full wait from the second press would last until 1.0 s. Entry 2 is out
    // already because the first routine reads the chosen entry when it ends.
    runFor(0.45);
    EXPECT_FALSE(bare->getBool("hide"));
    EXPECT_EQ(activeWeapon(*rig.gc), 2) << "the first routine ends on the entry held then";
    EXPECT_EQ(rig.gc->animator.get(), rig.gc->Weapons[2]->getComponent<Animator>());
    // A pause holds the switch.
    rig.gc->Switch_Weapon();
    Time::setTimeScale(0);
    runFor(2);
    EXPECT_EQ(activeWeapon(*rig.gc), 2);
    Time::setTimeScale(1);
    runFor(0.75);
    EXPECT_EQ(activeWeapon(*rig.gc), 3);
}

TEST_F(ToolsTest, NightVisionTogglesItsEffectAndTheAmbientOnlyWhenTheLevelAsks) {
    for (bool changesLight : {true, false}) {
        Engine::reset();
        GameObject* effect = nullptr;
        Rig rig = toolRig(6, [&](Scene& s, Rig& r) {
            effect = &s.createObject("Night_effect");
            effect->setActive(false);
            r.gc->night_vision_bool = changesLight;
            r.gc->night_vision_color = Color{0, 1, 0, 1};
            r.gc->night_vision_off_color = Color{0.1f, 0.1f, 0.2f, 1};
        });
        tick();
        const Color before = scene::active().renderSettings().ambient;
        rig.gc->Activate_Night_Vision(effect);
        EXPECT_TRUE(effect->activeSelf());
        const Color green{0, 1, 0, 1}, dusk{0.1f, 0.1f, 0.2f, 1};  // braces: clang 14 has no C++20 (...) for aggregates
        EXPECT_EQ(scene::active().renderSettings().ambient, changesLight ? green : before);
        // Switching off sets night_vision_off_color and does not bring back the former ambient, so
        // the changing case expects dusk here and not the colour read before.
        rig.gc->Activate_Night_Vision(effect);
        EXPECT_FALSE(effect->activeSelf());
        EXPECT_EQ(scene::active().renderSettings().ambient, changesLight ? dusk : before);
    }
}

TEST_F(ToolsTest, ThePickLockOpensTheDoorItUnlockedEvenAfterAStepBack) {
    Prefs::setInt(keys::shopItem(4), 1);
    GameObject* door = nullptr;
    GameObject* working = nullptr;
    Rig rig = toolRig(3, [&](Scene& s, Rig& r) {
        door = &s.createObject("Cellar");
        door->addComponent<Door>().locked = true;
        door->addComponent<Animator>().setEnabled(false);
        target(s, "Cellar_leaf", {0, 0, 1}, 19, door);
        GameObject& pick = s.createObject("pick_lock");
        pick.addComponent<Image>();
        pick.addComponent<Button>();
        pick.setActive(false);
        r.gc->pick_lock = &pick;
        working = &s.createObject("Picking");
        working->setActive(false);
    });
    Game_controller& gc = *rig.gc;
    tick();
    ASSERT_TRUE(shown(gc.pick_lock));
    ASSERT_EQ(gc.locked_door.get(), door);
    gc.Open_door_using_pick_lock(working);
    EXPECT_TRUE(working->activeSelf());
    face(rig, 180);  // the player steps away while picking
    // With the player turned away, the view no longer supplies the door, so doorToOpen has to come
    // from the lock that was picked. The picking is over within 3.05 s.
    runFor(3.05);
    EXPECT_FALSE(working->activeSelf());
    EXPECT_FALSE(door->getComponent<Door>()->locked);
    EXPECT_FALSE(gc.pick_lock->getComponent<Image>()->enabled());
    EXPECT_EQ(gc.doorToOpen.get(), door);
    gc.Open_Door();
    EXPECT_TRUE(door->getComponent<Door>()->opened);
}

TEST_F(ToolsTest, TheMessagesShowForOneAndAHalfSecondsOfGameTime) {
    GameObject* binoculars = nullptr;
    Rig rig = toolRig(2, [&](Scene& s, Rig& r) {
        binoculars = &s.createObject("Binoculars_popup");
        binoculars->setActive(false);
        GameObject& lamp = s.createObject("Unlock_lamp_popup");
        lamp.setActive(false);
        r.gc->unlock_lamp_popup = &lamp;
    });
    tick();
    rig.gc->Purchase_Binoculors(binoculars);
    rig.gc->Display_unlock_lamp_message();
    EXPECT_TRUE(binoculars->activeSelf());
    EXPECT_TRUE(rig.gc->unlock_lamp_popup->activeSelf());
    EXPECT_TRUE(Log::contains("vibrate"));
    Time::setTimeScale(0);
    runFor(3);
    EXPECT_TRUE(binoculars->activeSelf()) << "game time stands still in a pause";
    Time::setTimeScale(1);
    // No game time passed before or during the pause, so the full 1.5 s still lay ahead, and 1.55
    // s goes just past it.
    runFor(1.55);
    EXPECT_FALSE(binoculars->activeSelf());
    EXPECT_FALSE(rig.gc->unlock_lamp_popup->activeSelf());
}

}  // namespace
}  // namespace playertest
