#pragma once
// Builds scenes and reports what their builders left undone: every reference a component needs
// that is still empty (reflected references reading "null", clips and controllers that are
// missing, lists left empty), and objects that break the layer conventions the look probes rely
// on (a valuable without its script or body, a lockable leaf whose parent has no `Door`, a door
// with nothing to animate it). Each finding names the scene, the object and the field.
//
// What counts as required: every reference of the checked components, except those the game
// treats as optional (they are tested and skipped), those the game sets while playing (the probes'
// targets, the body found at set-up), and those that only matter in some scenes (the level 11
// script in scene 11, the neighbour where there is one, the oil in scene 13, ...).
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace scenes {

class SceneValidator {
public:
    struct Finding {
        std::string scene;
        std::string object;
        std::string field;  // "Component.field", or the convention broken
        std::string problem;
        std::string message() const;
    };

    // Loads the scene with that index (build list or extra) in place of the active one and checks
    // it before its first frame. An unknown index gives one finding.
    static std::vector<Finding> check(int sceneIndex);
    // Every scene of the build list and every extra scene, in turn.
    static std::vector<Finding> checkAll();
    // A scene already built.
    static std::vector<Finding> check(const engine::Scene& scene);

    // Whether `Component.field` must be set in this scene (for fields of the checked components).
    static bool required(const engine::Scene& scene, std::string_view component, std::string_view field);
    // The component types whose references are checked.
    static const std::vector<std::string>& checkedComponents();
};

}  // namespace scenes
