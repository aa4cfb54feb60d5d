// Finding objects by name, tag and component type sees active objects only.
#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

class FindTest : public CoreTest {
protected:
    // Builds a switched-off White_Hats and an active Door0. Inner is never switched off itself but
    // sits below White_Hats, so it is inactive only through its parent. Inner and Door0 share the
    // tag Door.
    void SetUp() override {
        CoreTest::SetUp();
        fixture([&](Scene& s) {
            GameObject& hidden = s.createObject("White_Hats");
            hidden.setTag("Hat");
            hidden.addComponent<Probe>().label = "hidden";
            hidden.setActive(false);
            GameObject& shown = s.createObject("Door0");
            shown.setTag("Door");
            shown.addComponent<Probe>().label = "shown";
            GameObject& inHidden = s.createObject("Inner", &hidden);
            inHidden.setTag("Door");
        });
    }
};

TEST_F(FindTest, SeesActiveObjectsOnly) {
    Scene& s = eng().activeScene();
    EXPECT_EQ(s.find("White_Hats"), nullptr);
    EXPECT_EQ(s.find("Inner"), nullptr);
    ASSERT_NE(s.findAny("White_Hats"), nullptr);
    EXPECT_EQ(s.find("Door0")->name(), "Door0");
    EXPECT_EQ(s.findWithTag("Hat"), nullptr);
    // Two objects carry this tag, but Inner is left out because of its inactive parent.
    EXPECT_EQ(s.findAllWithTag("Door").size(), 1u);
    EXPECT_EQ(s.findObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(s.findObjectOfType<Probe>()->label, "shown");
    EXPECT_EQ(s.findComponentsByTypeName("Probe").size(), 1u);
    // The second argument lets inactive objects in, so the hidden probe counts as well.
    EXPECT_EQ(s.findComponentsByTypeName("Probe", true).size(), 2u);

    // Switching the parent on makes Inner active too, which raises the Door count from 1 to 2. The
    // scene:: functions are called without a scene and must agree with the active one.
    s.findAny("White_Hats")->setActive(true);
    EXPECT_NE(scene::find("White_Hats"), nullptr);
    EXPECT_EQ(scene::findAllWithTag("Door").size(), 2u);
}

TEST_F(FindTest, DestroyedObjectsAreNotFound) {
    Scene& s = eng().activeScene();
    // No tick follows, so the object must vanish from look-ups as soon as destroy is called, even
    // from findAny, which does return inactive objects.
    s.destroy(*s.find("Door0"));
    EXPECT_EQ(s.find("Door0"), nullptr);
    EXPECT_EQ(s.findAny("Door0"), nullptr);
    EXPECT_EQ(s.findObjectOfType<Probe>(), nullptr);
}

TEST_F(FindTest, ChildrenLookUps) {
    GameObject& hats = *eng().activeScene().findAny("White_Hats");
    EXPECT_EQ(hats.findChild("Inner")->name(), "Inner");  // inactive ones too
    EXPECT_EQ(hats.findChild("Nope"), nullptr);
    EXPECT_EQ(hats.findChild(""), nullptr);
    Probe& deep = hats.findChild("Inner")->addComponent<Probe>();
    EXPECT_EQ(hats.getComponentInChildren<Probe>(), nullptr);  // inactive subtree skipped
    hats.getComponent<Probe>()->setEnabled(true);
    // With true the search takes White_Hats' own probe and the one just added to Inner, giving 2.
    EXPECT_EQ(hats.getComponentsInChildren<Probe>(true).size(), 2u);
    // The search starts at the object itself, so Inner's own probe wins over the one on its
    // parent.
    EXPECT_EQ(hats.findChild("Inner")->getComponentInParent<Probe>(), &deep);
    EXPECT_EQ(hats.componentByTypeName("Probe"), hats.getComponent<Probe>());
}

TEST_F(FindTest, PathsWalkDownFromAnyObjectOfTheFirstName) {
    Scene& s = eng().activeScene();
    GameObject* hats = s.findAny("White_Hats");
    EXPECT_EQ(s.findPath("White_Hats"), hats);  // inactive ones too
    EXPECT_EQ(s.findPath("White_Hats/Inner"), hats->findChild("Inner"));
    // Covers a missing child, a missing root, an empty last part, an empty path, and an Inner that
    // exists but is not below Door0.
    for (const char* missing : {"White_Hats/Nope", "Nope/Inner", "White_Hats/", "", "Door0/Inner"})
        EXPECT_EQ(s.findPath(missing), nullptr) << missing;
}

}  // namespace
