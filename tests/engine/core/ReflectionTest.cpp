// Reflected fields and operations: the names the scenario runner and button bindings go through.
#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

enum class Mode { Walk, Run };

// Holds one field for each kind the tests read or write as text, plus operations that leave a
// trace in the fields.
class Exposed : public Component {
    TT_COMPONENT(Exposed)
public:
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Vec3 v{};
    Mode m = Mode::Walk;
    Ref<GameObject> target;
    Ref<Probe> probe;
    std::vector<int> list{1, 2, 3};
    // Written by Hello and Text, so a test can tell that the operation's body really ran and with
    // which argument.
    std::string got;
    // Fields are bound by reference to the members, so a write through the reflection lands in the
    // component itself.
    void reflect(Reflector& r) override {
        r.field("b", b);
        r.field("i", i);
        r.field("f", f);
        r.field("s", s);
        r.field("v", v);
        r.field("m", m);
        r.field("target", target);
        r.field("probe", probe);
        r.field("list", list);
        r.operation("Hello", [this] { got = "hello"; });
        // The lambda's parameter type decides how the argument text is treated: a string arrives
        // as it is, a float or bool has to parse first.
        r.operation("Text", [this](const std::string& t) { got = t; });
        r.operation("Float", [this](float x) { f = x; });
        r.operation("Flag", [this](bool x) { b = x; });
    }
};

class ReflectionTest : public CoreTest {};

TEST_F(ReflectionTest, FieldsReadAndWriteAsText) {
    Exposed* e = nullptr;
    fixture([&](Scene& s) { e = &s.createObject("Holder").addComponent<Exposed>(); });
    // One reflection serves the whole table: a get after a set reads the member's new value
    // without collecting the fields again.
    Reflection r = e->reflection();
    struct Case {
        const char* field;
        const char* value;
        bool accepted;
        const char* reads;
    };
    // Rows run in order and build on each other, as a refused value must leave the former one: i
    // takes -12, then 1.5, empty text and a number too large for an int all still read -12.
    // Vectors take commas or spaces, and an enum goes by its number, so 1 gives Run.
    const Case cases[] = {
        {"b", "true", true, "true"},   {"b", "yes", false, "true"},   {"i", "-12", true, "-12"},
        {"i", "1.5", false, "-12"},    {"i", "", false, "-12"},       {"i", "99999999999", false, "-12"},
        {"f", "2.5", true, "2.5"},     {"f", "3", true, "3"},         {"f", "nan", false, "3"},
        {"f", "1e999", false, "3"},    {"s", "a b", true, "a b"},     {"v", "1, 2 3", true, "1 2 3"},
        {"v", "1 2", false, "1 2 3"},  {"m", "1", true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " <- '" << c.value << "'");
        const FieldAccess* f = r.findField(c.field);
        // Must be an ASSERT, since the pointer is used on the next lines.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->set(c.value), c.accepted);
        EXPECT_EQ(f->get(), c.reads);
    }
    EXPECT_EQ(e->m, Mode::Run);
    // An empty reference reads as null, a filled one as the name of its object.
    EXPECT_EQ(r.findField("target")->get(), "null");
    // The setter itself is an empty function here, so callers have to test it before calling it.
    EXPECT_FALSE(r.findField("target")->set);  // read-only
    e->target = Ref<GameObject>(e->gameObject());
    EXPECT_EQ(e->reflection().findField("target")->get(), "Holder");
    // The list shows as a single number, not as its elements.
    EXPECT_EQ(r.findField("list")->get(), "3");
    EXPECT_EQ(r.findField("nope"), nullptr);
}

// References are set by the object found (house files name it by path): a reference to an object
// takes the object, a reference to a component takes that object's component of its type.
TEST_F(ReflectionTest, ReferencesAreSetToAnObjectOrItsComponent) {
    Exposed* e = nullptr;
    GameObject* withProbe = nullptr;
    GameObject* bare = nullptr;
    fixture([&](Scene& s) {
        e = &s.createObject("Holder").addComponent<Exposed>();
        withProbe = &s.createObject("Lamp");
        withProbe->addComponent<Probe>();
        bare = &s.createObject("Bare");
    });
    Reflection r = e->reflection();
    EXPECT_TRUE(r.findField("target")->setObject(withProbe));
    EXPECT_EQ(e->target.get(), withProbe);
    // Given an object, this finds the Probe on it and stores that component rather than the
    // object.
    EXPECT_TRUE(r.findField("probe")->setObject(withProbe));
    EXPECT_EQ(e->probe.get(), withProbe->getComponent<Probe>());
    EXPECT_FALSE(r.findField("probe")->setObject(bare));  // no Probe there: left as it was
    EXPECT_EQ(e->probe.get(), withProbe->getComponent<Probe>());
    // Null is accepted and clears the reference, unlike an object without the component, which is
    // refused.
    EXPECT_TRUE(r.findField("probe")->setObject(nullptr));
    EXPECT_EQ(e->probe.get(), nullptr);
    EXPECT_FALSE(r.findField("i")->setObject);  // only references take objects
}

TEST_F(ReflectionTest, OperationsByNameCheckTheirArgument) {
    Exposed* e = nullptr;
    fixture([&](Scene& s) { e = &s.createObject("Holder").addComponent<Exposed>(); });
    EXPECT_TRUE(e->callOperation("Hello"));
    EXPECT_EQ(e->got, "hello");
    const std::string word[] = {"door"};
    EXPECT_TRUE(e->callOperation("Text", word));
    EXPECT_EQ(e->got, "door");
    // A count of arguments that does not fit the operation is refused, just like a text that does
    // not parse.
    EXPECT_FALSE(e->callOperation("Text"));  // missing argument
    const std::string notNumber[] = {"x"};
    EXPECT_FALSE(e->callOperation("Float", notNumber));
    const std::string number[] = {"0.25"};
    EXPECT_TRUE(e->callOperation("Float", number));
    EXPECT_FLOAT_EQ(e->f, 0.25f);
    EXPECT_FALSE(e->callOperation("Missing"));
    EXPECT_EQ(e->reflection().findOperation("Flag")->arity, 1);
}

}  // namespace
