/*
 * Checks that text typed into an input field is filtered and then capped by characters, not bytes.
 * A helper makes a fresh field with a given limit; the tests feed it raw bytes and read the text
 * back. One test runs a table of single inputs, the other takes one field through typing, deleting
 * and outside changes, so its steps depend on their order.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class InputFieldTest : public testutil::UiTest {
protected:
    InputField& field(int limit) {
        auto& f = scene->createObject("Name").addComponent<InputField>();
        f.characterLimit = limit;
        return f;
    }
};

struct TypeCase {
    const char* what;
    std::string typed;
    int limit;
    std::string expected;
};

TEST_F(InputFieldTest, TypedTextDropsControlsAndBadBytesAndIsCappedInCharacters) {
    // The literals are split because a hex escape takes in every hex digit after it: "\x7f" "b"
    // joined up would be read as \x7fb.
    const TypeCase cases[] = {
        {"newline, tab, escape", "ab\ncd\t\x1b[2J", 16, "abcd[2J"},
        {"delete and C1 controls", "a\x7f" "b\xc2\x85" "c", 16, "abc"},
        {"stray and truncated bytes", "a\xff" "b\xc3", 16, "ab"},
        {"overlong slash", "a\xc0\xaf" "b", 16, "ab"},
        {"surrogate", "a\xed\xa0\x80" "b", 16, "ab"},
        {"beyond U+10FFFF", "a\xf4\x90\x80\x80" "b", 16, "ab"},
        {"cap counts characters, not bytes", "\xc3\xa9\xc3\xa9\xe2\x82\xac" "xyz", 3, "\xc3\xa9\xc3\xa9\xe2\x82\xac"},
        {"four-byte characters kept whole", "\xf0\x9f\x98\x80" "ab", 2, "\xf0\x9f\x98\x80" "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InputField& f = field(c.limit);
        f.type(c.typed);
        EXPECT_EQ(f.text, c.expected);
    }
}

TEST_F(InputFieldTest, TypingStopsAtTheLimitAndBackspaceRemovesOneCharacter) {
    InputField& f = field(4);
    f.type("ab");
    // Two of four places are left, so c and the three-byte euro sign go in and d and e are
    // dropped.
    f.type("c\xe2\x82\xac" "de");
    EXPECT_EQ(f.text, "abc\xe2\x82\xac");
    EXPECT_EQ(f.characterCount(), 4);
    f.backspace();
    EXPECT_EQ(f.text, "abc");
    f.backspace();
    f.backspace();
    f.backspace();
    f.backspace();
    EXPECT_EQ(f.text, "");

    // A text set from outside is cleaned when typing goes on.
    f.text = "x\ny";
    f.type("z");
    EXPECT_EQ(f.text, "xyz");
    // The control byte must not use up a place, or only three digits would fit.
    f.setText("\x01" "12345");
    EXPECT_EQ(f.text, "1234");

    // No limit still has a bound.
    InputField& open = field(0);
    open.type(std::string(1000, 'a'));
    EXPECT_EQ(open.characterCount(), InputField::kMaxCharacters);
}

}  // namespace
