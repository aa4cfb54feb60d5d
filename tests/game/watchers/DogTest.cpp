// The guard dog: its turns and their lengths, the capsule-only turn triggers, the detection with
// its bark, the handler volume, and the look-around.
#include "WatchersFixture.h"
#include "game/levels/TimeManager.h"
#include "game/player/GameManager.h"
#include "game/watchers/Dog.h"
#include "game/watchers/dogTriggerHandler.h"
#include "game/watchers/turnDog.h"

using namespace watcherstest;

namespace {

// Tests a dog that walks, turns at trigger objects and runs once it detects the player, using a
// small animator controller whose flags select the states. Each test calls yard() first, which
// builds the scene, fills the fixture's pointers and raises GameManager::gameStart. Contacts are
// then simulated by calling OnTriggerEnter on a turner, the dog or the handler with a chosen
// collider, and the effects are read from the animator flags, the voice and the colliders.
AnimatorControllerPtr dogController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "dog";
    c->entryState = "walk";
    // The two turn clips differ in length so that a turn timed by the wrong clip ends at the wrong
    // moment: 2.5 lengths are 1.0 s for the left and 2.0 s for the right.
    c->states = {AnimState{.name = "walk", .length = 1.0f, .rootSpeed = 1.0f},
                 AnimState{.name = "turn_left", .length = 0.4f, .rootTurn = -90.0f},
                 AnimState{.name = "turn_right", .length = 0.8f, .rootTurn = 90.0f},
                 AnimState{.name = "run", .length = 0.5f, .rootSpeed = 4.0f}};
    c->flags = {"run", "left", "right"};
    c->transitions = {{"*", "run", {{"run", true}}},
                      {"walk", "turn_left", {{"left", true}}},
                      {"walk", "turn_right", {{"right", true}}}};
    return c;
}

class DogTest : public WatchersTest {
protected:
    Dog* dog = nullptr;
    Animator* anim = nullptr;
    AudioSource* voice = nullptr;
    BoxCollider* box = nullptr;
    CapsuleCollider* capsule = nullptr;
    std::vector<turnDog*> turners;
    TimeManager* timer = nullptr;

    void yard() {
        // yard() can run several times in one test, and pointers from the previous scene must not
        // stay in front, since the tests pick turners by index.
        turners.clear();
        Engine::get().loadFixture([&](Scene& s) {
            rig = buildRig(s);
            // The player stands along +x from the dog, hence the yaw of 90 expected in the chase.
            // At a root speed of 4 the dog covers about 12 of these 20 units in 3 s, so it is
            // still short of him.
            rig.body->transform().setPosition({20, 0, 0});
            GameObject& t = s.createObject("TimeManager");
            timer = &t.addComponent<TimeManager>();
            GameObject& g = s.createObject("Dog");
            box = &g.addComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {1, 1, 3};
            capsule = &g.addComponent<CapsuleCollider>();
            anim = &g.addComponent<Animator>();
            anim->setController(dogController());
            voice = &g.addComponent<AudioSource>();
            dog = &g.addComponent<Dog>();
            dog->move = "walk";
            dog->turn_left = "turn_left";
            dog->turn_right = "turn_right";
            dog->Bark_clip = clip("bark", 1.0f);
            // Left comes first, so turners[0] is the left turner and turners[1] the right one.
            for (bool left : {true, false}) {
                GameObject& turner = s.createObject(left ? "turn_left" : "turn_right");
                turners.push_back(&turner.addComponent<turnDog>());
                turners.back()->left = left;
                dog->Dog_turners.emplace_back(&turner);
            }
        }, 5);
        tick();
        GameManager::gameStart = true;
    }
};

TEST_F(DogTest, ATurnLastsTwoAndAHalfClipLengthsAndEndsSquareToItsParent) {
    struct Case {
        bool left;
        const char* flag;
        float clipLength;
        float endYaw;
    };
    for (const Case c : {Case{true, "left", 0.4f, 0.0f}, Case{false, "right", 0.8f, 180.0f}}) {
        SCOPED_TRACE(c.flag);
        yard();
        // Starting askew tells squaring up from merely adding the turn: 37 - 90 or 37 + 90 would
        // end at neither 0 nor 180.
        dog->transform().setEulerAngles({0, 37, 0});
        turners[c.left ? 0 : 1]->OnTriggerEnter(*capsule);
        EXPECT_TRUE(anim->getBool(c.flag));
        // Samples 0.05 s before and after the expected end: 0.95 s and 1.05 s for the left turn,
        // 1.95 s and 2.05 s for the right.
        runFor(2.5 * c.clipLength - 0.05);
        EXPECT_TRUE(anim->getBool(c.flag));
        runFor(0.1);
        EXPECT_FALSE(anim->getBool(c.flag));
        EXPECT_EQ(anim->currentState(), "walk");
        EXPECT_NEAR(dog->transform().localEulerAngles().y, c.endYaw, 0.01f);
    }
}

TEST_F(DogTest, OnlyTheDogsCapsuleTurnsItNotItsDetectionBoxNorAnythingElse) {
    yard();
    turners[0]->OnTriggerEnter(*box);
    turners[0]->OnTriggerEnter(touching(scene(), "Player", "Player"));
    // A capsule on another object: the collider's type alone must not be enough, just as the box
    // shows that belonging to the dog is not.
    Collider& stray = scene().createObject("Cat").addComponent<CapsuleCollider>();
    turners[0]->OnTriggerEnter(stray);
    EXPECT_FALSE(anim->getBool("left"));
}

TEST_F(DogTest, ThePlayerByNameSetsItOffBarkingRunningAndFailingTheDayEachTime) {
    yard();
    dog->OnTriggerEnter(touching(scene(), "Intruder", "Player"));  // tagged, but not the player's body
    EXPECT_FALSE(anim->getBool("run"));
    EXPECT_TRUE(GameManager::gameStart);

    turners[1]->OnTriggerEnter(*capsule);  // a turn under way
    Collider& player = *rig.body->getComponent<Collider>();
    dog->OnTriggerEnter(player);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_TRUE(anim->getBool("run"));
    EXPECT_FALSE(anim->getBool("right"));
    for (turnDog* t : turners) EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_FALSE(GameManager::gameStart);
    EXPECT_TRUE(timer->isInvoking("Show_FialScreen"));

    // The bark is not restarted while it sounds; the turn ended with its trigger.
    const size_t barks = voice->oneShots().size();
    dog->OnTriggerEnter(player);
    EXPECT_EQ(voice->oneShots().size(), barks);
    // Longer than the 2.0 s the interrupted right turn would have lasted, so anything left over
    // from it would have shown by now.
    runFor(3.0);
    EXPECT_FALSE(anim->getBool("right"));
    EXPECT_EQ(anim->currentState(), "run");
    // It keeps facing the player.
    EXPECT_NEAR(dog->transform().eulerAngles().y, 90.0f, 1.0f);
}

TEST_F(DogTest, TheHandlerVolumeSwitchesDetectionOffWhileThePlayerStandsInIt) {
    yard();
    GameObject& h = scene().createObject("dogTriggerHandler");
    auto& handler = h.addComponent<dogTriggerHandler>();
    handler.dog = &dog->gameObject();
    Collider& player = *rig.body->getComponent<Collider>();
    handler.OnTriggerEnter(player);
    EXPECT_FALSE(box->enabled());
    // The capsule has to stay on, because the turners react to it.
    EXPECT_TRUE(capsule->enabled());
    handler.OnTriggerExit(player);
    EXPECT_TRUE(box->enabled());
}

}  // namespace
