// Ref<T> handles across destroy.
#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

class RefTest : public CoreTest {};

TEST_F(RefTest, ReadsEmptyOnlyAfterTheFrameOfTheDestroy) {
    Probe* p = nullptr;
    GameObject* child = nullptr;
    // The pointers are filled inside the builder because the scene exists only while it is being
    // built there; they dangle once the destroy has gone through.
    fixture([&](Scene& s) {
        GameObject& g = s.createObject("A");
        p = &g.addComponent<Probe>();
        child = &s.createObject("Child", &g);
    });
    Ref<GameObject> object(p->gameObject());
    Ref<Probe> component(p);
    Ref<GameObject> childRef(child);
    Ref<Component> base = component;

    bool presentInLateUpdate = false;
    // Update asks for the destroy, yet LateUpdate of the same frame must still find all three
    // handles filled.
    p->onUpdate = [&](Probe& self) { self.gameObject().scene().destroy(self.gameObject()); };
    p->onLateUpdate = [&](Probe&) { presentInLateUpdate = object && component && childRef; };
    tick();
    EXPECT_TRUE(presentInLateUpdate);
    // The child goes with its parent, and a handle converted to the base type empties like the one
    // it was made from.
    for (bool present : {bool(object), bool(component), bool(childRef), bool(base)}) EXPECT_FALSE(present);
    // Expired means a target was set and is gone; a handle left empty or reset is not expired.
    EXPECT_TRUE(object.expired());
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_TRUE(object == Ref<GameObject>());
}

TEST_F(RefTest, EmptyHandlesAndReset) {
    Ref<GameObject> none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.expired());
    Probe& p = oneProbe();
    Ref<Probe> r(p);
    EXPECT_EQ(r.get(), &p);
    r.reset();
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.expired());
}

TEST_F(RefTest, SceneLoadEmptiesHandlesIntoTheOldScene) {
    Probe& p = oneProbe();
    Ref<Probe> r(p);
    // Building another scene replaces the old one at once, without a tick, so p must not be read
    // after this.
    fixture([](Scene&) {});
    EXPECT_FALSE(r);
}

}  // namespace
