// Text being typed out is laid out whole once: each part shown stands where it stays, so the
// objective neither re-centres nor re-wraps while it types.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/CanvasDrawer.h"
#include "engine/render/TextCache.h"

using namespace engine;

TEST(TypedTextLayout, EveryPrefixStandsWhereTheWholeTextPutsIt) {
    TextCache text;
    std::string error;
    if (!text.init(error)) GTEST_SKIP() << error;
    const std::string whole = "Practice day. Peek through the window, go in and take valuables worth 100.";
    const PxRect box{100, 100, 680, 220};
    const auto full = CanvasDrawer::placeText(text, whole, box, 30, false, TextAlign::Center);
    ASSERT_GE(full.size(), 2u);  // it wraps
    for (std::size_t n : {std::size_t{1}, std::size_t{9}, std::size_t{40}, whole.size() - 3}) {
        SCOPED_TRACE(n);
        const auto part = CanvasDrawer::placeText(text, whole.substr(0, n), box, 30, false, TextAlign::Center, true, whole);
        ASSERT_FALSE(part.empty());
        ASSERT_LE(part.size(), full.size());
        for (std::size_t i = 0; i < part.size(); ++i) {
            EXPECT_EQ(full[i].text.rfind(part[i].text, 0), 0u) << part[i].text;  // the start of the same line
            EXPECT_FLOAT_EQ(part[i].where.x, full[i].where.x);
            EXPECT_FLOAT_EQ(part[i].where.y, full[i].where.y);
        }
    }
    // Without the whole, a short start is centred on its own (as plain text is).
    const auto alone = CanvasDrawer::placeText(text, whole.substr(0, 9), box, 30, false, TextAlign::Center);
    EXPECT_GT(alone[0].where.x, full[0].where.x);
}

TEST(TypedTextLayout, WrappedTextTallerThanItsBoxShrinksToFitItAndTypesInPlace) {
    TextCache text;
    std::string error;
    if (!text.init(error)) GTEST_SKIP() << error;
    std::string whole;
    while (whole.size() < 420) whole += "Take the path on the right to his conservatory and wait for the bang. ";
    const PxRect box{100, 100, 680, 220};
    const auto full = CanvasDrawer::placeText(text, whole, box, 30, false, TextAlign::Center);
    ASSERT_FALSE(full.empty());
    EXPECT_LT(full.front().px, 30);
    EXPECT_GE(full.front().where.y, box.y);
    EXPECT_LE(full.back().where.y + full.back().where.h, box.y + box.h);
    const auto part = CanvasDrawer::placeText(text, whole.substr(0, 200), box, 30, false, TextAlign::Center, true, whole);
    ASSERT_FALSE(part.empty());
    EXPECT_EQ(part.front().px, full.front().px);
    EXPECT_FLOAT_EQ(part.front().where.y, full.front().where.y);
    // Short text keeps its size.
    EXPECT_EQ(CanvasDrawer::placeText(text, "Take the key.", box, 30, false, TextAlign::Center).front().px, 30);
}
