/*
 * Follows a click through Button to its bindings, which are either plain callbacks or an object
 * with a component name, an operation name and arguments as text. The Recorder component offers
 * such operations and adds each call to the fixture's list, so both order and converted arguments
 * can be compared.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class Recorder : public Component {
    TT_COMPONENT(Recorder)
public:
    // Not owned, and used without a check, so it must be set before an operation runs.
    std::vector<std::string>* calls = nullptr;
    void reflect(Reflector& r) override {
        // The int parameter is what makes "5" acceptable and "five" an error, since arguments are
        // bound as text.
        r.operation("Add", [this](int n) { calls->push_back("Add " + std::to_string(n)); });
        r.operation("Note", [this](std::string s) { calls->push_back("Note " + s); });
        r.operation("Ping", [this] { calls->push_back("Ping"); });
    }
};

class ButtonTest : public testutil::UiTest {
protected:
    void SetUp() override {
        // Comes first because the lines below already use the scene.
        UiTest::SetUp();
        target = &scene->createObject("Target");
        target->addComponent<Recorder>().calls = &calls;
        GameObject& root = canvas();
        button = &element(root, "Btn", 0, 0, 10, 10).addComponent<Button>();
    }
    GameObject* target = nullptr;
    Button* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, BindingsRunInOrderAndABadOneIsLoggedAndPassedOver) {
    GameObject& doomed = scene->createObject("Doomed");
    doomed.addComponent<Recorder>().calls = &calls;
    button->bind([this] { calls.push_back("callback"); });
    button->bind(*target, "Recorder", "Add", {"5"});
    button->bind(*target, "Recorder", "Missing");
    button->bind(*target, "Recorder", "Add", {"five"});
    button->bind(*target, "Nobody", "Ping");
    button->bind(doomed, "Recorder", "Ping");
    button->bind(*target, "Recorder", "Note", {"done"});
    // Destroyed after binding and followed by a frame, so the button is left with a binding whose
    // target has gone.
    scene->destroy(doomed);
    frames(1);

    EXPECT_TRUE(button->click());
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "Add 5", "Note done"}));
    EXPECT_TRUE(Log::contains("Recorder on Target has no operation Missing"));
    EXPECT_TRUE(Log::contains("Recorder.Add(five) does not take these arguments"));
    EXPECT_TRUE(Log::contains("Target has no Nobody"));
    EXPECT_TRUE(Log::contains("the target of Recorder.Ping() is missing"));
    // One line for each of the four bad bindings; the three good ones log nothing.
    EXPECT_EQ(Log::lines().size(), 4u);
}

TEST_F(ButtonTest, OnlyAnActiveEnabledInteractableButtonClicks) {
    button->bind(*target, "Recorder", "Ping");
    button->interactable = false;
    EXPECT_FALSE(button->click());
    button->interactable = true;
    button->setEnabled(false);
    EXPECT_FALSE(button->click());
    button->setEnabled(true);
    // The button itself stays active and enabled; its inactive parent alone stops the click.
    button->gameObject().parent()->setActive(false);
    EXPECT_FALSE(button->click());
    EXPECT_TRUE(calls.empty());
    button->gameObject().parent()->setActive(true);
    EXPECT_TRUE(button->click());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ButtonTest, ABindingAddedDuringAClickRunsFromTheNextClick) {
    // The callback adds to the button's bindings while the click is still going through them, so
    // that walk must cope with the list growing.
    button->bind([this] {
        calls.push_back("first");
        button->bind([this] { calls.push_back("added"); });
    });
    button->click();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    button->click();
    // The second click runs the two bindings it started with; the one it adds itself would wait
    // for a third.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

}  // namespace
