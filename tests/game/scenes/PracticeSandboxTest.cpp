// The practice house plays on a copy of the saved state: what it books (cash, items, a "robbed
// house" of its own index) is dropped when it is left, and the real values come back untouched.
#include "SceneFixture.h"
#include "engine/store/Store.h"

using namespace scenetest;

namespace {
class PracticeSandboxTest : public SceneTest {};
}  // namespace

TEST_F(PracticeSandboxTest, WhatThePracticeHouseBooksIsDroppedWhenItIsLeft) {
    auto real = Store::inMemory();
    Prefs::use(real.get());
    Prefs::setInt("Cash", 40);
    Prefs::setInt("RobbedHouses", 3);

    load("practice");
    EXPECT_NE(&Prefs::current(), real.get());
    EXPECT_EQ(Prefs::getInt("Cash"), 40) << "the copy starts with the player's values";
    Prefs::setInt("Cash", 140);
    Prefs::setInt("RobbedHouses", 100);
    Prefs::setInt("Item0", 1);
    EXPECT_EQ(real->getInt("Cash"), 40);

    load("MainMenu");
    EXPECT_EQ(&Prefs::current(), real.get());
    EXPECT_EQ(Prefs::getInt("Cash"), 40);
    EXPECT_EQ(Prefs::getInt("RobbedHouses"), 3);
    EXPECT_FALSE(Prefs::hasKey("Item0"));

    load("practice");
    EXPECT_EQ(Prefs::getInt("Cash"), 40) << "each visit starts again from the real values";
    Engine::reset();
    EXPECT_EQ(&Prefs::current(), real.get());
    Prefs::use(nullptr);
}
