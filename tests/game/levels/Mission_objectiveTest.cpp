// The objective typewriter: one character per step on real time, a tick per step, Skip shows the
// whole text at the next step.
#include "game/levels/Mission_objective.h"

#include <vector>

#include "LevelsFixture.h"

namespace levelstest {
namespace {

using game::Mission_objective;

class Mission_objectiveTest : public LevelsTest {
protected:
    void load(const std::string& objective, int startIndex = 0) {
        Engine::get().loadFixture(
            [&](Scene& s) {
                GameObject& screen = s.createObject("Mission_objective");
                screen.addComponent<AudioSource>();  // the screen's first source: not the typewriter
                typewriter = &screen.addComponent<AudioSource>();
                typewriter->clip = longClip("typewriter");
                day = &text(s, "Day", &screen);
                typed = &text(s, "Objective", &screen);
                mo = &screen.addComponent<Mission_objective>();
                mo->day_num = day;
                mo->text_tobeDisplayed = typed;
                mo->Char_array = objective;
                mo->speed = 0.1f;
                mo->character_index = startIndex;
            },
            5);
    }
    int ticks() const { return static_cast<int>(typewriter->oneShots().size()); }

    // Runs `seconds` of real time and records the text after every tick.
    std::vector<std::string> typedFor(double seconds) {
        std::vector<std::string> steps;
        const double end = Time::unscaledTime() + seconds;
        int seen = ticks();
        while (Time::unscaledTime() < end) {
            frames(1);
            for (; seen < ticks(); ++seen) steps.push_back(typed->text);
        }
        return steps;
    }

    AudioSource* typewriter = nullptr;
    Text* day = nullptr;
    Text* typed = nullptr;
    Mission_objective* mo = nullptr;
};

TEST_F(Mission_objectiveTest, ShowsTheDayAndTypesNPlusOneSteps) {
    load("abc");
    frames(1);
    EXPECT_EQ(day->text, "Day # 5");
    EXPECT_EQ(mo->Typewritersound_source.get(), typewriter);
    EXPECT_EQ(mo->audios.size(), 2u);
    EXPECT_EQ(ticks(), 0);  // the first step comes after one wait

    EXPECT_EQ(typedFor(1.0), (std::vector<std::string>{"", "a", "ab", "abc"}));
    EXPECT_EQ(mo->character_index, 4);
}

TEST_F(Mission_objectiveTest, TypesOnRealTimeWhileTheGameIsPaused) {
    load("abc");
    Time::setTimeScale(0.0f);
    EXPECT_EQ(typedFor(0.55).size(), 4u);
    EXPECT_EQ(typed->text, "abc");
}

TEST_F(Mission_objectiveTest, SkipShowsTheWholeTextAtTheNextStep) {
    load("abcdef");
    ASSERT_EQ(typedFor(0.28), (std::vector<std::string>{"", "a"}));
    mo->Skip();
    EXPECT_EQ(typed->text, "a");  // not at once
    EXPECT_EQ(typedFor(1.0), (std::vector<std::string>{"abcdef"}));

    mo->Skip();  // after typing has finished: the same text once more, one more tick
    EXPECT_EQ(typedFor(1.0), (std::vector<std::string>{"abcdef"}));
}

TEST_F(Mission_objectiveTest, SkipBeforeTheFirstStepShowsTheWholeTextAtIt) {
    load("abc");
    frames(1);
    mo->Skip();
    EXPECT_EQ(typedFor(1.0), (std::vector<std::string>{"abc"}));
}

TEST_F(Mission_objectiveTest, IndexBeyondTheTextTypesNothing) {
    load("abc", 10);
    EXPECT_TRUE(typedFor(1.0).empty());
    EXPECT_EQ(typed->text, "");
}

TEST_F(Mission_objectiveTest, CountsCharactersNotBytes) {
    load("n\xC3\xA9!");  // "né!"
    EXPECT_EQ(mo->textLength(), 3);
    EXPECT_EQ(typedFor(1.0), (std::vector<std::string>{"", "n", "n\xC3\xA9", "n\xC3\xA9!"}));
}

TEST_F(Mission_objectiveTest, StrayLeadingByteDoesNotHideTheEndOfTheText) {
    load("\xA9" "ab");  // a broken character before the first one
    EXPECT_EQ(mo->textLength(), 2);
    EXPECT_EQ(typedFor(1.0), (std::vector<std::string>{"", "\xA9" "a", "\xA9" "ab"}));
}

TEST_F(Mission_objectiveTest, StopsWhenTheScreenIsSwitchedOff) {
    load("abcdef");
    typedFor(0.25);
    mo->gameObject().setActive(false);
    mo->gameObject().setActive(true);
    EXPECT_TRUE(typedFor(1.0).empty());
}

}  // namespace
}  // namespace levelstest
