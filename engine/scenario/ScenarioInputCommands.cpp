// The commands that act as the player: buttons and touches, what is shown on screen, and walking
// and looking with the body the scene's joystick moves (its target).
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/visual/Camera.h"

namespace engine {

namespace {

// The test is inclusive and ignores height, so a goal on a ledge above the player counts as
// reached from directly below it.
constexpr float kArrival = 0.3f;      // units, in x and z
// walkTo turns this into a frame count by dividing by the runner's step: a step of 1/32 s gives
// 1920 frames, unless the runner's own cap is lower.
constexpr double kWalkLimit = 60.0;   // seconds of real time per walk

// For a command written wrongly. The handlers use fail, with one message, when a command cannot be
// carried out as written, and mostly failed, with what was expected and what was found, when the
// game is not in the state asked for.
ScenarioStatus usageError(const ScenarioRunner& r) { return ScenarioStatus::fail("usage: " + r.usage()); }

// Rounds to two decimals; text beyond 31 characters is cut off by snprintf. Besides messages,
// "expect distance" compares this rounded text, so 2.996 is compared as 3.00.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string q(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Every object of that name in the active scene and the kept one.
std::vector<GameObject*> objectsNamed(std::string_view name) {
    // Holds inactive objects too, which the expect commands need; the pointers are borrowed from
    // the scenes, so use them before another frame runs.
    std::vector<GameObject*> out;
    Engine& e = Engine::get();
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        for (const auto& g : s->objects())
            if (!g->destroyed() && g->name() == name) out.push_back(g.get());
    return out;
}

// The object of that name, preferring an active one.
GameObject* objectNamed(std::string_view name) {
    // Null only when both lookups fail. The fallback lets commands read the text or position of a
    // hidden object.
    if (GameObject* g = ScenarioRunner::findObject(name, true)) return g;
    return ScenarioRunner::findObject(name, false);
}

// The player: the body a joystick of the scene moves (an active joystick's first).
ScenarioStatus findPlayer(GameObject*& player) {
    // Cleared first, so a caller sees null whenever the status is not ok.
    player = nullptr;
    for (Joystick* js : scene::findObjectsOfType<Joystick>())
        if (js->target && js->target->activeInHierarchy()) {
            player = js->target.get();
            break;
        }
    // Second pass, by type name, for a joystick the first pass did not yield, such as one on a
    // hidden panel. Its target must still be active.
    if (!player)
        for (Component* c : Engine::get().activeScene().findComponentsByTypeName("Joystick", true))
            if (auto* js = dynamic_cast<Joystick*>(c); js && js->target && js->target->activeInHierarchy()) {
                player = js->target.get();
                break;
            }
    if (!player) return ScenarioStatus::failed("an active body moved by a Joystick (its target)", "none");
    return ScenarioStatus::ok();
}

// Stricter than findPlayer: the stick has to take input, so there is no second search, and with
// two of them it would be unclear which one to push.
ScenarioStatus findJoystick(Joystick*& stick) {
    auto sticks = scene::findObjectsOfType<Joystick>();
    if (sticks.empty()) return ScenarioStatus::failed("an active Joystick in the scene", "none");
    if (sticks.size() > 1) return ScenarioStatus::fail("several active Joystick components; walk needs one");
    stick = sticks.front();
    return ScenarioStatus::ok();
}

// Drives the joystick toward a point until the player stands within reach of it in x and z.
ScenarioStatus walkTo(ScenarioRunner& r, Vec2 goal, const std::string& what) {
    Joystick* stick = nullptr;
    if (auto s = findJoystick(stick); !s.isOk()) return s;
    GameObject* player = nullptr;
    if (auto s = findPlayer(player); !s.isOk()) return s;
    // Every frame run below can destroy the stick or the player, so both are held by Ref and
    // tested again at the top of each round.
    Ref<Joystick> stickRef(stick);
    Ref<GameObject> playerRef(player);

    // A minute of real time, but never more frames than any one command may run.
    const double wanted = std::ceil(kWalkLimit / static_cast<double>(r.step()));
    // Compared as doubles before the conversion: a step of 0 makes the quotient infinite, which is
    // not below the cap, so the cap is taken and no out-of-range value is cast to long.
    const long limit = wanted < static_cast<double>(ScenarioRunner::kMaxFramesPerCommand)
                           ? static_cast<long>(wanted)
                           : ScenarioRunner::kMaxFramesPerCommand;
    float distance = 0;
    // Arrival is tested before the limit, so the position after the last permitted frame still
    // counts. With a limit of 1920, rounds 0 to 1919 run a frame each and round 1920 only looks.
    for (long frame = 0;; ++frame) {
        if (!stickRef || !playerRef) return ScenarioStatus::failed("to reach " + what, "the player or the joystick gone");
        const Transform& t = playerRef->transform();
        const Vec3 p = t.position();
        // A Vec2 here carries world x and z, so its y is a z.
        const Vec2 to(goal.x - p.x, goal.y - p.z);
        distance = glm::length(to);
        // Also keeps the division by distance below away from zero.
        if (distance <= kArrival) {
            // Release comes before the extra frame, so that frame already runs with the stick let
            // go.
            stickRef->release();
            r.runFrames(1);  // let the body stop
            return ScenarioStatus::ok();
        }
        if (frame >= limit) break;
        // The stick's axes are the body's right and forward, flattened.
        Vec3 fwd = t.forward();
        fwd.y = 0;
        Vec3 right = t.right();
        right.y = 0;
        // A body facing straight up or down has no flat forward left, and normalising a zero
        // vector gives NaN; a world axis stands in.
        if (glm::length(fwd) < 1e-4f) fwd = math::kForward;
        if (glm::length(right) < 1e-4f) right = math::kRight;
        fwd = glm::normalize(fwd);
        right = glm::normalize(right);
        const Vec3 dir(to.x / distance, 0, to.y / distance);
        // Worked out anew each frame, so drift and turning are corrected. A body facing +X with
        // its goal due +Z gets (-1, 0), full left. The way is a straight line with no steering
        // around obstacles, so a blocked body pushes on until the limit.
        stickRef->setInput(glm::dot(dir, right), glm::dot(dir, fwd));
        r.runFrames(1);
    }
    // Let go on a timeout as well, or the stick would stay pushed during later commands.
    if (stickRef) stickRef->release();
    const Vec3 p = playerRef->transform().position();
    return ScenarioStatus::failed("the player within " + num(kArrival) + " of " + what,
                                  "the player at (" + num(p.x) + ", " + num(p.z) + "), " + num(distance) +
                                      " away after " + std::to_string(limit) + " frames");
}

// Replaces only the yaw; pitch and roll keep their values.
void setYaw(GameObject& player, float degrees) {
    Vec3 e = player.transform().eulerAngles();
    e.y = degrees;
    player.transform().setEulerAngles(e);
}

}  // namespace

void ScenarioRunner::addUiCommands() {
    addCommand(
        "press",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            GameObject* g = findObject(a[0], true);
            if (!g) {
                // The wider lookup only chooses the wording of the failure; an inactive button is
                // not pressed.
                const bool exists = findObject(a[0], false) != nullptr;
                return ScenarioStatus::failed("an active button " + q(a[0]), exists ? "it is inactive" : "no such object");
            }
            Button* b = g->getComponent<Button>();
            if (!b) return ScenarioStatus::fail("object " + q(a[0]) + " has no Button");
            if (!b->click())
                return ScenarioStatus::failed("button " + q(a[0]) + " to take the press",
                                              b->interactable ? "it is disabled" : "it is not interactable");
            return ScenarioStatus::ok();
        },
        "press OBJECT");

    addCommand(
        "tap",
        [](ScenarioRunner& r, const Args& a) {
            // Arguments are read only when there are exactly two, so a wrong count and a malformed
            // number both end in the usage error.
            auto x = a.size() == 2 ? reflect_detail::parseDouble(a[0]) : std::nullopt;
            auto y = a.size() == 2 ? reflect_detail::parseDouble(a[1]) : std::nullopt;
            if (!x || !y) return usageError(r);
            if (!Canvas::tap(static_cast<float>(*x), static_cast<float>(*y)))
                return ScenarioStatus::failed("a button at (" + a[0] + ", " + a[1] + ")", "nothing to tap there");
            return ScenarioStatus::ok();
        },
        "tap X Y  (canvas units: 1280 x 720, origin bottom-left)");

    addCommand(
        "expect active",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            auto all = objectsNamed(a[0]);
            if (all.empty()) return ScenarioStatus::failed(a[0] + " active", "no object named " + q(a[0]));
            // One active object among several of the same name is enough.
            for (GameObject* g : all)
                if (g->activeInHierarchy()) return ScenarioStatus::ok();
            return ScenarioStatus::failed(a[0] + " active", "inactive");
        },
        "expect active OBJECT");

    addCommand(
        "expect inactive",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            auto all = objectsNamed(a[0]);
            // A missing object fails here instead of passing as inactive, which exposes a misspelt
            // name. Destroyed objects count as missing.
            if (all.empty()) return ScenarioStatus::failed(a[0] + " inactive", "no object named " + q(a[0]));
            // The reverse of "expect active": a single active namesake fails it.
            for (GameObject* g : all)
                if (g->activeInHierarchy()) return ScenarioStatus::failed(a[0] + " inactive", "active");
            return ScenarioStatus::ok();
        },
        "expect inactive OBJECT");

    addCommand(
        "expect text",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 2) return usageError(r);
            GameObject* g = objectNamed(a[0]);
            if (!g) return ScenarioStatus::failed(a[0] + " showing " + q(a[1]), "no object named " + q(a[0]));
            // Searching the children lets a script name a button and check the label beneath it.
            Text* t = g->getComponentInChildren<Text>(true);
            if (!t) return ScenarioStatus::fail("object " + q(a[0]) + " has no Text, nor any of its children");
            // The whole string has to match, including case and spaces.
            if (t->text == a[1]) return ScenarioStatus::ok();
            return ScenarioStatus::failed(q(a[1]), q(t->text));
        },
        "expect text OBJECT \"TEXT\"");

    addCommand(
        "expect distance",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 4) return usageError(r);
            GameObject* from = objectNamed(a[0]);
            GameObject* to = objectNamed(a[1]);
            // Names the first missing object, so when both are missing it reports a[0].
            if (!from || !to) return ScenarioStatus::fail("there is no object named " + q(from ? a[1] : a[0]));
            // Measured in all three axes, unlike walking: 3 units aside and 4 up is 5.00.
            const double d = glm::length(to->transform().position() - from->transform().position());
            std::string error;
            auto ok = ScenarioRunner::compare(num(d), a[2], a[3], &error);
            // No result means the comparison itself could not be made, which is told apart from
            // one that came out false.
            if (!ok) return ScenarioStatus::fail(error);
            if (*ok) return ScenarioStatus::ok();
            return ScenarioStatus::failed("a distance " + a[2] + " " + a[3], num(d));
        },
        "expect distance OBJECT OBJECT OP UNITS  (OP: == != < <= > >=)");
}

void ScenarioRunner::addMotionCommands() {
    addCommand(
        "walk",
        [](ScenarioRunner& r, const Args& a) {
            auto x = a.size() == 2 ? reflect_detail::parseDouble(a[0]) : std::nullopt;
            auto z = a.size() == 2 ? reflect_detail::parseDouble(a[1]) : std::nullopt;
            if (!x || !z) return usageError(r);
            return walkTo(r, Vec2(static_cast<float>(*x), static_cast<float>(*z)), "(" + a[0] + ", " + a[1] + ")");
        },
        "walk X Z");

    addCommand(
        "walk_to",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            GameObject* g = objectNamed(a[0]);
            if (!g) return ScenarioStatus::fail("there is no object named " + q(a[0]));
            // Read once before walking, so an object that moves meanwhile is not followed.
            const Vec3 p = g->transform().position();
            return walkTo(r, Vec2(p.x, p.z), a[0]);
        },
        "walk_to OBJECT");

    addCommand(
        "look",
        [](ScenarioRunner& r, const Args& a) {
            auto deg = a.size() == 1 ? reflect_detail::parseDouble(a[0]) : std::nullopt;
            if (!deg) return usageError(r);
            GameObject* player = nullptr;
            if (auto s = findPlayer(player); !s.isOk()) return s;
            // fmod keeps the sign: 450 becomes 90 and -450 becomes -90. Reducing as a double,
            // before narrowing to float, keeps the precision of large angles.
            setYaw(*player, static_cast<float>(std::fmod(*deg, 360.0)));
            return ScenarioStatus::ok();
        },
        "look DEGREES  (yaw: 0 faces +Z, 90 faces +X)");

    addCommand(
        "look_at",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            GameObject* target = objectNamed(a[0]);
            if (!target) return ScenarioStatus::fail("there is no object named " + q(a[0]));
            GameObject* player = nullptr;
            if (auto s = findPlayer(player); !s.isOk()) return s;
            const Vec3 goal = target->transform().position();
            const Vec3 from = player->transform().position();
            const Vec3 flat(goal.x - from.x, 0, goal.z - from.z);
            // A target straight above or below gives no heading, so the yaw is left alone.
            // Otherwise x goes first into atan2, making +Z 0 and +X 90 degrees.
            if (glm::length(flat) > 1e-4f)
                setYaw(*player, glm::degrees(std::atan2(flat.x, flat.z)));
            // The camera pitches toward the target; positive pitch looks down.
            if (Camera* cam = player->getComponentInChildren<Camera>(true)) {
                Transform& ct = cam->transform();
                // Read after the yaw is set, because turning the body also moves a camera mounted
                // off its axis.
                const Vec3 eye = ct.position();
                const Vec3 d = goal - eye;
                const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
                // Negated so that a lower target gives a positive pitch: 2 units down and 2 away
                // is 45 degrees.
                const float pitch = glm::degrees(std::atan2(-d.y, std::max(horizontal, 1e-4f)));
                // Local angles, since the body already supplies the yaw; only x is replaced.
                Vec3 e = ct.localEulerAngles();
                e.x = pitch;
                ct.setLocalEulerAngles(e);
            }
            // A player without a camera still succeeds, having turned by yaw alone.
            return ScenarioStatus::ok();
        },
        "look_at OBJECT");
}

}  // namespace engine
