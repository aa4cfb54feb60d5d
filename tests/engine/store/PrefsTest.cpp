/*
 * Checks that Prefs passes calls to the Store given to use(), or to a fallback when given null,
 * and that addInt clamps to the range of int. The choice is shared by the whole process and made
 * with a raw pointer, so each test calls use(nullptr) before its local store is destroyed.
 */
#include "engine/store/Prefs.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Prefs;
using engine::Store;

TEST(Prefs, UsesTheChosenStoreAndFallsBackToMemory) {
    Prefs::use(nullptr);
    Prefs::setInt("Cash", 5);  // no store chosen: still works
    EXPECT_EQ(Prefs::getInt("Cash"), 5);

    auto store = Store::inMemory();
    Prefs::use(store.get());
    EXPECT_EQ(&Prefs::current(), store.get());
    EXPECT_FALSE(Prefs::hasKey("Cash"));
    Prefs::setString("nameOfPlayer", "Sam");
    EXPECT_EQ(store->getString("nameOfPlayer"), "Sam");
    Prefs::deleteAll();
    EXPECT_EQ(store->size(), 0u);

    Prefs::use(nullptr);
    // The fallback kept its 5: the deleteAll above emptied only the store chosen then.
    EXPECT_EQ(Prefs::getInt("Cash"), 5);
    Prefs::deleteAll();
}

TEST(Prefs, AddIntSaturatesInsteadOfWrapping) {
    struct Case {
        bool present;
        int start;
        int delta;
        int def;
        int expected;
    };
    const Case cases[] = {
        {true, 100, -30, 0, 70},
        {false, 0, 3, 7, 10},  // absent: starts from the default
        {true, INT_MAX - 5, 10, 0, INT_MAX},
        {true, INT_MAX, INT_MAX, 0, INT_MAX},
        {true, INT_MIN + 5, -10, 0, INT_MIN},
        {true, INT_MIN, INT_MIN, 0, INT_MIN},
        {true, INT_MAX, INT_MIN, 0, -1},
    };
    auto store = Store::inMemory();
    Prefs::use(store.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.delta);
        // Without this, the absent case would find the 70 left by the case before it.
        store->deleteAll();
        if (c.present) store->setInt("Cash", c.start);
        Prefs::addInt("Cash", c.delta, c.def);
        EXPECT_EQ(Prefs::getInt("Cash"), c.expected);
    }
    Prefs::use(nullptr);
}
