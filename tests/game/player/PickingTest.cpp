// Picking collectables, eating, carrying and dropping, the oil, the explosion and the rope.
#include "PlayerFixture.h"
#include "game/levels/CollectionManager.h"

using namespace playertest;

namespace {

// Follows objects through Game_controller from the press to the delayed result: taken into the
// inventory, eaten, carried and dropped, blown up or tied. Scenes place objects around the rig,
// and Object_toPick holds the one the next operation acts on; some tests set it by hand in place
// of the probe. The presses start waits, some on game time and some on real time, so tests step to
// just before and just after each due moment. Where the time scale is set to 0, the wait has to
// finish without game time.
class PickingTest : public PlayerTest {
protected:
    // A carried object: a rigid body without a collider, so it never blinds the probes.
    static GameObject& carryable(Scene& s, const std::string& name, const std::string& tag, Vec3 position) {
        // Gravity is off so that the object stays where it was placed; dropping it is what
        // switches gravity on.
        GameObject& g = s.createObject(name);
        g.setTag(tag);
        g.transform().setPosition(position);
        g.addComponent<Rigidbody>().useGravity = false;
        return g;
    }
    static GameObject& hidden(Scene& s, const std::string& name) {
        GameObject& g = s.createObject(name);
        g.setActive(false);
        return g;
    }
};

// OnclickPick schedules AfterTime half a second ahead, and AfterTime takes whatever is in reach
// when it runs. Here the player turns from the vase to the clock at 0.2 s, so at 0.5 s the clock
// goes and Item2 is booked in place of Item1.
TEST_F(PickingTest, APickTakesWhatIsInReachHalfASecondLaterAndIgnoresPressesDuringTheGesture) {
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig& r) {
        first = &collectable(s, "Vase", {0, 0, 1}, 5, 1);
        second = &collectable(s, "Clock", {1, 0, 0}, 5, 2);
        // The scene binds the pick button to the press check, then to the gesture.
        r.gc->Pick_button->bind(*r.body, "Game_controller", "OnclickPick");
        r.gc->Pick_button->bind(*r.body, "Game_controller", "Pick");
    });
    Game_controller& gc = *rig.gc;
    tick();
    ASSERT_TRUE(shown(gc.Pick_button));
    ASSERT_TRUE(gc.Pick_button->click());
    EXPECT_TRUE(rig.hands->getBool("pick"));
    EXPECT_TRUE(gc.isInvoking("AfterTime"));

    runFor(0.2);
    face(rig, 90);  // turned to another collectable before the half second is up
    // Brings the time to 0.55 s, just past the half second.
    runFor(0.35);
    EXPECT_FALSE(second->activeSelf()) << "the object in reach when the call runs is taken";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(second->parent(), &rig.camera->gameObject());
    EXPECT_EQ(second->getComponent<Rigidbody>()->constraints, static_cast<unsigned>(FreezePosition));
    EXPECT_FALSE(second->getComponent<Rigidbody>()->useGravity);
    EXPECT_EQ(Prefs::getInt("Item2", 0), 1);
    EXPECT_EQ(Prefs::getInt("Item1", 0), 0);
    EXPECT_FALSE(shown(gc.Pick_button));

    runFor(0.2);  // 0.75 s after the press: the gesture still shows
    gc.OnclickPick();
    // The first AfterTime has already run, so a pending one could only come from this second
    // press.
    EXPECT_FALSE(gc.isInvoking("AfterTime")) << "a press during the gesture is ignored";

    // Now 1.05 s after the press; Idle was due at one second.
    runFor(0.3);  // the scheduled Idle has cleared the gesture
    EXPECT_FALSE(rig.hands->getBool("pick"));
    gc.OnclickPick();
    EXPECT_TRUE(gc.isInvoking("AfterTime"));
}

// The collectable is worth 5 and has item number 3. Its value goes both to the level's own count,
// 0 to 5, and to the saved cash, 40 to 45, while the item counter rises by one.
TEST_F(PickingTest, ATakenCollectableBooksItsCashAndOneItem) {
    CollectionManager* cash = nullptr;
    Rig rig = level(2, [&](Scene& s, Rig&) {
        collectable(s, "Vase", {0, 0, 1}, 5, 3);
        cash = &s.createObject("CollectionManager").addComponent<CollectionManager>();
        cash->targetCash = 100;
    });
    Prefs::setInt("Cash", 40);
    tick();
    rig.gc->OnclickPick();
    runFor(0.55);
    EXPECT_EQ(cash->collectedCash, 5);
    EXPECT_EQ(Prefs::getInt("Cash", 0), 45);
    EXPECT_EQ(Prefs::getInt("Item3", 0), 1);
    EXPECT_EQ(Prefs::getInt("Item0", 0), 0);
}

TEST_F(PickingTest, ItemCountersSaturateInsteadOfWrapping) {
    // The largest 32-bit int: one more would overflow, so the counter has to stay where it is. The
    // object is taken all the same.
    Prefs::setInt("Item7", 2147483647);
    GameObject* vase = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig&) { vase = &collectable(s, "Vase", {0, 0, 1}, 5, 7); });
    tick();
    // Called directly to skip the half-second wait.
    rig.gc->AfterTime();
    EXPECT_EQ(Prefs::getInt("Item7", 0), 2147483647);
    EXPECT_FALSE(vase->activeSelf());
}

TEST_F(PickingTest, EatingCountsDownTheFoodStillToEat) {
    Text* left = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig& r) {
        left = &s.createObject("FoodAte_Text").addComponent<Text>();
        r.gc->FoodAte_Text = left;
        r.gc->MustEatatleat_Count = 3;
        r.gc->Object_ToEatOrKeyPicked = &s.createObject("Cake");
    });
    Game_controller& gc = *rig.gc;
    tick();
    GameObject* cake = gc.Object_ToEatOrKeyPicked.get();
    struct Step {
        const char* text;
        bool eaten;
    };
    // With 3 to eat, the text shows what is left and stops at 0: the fourth bite still counts,
    // giving 4 eaten, but 3 minus 4 is not shown as -1.
    const Step steps[] = {{"2", false}, {"1", false}, {"0", true}, {"0", true}};
    for (const Step& step : steps) {
        // Eating hides the button, so it is shown again before each step to prove that every press
        // hides it.
        gc.Eat_Button->gameObject().setActive(true);
        gc.OnclickEat();
        EXPECT_EQ(left->text, step.text);
        EXPECT_EQ(gc.Eated_Food, step.eaten);
        EXPECT_FALSE(shown(gc.Eat_Button));
        EXPECT_TRUE(gc.Pick_toEat);
        tick();
    }
    EXPECT_EQ(gc.Eated_objectsCounter, 4);
    EXPECT_EQ(gc.Object_ToEatOrKeyPicked.get(), nullptr) << "the food was destroyed";
    (void)cake;
    runFor(1.0);
    EXPECT_FALSE(gc.Pick_toEat) << "cleared a second of real time later";
}

// The vase stays in front of the player throughout, so the hidden pick button is due to Picked_Up
// and not to an empty view. Picked_Up outlasts the drop by a second, which keeps the button hidden
// for that time.
TEST_F(PickingTest, WhileCarryingThePickButtonStaysHiddenAndComesBackASecondAfterTheDrop) {
    GameObject* banana = nullptr;
    Rig rig = level(2, [&](Scene& s, Rig& r) {
        collectable(s, "Vase", {0, 0, 1});
        banana = &carryable(s, "Banana", "Banana", {0, 0.5f, 0.8f});
        r.gc->amount_of_force = 50;
    });
    Game_controller& gc = *rig.gc;
    tick();
    gc.Object_toPick = banana;
    gc.Pick_banana->gameObject().setActive(true);
    gc.OnclickPick_banana();
    EXPECT_TRUE(gc.Picked_Up);
    EXPECT_FALSE(shown(gc.Pick_banana));
    EXPECT_TRUE(banana->activeSelf()) << "a carried object stays visible";
    EXPECT_EQ(banana->parent(), &rig.camera->gameObject());
    frames(5);
    EXPECT_FALSE(shown(gc.Pick_button));
    EXPECT_FALSE(rig.priceLabel->activeSelf());

    gc.Object_toPick = banana;  // the probe keeps finding the vase; the drop acts on the banana
    gc.drop_button->gameObject().setActive(true);
    gc.OnclickPdrop();
    EXPECT_EQ(banana->parent(), nullptr);
    EXPECT_TRUE(banana->getComponent<Rigidbody>()->useGravity);
    EXPECT_EQ(banana->getComponent<Rigidbody>()->constraints, static_cast<unsigned>(FreezeNone));
    EXPECT_FALSE(shown(gc.drop_button));
    runFor(0.9);
    EXPECT_TRUE(gc.Picked_Up);
    EXPECT_FALSE(shown(gc.Pick_button));
    runFor(0.15);
    EXPECT_FALSE(gc.Picked_Up);
    // The button is updated per frame, so it needs one more frame after Picked_Up is cleared.
    tick();
    EXPECT_TRUE(shown(gc.Pick_button));
}

// The same drop is made in two scenes, so scene 4 proves that the number of the scene decides. The
// wait is 3 s: checked at 2.9 and at 3.05.
TEST_F(PickingTest, ADroppedBananaLaysOilOnlyInScene13) {
    for (const int scene : {13, 4}) {
        SCOPED_TRACE(testing::Message() << "scene " << scene);
        Engine::reset();
        GameObject* banana = nullptr;
        GameObject* oil = nullptr;
        GameObject* spot = nullptr;
        Rig rig = level(scene, [&](Scene& s, Rig& r) {
            banana = &carryable(s, "Banana", "Banana", {0, 0.5f, 0.8f});
            oil = &hidden(s, "Oil");
            spot = &s.createObject("Banana13");
            // Far from the banana at (0, 0.5, 0.8), so the check below shows that the oil appears
            // at this marker and not where the banana was dropped.
            spot->transform().setPosition({2, 0, 3});
            r.gc->Oil_Object = oil;
            r.gc->Banana_ObjectLevel13 = spot;
        });
        tick();
        rig.gc->Object_toPick = banana;
        rig.gc->OnclickPick_banana();
        rig.gc->OnclickPdrop();
        Time::setTimeScale(0);  // the oil waits in real time
        runFor(2.9);
        EXPECT_FALSE(oil->activeSelf());
        runFor(0.15);
        EXPECT_EQ(oil->activeSelf(), scene == 13);
        if (scene == 13) {
            const Vec3 at = oil->transform().position();
            EXPECT_NEAR(at.x, 2, 1e-4);
            EXPECT_NEAR(at.z, 3, 1e-4);
        }
    }
}

// The drop starts two waits of 2.5 s. At the first the blast and its sound come on and the
// dynamite disappears; at the second, 5 s after the drop, the object then in Object_toPick is
// destroyed and Explsion_Occured is set.
TEST_F(PickingTest, ADroppedExplosiveBlowsUpOnRealTimeAndTakesWhateverIsInReachThen) {
    GameObject* explosive = nullptr;
    GameObject* dynamite = nullptr;
    GameObject* blast = nullptr;
    GameObject* other = nullptr;
    AudioSource* bang = nullptr;
    Rig rig = level(7, [&](Scene& s, Rig& r) {
        explosive = &carryable(s, "Bomb", "Explosivee", {0, 0.5f, 0.8f});
        dynamite = &s.createObject("Dynamite", explosive);
        blast = &hidden(s, "Blast");
        other = &s.createObject("Clock");
        GameObject& bangObject = s.createObject("Bang");
        bang = &bangObject.addComponent<AudioSource>();
        bang->clip = clip("explosion", 1.0f);
        bang->playOnAwake = true;
        // The source is disabled but set to play on awake, so enabling it is what starts the bang.
        bang->setEnabled(false);
        GameObject& marker = s.createObject("Marker");
        r.gc->ParticleeffectOverOverKey = &marker;
        r.gc->Dynamite = dynamite;
        r.gc->Dynamite_Explosion = blast;
        r.gc->ExplosionAudioSource = bang;
    });
    Game_controller& gc = *rig.gc;
    tick();
    gc.Object_toPick = explosive;
    gc.OnclickPick_Explosive();
    EXPECT_FALSE(gc.ParticleeffectOverOverKey->activeSelf());
    gc.OnclickPdrop();
    Time::setTimeScale(0);  // frozen game time: the explosion runs on real time

    runFor(2.45);
    EXPECT_FALSE(blast->activeSelf());
    runFor(0.1);
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_FALSE(dynamite->activeInHierarchy());
    EXPECT_TRUE(bang->enabled());
    EXPECT_FALSE(gc.Explsion_Occured);

    gc.Object_toPick = other;  // the probe found something else meanwhile
    // Refs are taken because a plain pointer could not tell afterwards whether its object was
    // destroyed.
    const Ref<GameObject> otherRef = other;
    const Ref<GameObject> explosiveRef = explosive;
    // 2.55 and 2.4 make 4.95 s, just before the end; the next 0.15 passes 5 s.
    runFor(2.4);
    EXPECT_FALSE(gc.Explsion_Occured);
    runFor(0.15);
    EXPECT_TRUE(gc.Explsion_Occured);
    EXPECT_FALSE(otherRef) << "the object in reach at the end is destroyed";
    EXPECT_TRUE(explosiveRef) << "not the explosive itself";
}

// The rope appears at once, the neighbour's animator comes on after 2.5 s, Neighbour_Tied is set
// at 5.5 s, and the head-hit sound follows within another second. Code that waits on
// Neighbour_Tied must not expect the sound yet.
TEST_F(PickingTest, TyingTheNeighbourTakesFiveAndAHalfSecondsOfRealTime) {
    GameObject* rope = nullptr;
    Animator* tying = nullptr;
    AudioSource* hit = nullptr;
    Rig rig = level(10, [&](Scene& s, Rig& r) {
        GameObject& neighbour = s.createObject("Neighbour");
        tying = &neighbour.addComponent<Animator>();
        tying->setEnabled(false);
        // The controller is given the rope only; the animator to switch on sits on the rope's
        // parent, so this parent link is part of the set-up.
        rope = &s.createObject("Rope", &neighbour);
        rope->setActive(false);
        GameObject& hitObject = s.createObject("HeadHit");
        hit = &hitObject.addComponent<AudioSource>();
        hit->setEnabled(false);
        r.gc->Rope_Tobetied = rope;
        r.gc->Hitted_HeadSoundSource = hit;
        r.gc->Object_toPick = &s.createObject("RopeOnFloor");
    });
    Game_controller& gc = *rig.gc;
    tick();
    GameObject* ropeOnFloor = gc.Object_toPick.get();
    gc.OnclickPick_Rope();
    // Checked before the next frame, while the pointer can still be read: the object is marked as
    // destroyed first and goes away later.
    EXPECT_TRUE(ropeOnFloor->destroyed());

    gc.Drop_Rope->gameObject().setActive(true);
    gc.OnclickPdrop_Tie();
    EXPECT_TRUE(rope->activeSelf());
    EXPECT_FALSE(shown(gc.Drop_Rope));
    Time::setTimeScale(0);
    runFor(2.55);
    EXPECT_TRUE(tying->enabled());
    // 2.55 and 2.9 make 5.45 s, just short of 5.5; the next step reaches 5.55.
    runFor(2.9);
    EXPECT_FALSE(gc.Neighbour_Tied);
    runFor(0.1);
    EXPECT_TRUE(gc.Neighbour_Tied);
    EXPECT_FALSE(hit->enabled());
    runFor(1.0);
    EXPECT_TRUE(hit->enabled());
}

}  // namespace
