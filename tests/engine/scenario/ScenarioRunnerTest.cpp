// The scenario language against a small fixture game: two scenes with doors and a counter.
#include "engine/scenario/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <limits>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/ads/AdsControl.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoredTime.h"

using namespace engine;

namespace {

// Its fields cover a bool, an int, a float, a text and a reference, and its operations take no
// argument, a number or a text, so scripts can try each kind of conversion.
class Door : public Component {
    TT_COMPONENT(Door)
public:
    bool isOpen = false;
    int knocks = 0;
    float speed = 1.5f;
    std::string label = "front door";
    // The fixture never fills it in, so it reads as null, and a script that tries to set it is
    // told that it is read-only.
    Ref<GameObject> key;
    // Scripts use the names given here, not the C++ ones. The failure tests also expect them
    // listed in this order, as in "operations: Open, Knock", so a new entry belongs at the end.
    void reflect(Reflector& r) override {
        r.field("isOpen", isOpen);
        r.field("knocks", knocks);
        r.field("speed", speed);
        r.field("label", label);
        r.field("key", key);
        r.operation("Open", [this] {
            isOpen = true;
            Log::info("Door opened: " + name());
        });
        r.operation("Knock", [this](int n) { knocks += n; });
        r.operation("Rename", [this](std::string s) { label = std::move(s); });
    }
};

// Counts its Updates, so a script can see how many frames ran in its scene.
class Counter : public Component {
    TT_COMPONENT(Counter)
public:
    int updates = 0;
    // Taken once in Awake, it tells which scene this counter was created in. That is how a script
    // sees that "load" has not switched scenes until a frame has run.
    std::string sceneName;
    void Awake() override { sceneName = scene::activeName(); }
    void Update() override { ++updates; }
    void reflect(Reflector& r) override {
        r.field("updates", updates);
        r.field("sceneName", sceneName);
    }
};

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // The engine, the log and the saved values outlive a single test, so each one is emptied
    // first. A line left in the log by another test could otherwise satisfy "expect log".
    void SetUp() override {
        Engine::reset();
        Log::clear();
        Prefs::use(nullptr);
        Prefs::deleteAll();
        Engine& e = Engine::get();
        // The order sets the numbers that "load" accepts: 0 is MainMenu and 1 is House. The
        // failure tests expect this list word for word in a message.
        e.setBuildList({
            {"MainMenu", [](Scene& s) { s.createObject("Menu").addComponent<Counter>(); }},
            {"House",
             [](Scene& s) {
                 s.createObject("Tally").addComponent<Counter>();
                 s.createObject("FrontDoor").addComponent<Door>();
                 // With a second active door, a bare "Door.field" is ambiguous in House, so
                 // scripts there have to write Object/Door.field.
                 Door& back = s.createObject("BackDoor").addComponent<Door>();
                 back.label = "back door";
                 GameObject& cellar = s.createObject("CellarDoor");
                 cellar.addComponent<Door>().label = "cellar";
                 // An inactive door can be reached only through its object's name, which one of
                 // the scripts does.
                 cellar.setActive(false);
             }},
        });
        // This scene is outside the numbered list and is loaded by name. It has a single door, so
        // here a bare "Door" is enough.
        e.addExtraScene({"practice", [](Scene& s) {
                             s.createObject("Tally").addComponent<Counter>();
                             s.createObject("OnlyDoor").addComponent<Door>();
                         }});
        // Scripts that load nothing run in MainMenu, whose Counter starts at 0. If the load fails,
        // the test body is skipped.
        ASSERT_TRUE(e.loadSceneNow(0));
    }
    void TearDown() override {
        Engine::reset();
        // The clock scripts replace the wall clock for the whole process, so the real one is put
        // back for the tests that follow.
        Time::useSystemWallClock();
        Prefs::deleteAll();
    }
    // Runs within a test share the runner, its step and the current scene, so a second script
    // carries on where the first one stopped. The name "test.scn" appears in the messages that are
    // checked.
    ScenarioResult run(std::string_view script) { return runner.runText(script, "test.scn"); }
    ScenarioRunner runner;
};

TEST_F(ScenarioRunnerTest, APassingScript) {
    // The two Knock calls reach the same door, once by component and once by object name, so 3 + 4
    // gives 7. The limit of 10.5 shows that an int field is compared as a number and not cut to a
    // whole one.
    const auto r = run(R"(# a comment, then a blank line

load practice              # takes effect with the next frame
expect Counter.sceneName == MainMenu
frames 1
expect Counter.sceneName == practice
expect Counter.updates == 1
frames 9
expect Counter.updates >= 10
expect Counter.updates < 10.5
set Door.speed 2.25
expect Door.speed == 2.25
expect Door.speed != 2
call Door.Open
expect Door.isOpen == true
expect Door.isOpen != false
call Door.Knock 3
call OnlyDoor/Door.Knock 4
expect OnlyDoor/Door.knocks == 7
call Door.Rename "side door"
expect Door.label == "side door"
expect Door.key == null
expect log "Door opened: OnlyDoor"
)");
    EXPECT_TRUE(r.passed) << r.message();
    EXPECT_EQ(r.frames, 10);
}

TEST_F(ScenarioRunnerTest, LoadByIndexAndSeveralInstances) {
    // The script is meant to stop at its last line: both FrontDoor and BackDoor are active there,
    // so the bare "Door" cannot be resolved. That counts as an error in the script and not as a
    // failed expectation.
    const auto r = run(
        "load 1\n"
        "frames 1\n"
        "expect Tally/Counter.sceneName == House\n"
        "expect CellarDoor/Door.label == cellar\n"  // inactive objects can be named
        "set BackDoor/Door.isOpen true\n"
        "expect Door.isOpen == true\n");
    EXPECT_FALSE(r.passed);
    EXPECT_TRUE(r.scriptError);
    EXPECT_EQ(r.line, 6);
    EXPECT_EQ(r.error, "several Door components; name one as Object/Door.field");
}

TEST_F(ScenarioRunnerTest, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    // A comparison that does not hold is checked through expected and found, a faulty script
    // through a part of its error text; the fields of the other kind stay empty.
    struct Case {
        std::string script;
        int line;
        bool scriptError;
        std::string expected, found, error;  // error: a part of the message
    };
    const std::string house = "load 1\nframes 1\n";  // lines 1 and 2
    // The first four are sound scripts whose expectation fails; the rest are faulty scripts. For
    // an equality, expected is the bare value, while other comparisons keep their sign, as in ">
    // 2". The wait of 24h is 86400 seconds, which passes 2000000 frames at any step below 0.0432
    // seconds.
    const Case cases[] = {
        {house + "expect FrontDoor/Door.isOpen == true", 3, false, "true", "false", ""},
        {house + "expect FrontDoor/Door.knocks > 2", 3, false, "> 2", "0", ""},
        {house + "expect FrontDoor/Door.label == \"back door\"", 3, false, "back door", "front door", ""},
        {"expect log \"never written\"", 1, false, "a log line containing \"never written\"", "", ""},
        {"jump 3", 1, true, "", "", "unknown command 'jump'"},
        {"store fly", 1, true, "", "", "did you mean one of: store clear, store expect, store memory, store set, store set_text"},
        {"frames many", 1, true, "", "", "usage: frames N"},
        {"frames -1", 1, true, "", "", "usage: frames N"},
        {"frames 99999999", 1, true, "", "", "usage: frames N"},
        {"step 0", 1, true, "", "", "usage: step"},
        {"wait soon", 1, true, "", "", "usage: wait"},
        {"wait 24h", 1, true, "", "", "a wait of 24h is more than 2000000 frames at the current step"},
        {"load 7", 1, true, "", "", "there is no scene \"7\" (build list: 0 MainMenu, 1 House)"},
        {"load Attic", 1, true, "", "", "there is no scene \"Attic\""},
        {"expect Door.isOpen == \"true", 1, true, "", "", "syntax error: a quote is not closed"},
        {house + "expect Window.isOpen == true", 3, true, "", "", "there is no active Window component"},
        {house + "expect Garage/Door.isOpen == true", 3, true, "", "", "there is no object named \"Garage\""},
        {house + "expect Tally/Door.isOpen == true", 3, true, "", "", "\"Tally\" has no Door component (it has: Counter)"},
        {house + "expect FrontDoor/Door.colour == red", 3, true, "", "", "Door has no field colour (fields: isOpen,"},
        {house + "expect FrontDoor/Door.isOpen === true", 3, true, "", "", "unknown comparison '==='"},
        {house + "expect FrontDoor/Door.label < b", 3, true, "", "", "'<' needs numbers"},
        {house + "expect FrontDoor/Door.isOpen", 3, true, "", "", "usage: expect"},
        {house + "expect FrontDoorDoor.isOpen == true", 3, true, "", "", "there is no active FrontDoorDoor component"},
        {house + "expect FrontDoor/Door == 1", 3, true, "", "", "is not Component.member"},
        {house + "set FrontDoor/Door.knocks lots", 3, true, "", "", "\"lots\" is not a valid int"},
        {house + "set FrontDoor/Door.key FrontDoor", 3, true, "", "", "read-only"},
        {house + "call FrontDoor/Door.Close", 3, true, "", "", "Door has no operation Close (operations: Open, Knock"},
        {house + "call FrontDoor/Door.Knock", 3, true, "", "", "Door.Knock takes 1 argument(s), given 0"},
        {house + "call FrontDoor/Door.Open now", 3, true, "", "", "takes 0 argument(s), given 1"},
        {house + "call FrontDoor/Door.Knock twice", 3, true, "", "", "'twice' is not a valid argument"},
        {"clock advance soon", 1, true, "", "", "usage: clock advance"},
        {"clock set 2026-13-01", 1, true, "", "", "usage: clock set"},
        {"ads maybe", 1, true, "", "", "usage: ads finished|skipped|failed|unavailable"},
        {"network", 1, true, "", "", "usage: network on|off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // An earlier case may have left House loaded, so each one starts again from MainMenu.
        Engine::get().loadSceneNow(0);
        const auto r = run(c.script);
        EXPECT_FALSE(r.passed);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.scriptError, c.scriptError);
        if (!c.scriptError) {
            EXPECT_EQ(r.expected, c.expected);
            // The case about the log names no found text, so what is reported there is left open.
            if (!c.found.empty()) {
                EXPECT_EQ(r.found, c.found);
            }
        } else {
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with, for example, "test.scn:3: ".
        EXPECT_EQ(r.message().rfind("test.scn:" + std::to_string(c.line) + ": ", 0), 0u) << r.message();
    }
}

TEST_F(ScenarioRunnerTest, MessageShowsTheLineAndKeepsControlCharactersOffTheTerminal) {
    // The spaces around the second line are there to show that the message quotes the line without
    // them.
    const auto r = run("frames 1\n  expect Counter.updates == 5  \n");
    EXPECT_EQ(r.message(), "test.scn:2: expect Counter.updates == 5: expected 5, found 1");
    // A raw escape character would let a script's text control the terminal that prints the
    // message, so it has to appear as the four visible characters \x1b.
    const auto bad = run("fra\x1b[2Jmes 1");
    EXPECT_EQ(bad.message().find('\x1b'), std::string::npos);
    EXPECT_NE(bad.message().find("\\x1b"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, WaitAndStepCountRealTime) {
    // At 0.1 seconds a frame, waiting 1 second runs 10 frames and waiting 0.5 runs 5 more. The
    // time scale of 0 does not change this, because waits count real time and Update is still
    // called. A wait of 0 runs no frame.
    const auto r = run(
        "step 0.1\n"
        "wait 1\n"
        "expect Counter.updates == 10\n"
        "timescale 0\n"
        "wait 0.5\n"
        "expect Counter.updates == 15\n"
        "wait 0\n"
        "expect Counter.updates == 15\n");
    EXPECT_TRUE(r.passed) << r.message();
    EXPECT_EQ(r.frames, 15);
    EXPECT_NEAR(r.realSeconds, 1.5, 1e-5);
    EXPECT_FLOAT_EQ(runner.step(), 0.1f);

    // Steps that would make frame counts meaningless are refused where they come in.
    for (const char* bad : {"0", "-0.1", "1.5", "nan", "inf", "1e-40", "1e-320", "0x1p-149"}) {
        // 1e-40 and 0x1p-149 are above zero but below the normal range of a float, and 1e-320
        // becomes zero as a float, so a plain test for "greater than zero" on the parsed number
        // would not catch them.
        const auto refused = run(std::string("step ") + bad);
        EXPECT_FALSE(refused.passed) << bad;
        EXPECT_TRUE(refused.scriptError) << bad;
    }
    // The direct call follows the same rule as the command, and a refused value leaves the earlier
    // step of 0.1 in place.
    EXPECT_FALSE(runner.setStep(0.0f));
    EXPECT_FALSE(runner.setStep(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(runner.setStep(std::numeric_limits<float>::denorm_min()));
    EXPECT_FLOAT_EQ(runner.step(), 0.1f);
}

TEST_F(ScenarioRunnerTest, UntilRunsFramesUntilTheComparisonHoldsOrTheTimeIsUp) {
    // The count goes from 0 to 7 in 0.7 seconds, well within the 2 allowed, and stops on the first
    // frame that satisfies the comparison. The comparison is also tried before any frame runs, so
    // a limit of 0 can succeed.
    const auto r = run(
        "step 0.1\n"
        "until Counter.updates >= 7 within 2\n"
        "expect Counter.updates == 7\n"
        "until Counter.updates == 7 within 0\n"  // holds already: no frame
        "expect Counter.updates == 7\n");
    EXPECT_TRUE(r.passed) << r.message();
    EXPECT_EQ(r.frames, 7);

    // The scene is still the one from the first script, so the count goes on from 7: ten frames of
    // 0.1 seconds bring it to 17. Running out of time is a failed expectation, while frames counts
    // this run alone.
    const auto late = run("step 0.1\nuntil Counter.updates == 100 within 1\n");
    EXPECT_FALSE(late.passed);
    EXPECT_FALSE(late.scriptError);
    EXPECT_NE(late.message().find("expected 100 within 1, found 17"), std::string::npos) << late.message();
    EXPECT_EQ(late.frames, 10);

    for (const char* bad : {"until Counter.updates == 3", "until Counter.updates == 3 in 2", "until Counter.updates == 3 within -1",
                            "until Counter.nothing == 3 within 1", "until Counter.updates ~ 3 within 1"}) {
        // A missing or misspelt limit, a negative time, an unknown field and an unknown comparison
        // are errors in the script, reported as such and not waited out.
        const auto refused = run(bad);
        EXPECT_FALSE(refused.passed) << bad;
        EXPECT_TRUE(refused.scriptError) << bad;
    }
}

TEST_F(ScenarioRunnerTest, StoreCommands) {
    const auto r = run(
        "store set Cash 1000\n"
        "store set nameOfPlayer \"Sam Smith\"\n"
        "store expect Cash 1000\n"
        "store expect nameOfPlayer \"Sam Smith\"\n"
        "store clear\n"
        "store expect Cash 5\n");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.line, 6);
    EXPECT_EQ(r.expected, "Cash = 5");
    EXPECT_EQ(r.found, "no key Cash");
    EXPECT_FALSE(Prefs::hasKey("nameOfPlayer"));

    // Written through Prefs directly, the value is visible to the script, which uses the same
    // store. The quotes in the found text tell the reader that it is a text.
    Prefs::setString("CompletedLevel", "2");
    const auto kind = run("store expect CompletedLevel 2");
    EXPECT_FALSE(kind.passed);  // a text "2" is not the integer 2
    EXPECT_EQ(kind.found, "\"2\"");
}

TEST_F(ScenarioRunnerTest, ClockCommandsMoveTheWallClock) {
    // Noon on 1 June plus 24 hours, less 30 minutes, plus 90 seconds gives 11:31:30 on 2 June. A
    // number without a unit counts as seconds.
    const auto r = run("clock set \"2026-06-01 12:00:00\"\nclock advance 24h\nclock advance -30m\nclock advance 90\n");
    ASSERT_TRUE(r.passed) << r.message();
    EXPECT_EQ(StoredTime::format(Time::now()), "2026-06-02 11:31:30");
    // The clock keeps its time between runs, so the first line holds and the second, one second
    // off, fails.
    const auto check = run("clock expect \"2026-06-02 11:31:30\"\nclock expect \"2026-06-02 11:31:31\"");
    EXPECT_EQ(check.line, 2);
    EXPECT_EQ(check.found, "2026-06-02 11:31:30");
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // A unit without a number, an unknown unit and values that are not finite give no duration.
    // "1e308h" is a valid number until it is turned into seconds, where times 3600 is more than a
    // double can hold.
    const Case cases[] = {{"24h", 86400}, {"15m", 900}, {"2.5s", 2.5}, {"7", 7}, {"1d", 86400},
                          {"", std::nullopt}, {"h", std::nullopt}, {"3x", std::nullopt},
                          {"nan", std::nullopt}, {"-inf", std::nullopt}, {"1e308h", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ScenarioRunner::parseDuration(c.text), c.seconds) << c.text;
}

TEST_F(ScenarioRunnerTest, ClockAdvanceStaysWithinTheYearsTheClockCanShow) {
    // Each advance is within the limit of one command; the third would pass the year 2261.
    const auto r = run("clock set \"2026-06-01 12:00:00\"\nclock advance 36000d\nclock advance 36000d\n"
                       "clock advance 36000d\n");
    // 36000 days are about 98.6 years, so the clock goes from 2026 to 2124 and then 2223; the
    // third advance would reach 2322 and is refused.
    EXPECT_EQ(r.line, 4);
    EXPECT_TRUE(r.scriptError);
    EXPECT_NE(r.error.find("outside the years 1900 to 2261"), std::string::npos) << r.error;
    const std::string stopped = StoredTime::format(Time::now());
    EXPECT_EQ(stopped.substr(0, 4), "2223");  // where the last good advance left it
    const auto back = run("clock set \"1901-01-01 00:00:00\"\nclock advance -400d\n");
    EXPECT_EQ(back.line, 2);
    EXPECT_EQ(StoredTime::format(Time::now()), "1901-01-01 00:00:00");
    // Adding such a value to the current time, or turning it into a finer unit, would overflow, so
    // the limits have to be checked before any such sum.
    EXPECT_FALSE(Time::advanceWallClock(std::chrono::seconds(std::numeric_limits<std::int64_t>::max())));
    EXPECT_FALSE(Time::advanceWallClock(std::chrono::seconds(std::numeric_limits<std::int64_t>::min())));
    EXPECT_EQ(StoredTime::format(Time::now()), "1901-01-01 00:00:00");
}

TEST_F(ScenarioRunnerTest, AdsAndNetworkSetWhatTheServicesReport) {
    const auto r = run("network off\nads skipped\n");
    ASSERT_TRUE(r.passed) << r.message();
    EXPECT_FALSE(Device::networkReachable());
    EXPECT_EQ(AdsControl::pendingOutcome(), AdsControl::Outcome::Skipped);
    // Both settings are now turned the other way, so a default that happened to match the first
    // script cannot hide a command that does nothing.
    ASSERT_TRUE(run("network on\nads finished\n").passed);
    EXPECT_TRUE(Device::networkReachable());
    EXPECT_EQ(AdsControl::pendingOutcome(), AdsControl::Outcome::Finished);
}

TEST_F(ScenarioRunnerTest, TokenizerGroupsQuotesAndDropsComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // A # opens a comment only outside quotes and at the start of a word, so "a#b" stays whole.
    // Empty quotes still give a word, and the carriage return of a Windows line ending is dropped.
    const Case cases[] = {
        {"  frames   30  ", {"frames", "30"}},
        {"expect text Time_text \"10\"", {"expect", "text", "Time_text", "10"}},
        {"store set nameOfPlayer \"\"", {"store", "set", "nameOfPlayer", ""}},
        {"expect log \"say \\\"hi\\\" # not a comment\" # a comment", {"expect", "log", "say \"hi\" # not a comment"}},
        {"# only a comment", {}},
        {"load 1\r", {"load", "1"}},
        {"a#b", {"a#b"}},
    };
    for (const Case& c : cases) {
        auto words = ScenarioRunner::tokenize(c.line);
        // A line with nothing but a comment gives an empty list, which is not the same as no list:
        // that is kept for a line that cannot be split.
        ASSERT_TRUE(words) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    std::string error;
    EXPECT_FALSE(ScenarioRunner::tokenize("say \"unclosed", &error));
    EXPECT_EQ(error, "a quote is not closed");
}

TEST_F(ScenarioRunnerTest, CommandsCanBeAdded) {
    int pings = 0;
    // The arguments come without the command's own name, so "ping a b" adds 2 and "ping c" adds 1.
    // The function refers to a local of this test, while the runner belongs to the fixture and
    // lives longer, so no script may call it after the body ends.
    runner.addCommand("ping", [&](ScenarioRunner&, const ScenarioRunner::Args& a) {
        pings += static_cast<int>(a.size());
        return ScenarioStatus::ok();
    });
    // A two-word command wins over the one-word command it starts with.
    runner.addCommand(
        "expect pings",
        [&](ScenarioRunner& r, const ScenarioRunner::Args& a) {
            // The usage text is the last argument of addCommand, so the command need not repeat
            // it. This path reports an error in the script, while failed() below reports what was
            // expected and found.
            if (a.size() != 1) return ScenarioStatus::fail("usage: " + r.usage());
            return std::to_string(pings) == a[0] ? ScenarioStatus::ok()
                                                 : ScenarioStatus::failed(a[0], std::to_string(pings));
        },
        "expect pings N");
    EXPECT_TRUE(runner.hasCommand("ping"));
    const auto r = run("ping a b\nping c\nexpect pings 3\nexpect pings 4\n");
    EXPECT_EQ(r.line, 4);
    EXPECT_EQ(r.found, "3");
    EXPECT_EQ(run("expect pings").error, "usage: expect pings N");
}

TEST_F(ScenarioRunnerTest, FilesThatCannotBeRead) {
    const auto missing = runner.runFile("/nonexistent/dir/none.scn");
    EXPECT_FALSE(missing.passed);
    EXPECT_TRUE(missing.scriptError);
    EXPECT_NE(missing.message().find("cannot read the scenario file"), std::string::npos);
    EXPECT_FALSE(runner.runFile(std::filesystem::temp_directory_path()).passed);  // a folder

    const auto file = std::filesystem::temp_directory_path() / "tiptoe_runner_test.scn";
    {
        // Binary mode keeps the line endings exactly as written on every platform, and the block
        // closes the stream so that the whole text is on disk before it is read.
        std::ofstream out(file, std::ios::binary);
        out << "frames 2\r\nexpect Counter.updates == 2\r\n";
    }
    const auto ok = runner.runFile(file);
    std::filesystem::remove(file);
    // If the carriage return stayed on the line, the count of 2 would be compared with "2\r" and
    // fail.
    EXPECT_TRUE(ok.passed) << ok.message();
    // The source is the bare file name, without its folder.
    EXPECT_EQ(ok.source, "tiptoe_runner_test.scn");
}

}  // namespace
