#pragma once
// The main loop: the build list, the active scene and the scene of objects kept across loads,
// the routine scheduler, and one frame in the order the game relies on:
//   1. a pending scene load takes effect
//   2. Start of components enabled since the last frame
//   3. physics (fixed steps of game time) and contact delivery
//   4. Update
//   5. delayed calls that are due, then routines that are due
//   6. LateUpdate
//   7. objects destroyed during the frame are removed
// (8. the client renders, outside this class.)
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

// A scene of the build list. An entry without a builder keeps its build index for a scene not in
// this build yet: it does not exist (sceneExists is false) and cannot be loaded.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

class Engine {
public:
    static Engine& get();
    // A fresh engine: scenes unloaded, routines cleared, time and class-wide values reset.
    static void reset();

    // Build list: index 0 first. Extra scenes (outside the build list) get indices from 100 on.
    void setBuildList(std::vector<SceneEntry> scenes);
    int addExtraScene(SceneEntry scene);
    int sceneCount() const { return static_cast<int>(buildList_.size()); }
    std::optional<int> indexOfScene(std::string_view name) const;
    bool sceneExists(int index) const;
    std::string sceneName(int index) const;
    // Names of the extra scenes, in the order they were added.
    std::vector<std::string> extraSceneNames() const;

    // Takes effect at the start of the next frame; false (and a log line) for an unknown index.
    bool loadScene(int index);
    // Takes effect after at least one more frame.
    bool loadSceneAsync(int index);
    // Replaces the active scene now (start-up, tests). False for an unknown index.
    bool loadSceneNow(int index);
    // An unlisted scene built by the caller (test fixtures).
    Scene& loadFixture(const std::function<void(Scene&)>& build, int buildIndex = 100, std::string name = "Fixture");
    bool loadPending() const { return pendingLoad_.has_value(); }

    Scene& activeScene();
    Scene& persistentScene() { return *persistent_; }
    void dontDestroyOnLoad(GameObject& root);

    RoutineScheduler& scheduler() { return scheduler_; }

    // One frame with the given real step.
    void tick(float realStep);
    void runFrames(int n, float realStep);

    // Called after a scene has replaced the previous one (the client resets its views).
    void setSceneLoadedHook(std::function<void(Scene&)> hook) { loadedHook_ = std::move(hook); }

    // Unloads the scenes (their hooks still see a whole engine) before the scheduler goes.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

private:
    Engine();
    struct PendingLoad {
        int index;
        int framesLeft;
    };
    void applyLoad(int index);

    std::vector<SceneEntry> buildList_;
    std::vector<SceneEntry> extraScenes_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<PendingLoad> pendingLoad_;
    RoutineScheduler scheduler_;
    std::function<void(Scene&)> loadedHook_;
};

// Short forms for game code.
namespace scene {
Scene& active();
GameObject* find(std::string_view name);
GameObject* findWithTag(std::string_view tag);
std::vector<GameObject*> findAllWithTag(std::string_view tag);
template <class T>
T* findObjectOfType() {
    if (T* t = Engine::get().activeScene().findObjectOfType<T>()) return t;
    return Engine::get().persistentScene().findObjectOfType<T>();
}
template <class T>
std::vector<T*> findObjectsOfType() {
    auto out = Engine::get().activeScene().findObjectsOfType<T>();
    auto more = Engine::get().persistentScene().findObjectsOfType<T>();
    out.insert(out.end(), more.begin(), more.end());
    return out;
}
void destroy(GameObject& object);
void destroy(GameObject& object, double gameSeconds);
void load(int buildIndex);
void loadAsync(int buildIndex);
int activeBuildIndex();
const std::string& activeName();
}  // namespace scene

}  // namespace engine
