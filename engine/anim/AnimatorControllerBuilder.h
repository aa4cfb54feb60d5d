#pragma once
// Builds controller assets in a few lines. States are added in order; the first one is the entry
// state unless entry() names another; motion and root-motion calls apply to the state added last.
//
//   // A door leaf that swings 90 degrees open in one second and stays open:
//   auto open = AnimatorControllerBuilder("door_open")
//                   .state("open", 1.0f, false)
//                   .rotateOver("leaf", {0, 0, 0}, {0, -90, 0}, 1.0f)
//                   .build();
//
//   // A guard dog that walks its beat and turns on flags:
//   auto dog = AnimatorControllerBuilder("dog")
//                  .flags({"run", "left", "right"})
//                  .state("walk").root(1.2f, 0).move("body", {0, 0, 0}, {0, 0.03f, 0}, 4.0f)
//                  .state("turn_left", 1.0f).root(0, -72.0f)
//                  .state("run").root(4.0f, 0)
//                  .transition("*", "run", {{"run", true}})
//                  .transition("walk", "turn_left", {{"left", true}})
//                  .transition("turn_left", "walk", {{"left", false}})
//                  .build();
//
// The same data can be written as plain aggregates:
//   AnimatorController c{.name = "lid", .entryState = "open",
//                        .states = {{.name = "open", .length = 1, .loop = false,
//                                    .channels = {{.target = "lid", .rotation = true,
//                                                  .amplitude = {-80, 0, 0}, .frequency = 0.25f}}}}};
#include <initializer_list>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& state(std::string name, float length = 1.0f, bool loop = true);
    AnimatorControllerBuilder& entry(std::string state);
    AnimatorControllerBuilder& flag(std::string name);
    AnimatorControllerBuilder& flags(std::initializer_list<std::string> names);

    // Channels of the last state: offset + amplitude * sin(2*pi*t*frequency + phase).
    AnimatorControllerBuilder& move(std::string target, Vec3 offset, Vec3 amplitude, float frequency = 1.0f,
                                    float phase = 0.0f);
    AnimatorControllerBuilder& rotate(std::string target, Vec3 offsetDegrees, Vec3 amplitudeDegrees,
                                      float frequency = 1.0f, float phase = 0.0f);
    // Eased one-way motions: from `from` at t = 0 to `to` at t = seconds (a quarter sine wave),
    // for non-looping states whose length is `seconds`.
    AnimatorControllerBuilder& moveOver(std::string target, Vec3 from, Vec3 to, float seconds);
    AnimatorControllerBuilder& rotateOver(std::string target, Vec3 fromDegrees, Vec3 toDegrees, float seconds);
    AnimatorControllerBuilder& channel(MotionChannel channel);
    // Root motion of the last state: units per second forward, degrees per second about Y.
    AnimatorControllerBuilder& root(float speed, float turnDegrees = 0.0f);

    AnimatorControllerBuilder& transition(std::string from, std::string to,
                                          std::vector<AnimCondition> conditions = {}, bool atEnd = false);

    AnimatorController controller() const { return c_; }
    AnimatorControllerPtr build() const;

private:
    AnimState* last();
    AnimatorController c_;
};

}  // namespace engine
