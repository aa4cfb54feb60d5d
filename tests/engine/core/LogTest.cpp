// The debug log's capture and the printable form of hostile text.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Log;

namespace {

TEST(LogTest, CapturesEveryLevel) {
    Log::clear();
    Log::info("Stoping walking sound");
    Log::warn("a warning");
    Log::error("an error");
    ASSERT_EQ(Log::lines().size(), 3u);
    EXPECT_TRUE(Log::contains("walking sound"));
    EXPECT_TRUE(Log::contains("an error"));
    EXPECT_FALSE(Log::contains("Stopping"));
    Log::clear();
    EXPECT_TRUE(Log::lines().empty());
}

TEST(LogTest, PrintableEscapesControlsAndBrokenUtf8Only) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Day # 3", "Day # 3"},
        {"D\xc3\xad" "a", "D\xc3\xad" "a"},                    // valid UTF-8 stays
        {"\xe2\x82\xac 5", "\xe2\x82\xac 5"},            // euro sign
        {"\xf0\x9f\x8f\xa0", "\xf0\x9f\x8f\xa0"},        // four bytes
        {"a\x1b[31mb", "a\\x1b[31mb"},                   // terminal escape
        {"line\nbreak\t", "line\\x0abreak\\x09"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\xff\xfe", "\\xff\\xfe"},                      // not UTF-8
        {"\xc3", "\\xc3"},                               // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                      // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},             // surrogate
        {"\xc2\x9b", "\\xc2\\x9b"},                      // C1 control
        {"\x7f", "\\x7f"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::printable(c.in), c.out) << c.out;
}

}  // namespace
