/*
 * Owns two live scenes, one replaced by loads and one kept across them, and drives both through
 * each frame. Load requests are checked at once but wait in a single pending slot, which tick
 * empties at the start of a frame through applyLoad; loadSceneNow and loadFixture skip that wait.
 * Components of both scenes share one scheduler, which runs between Update and LateUpdate. The
 * functions in the scene namespace forward to the single Engine instance.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Splits the index space: below 100 is the build list, from 100 on the extra scenes, so the build
// list must not grow past 100 entries.
constexpr int kFirstExtraIndex = 100;
}

Engine::Engine()
    : active_(std::make_unique<Scene>(-1, "Empty")), persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
    // The log and the clocks are made first, so they outlive the engine at exit, when the
    // unload hooks of the last scene may still use them.
    (void)Log::lines();
    (void)Time::frameCount();
}

// Members are destroyed in reverse order of declaration, which would take the scheduler before the
// scenes, so the scenes are unloaded here by hand. The second clear drops whatever the unload
// hooks scheduled.
Engine::~Engine() {
    scheduler_.clear();
    active_->unloadAll();
    persistent_->unloadAll();
    scheduler_.clear();
}

Engine& Engine::get() {
    static Engine e;
    return e;
}

// The build list, the extra scenes and the loaded hook survive a reset. The clock and the
// class-wide values are reset last, after the unload hooks have run with the old ones.
void Engine::reset() {
    Engine& e = get();
    e.pendingLoad_.reset();
    e.scheduler_.clear();
    e.active_->unloadAll();
    e.persistent_->unloadAll();
    e.active_ = std::make_unique<Scene>(-1, "Empty");
    e.persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    e.scheduler_.clear();
    Time::reset();
    Statics::resetAll();
}

void Engine::setBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

int Engine::addExtraScene(SceneEntry scene) {
    for (std::size_t i = 0; i < extraScenes_.size(); ++i)
        if (extraScenes_[i].name == scene.name) {
            // A known name is replaced in place, so its index stays the same. A new name is
            // appended: the third one gets 100 + 3 - 1 = 102.
            extraScenes_[i] = std::move(scene);
            return kFirstExtraIndex + static_cast<int>(i);
        }
    extraScenes_.push_back(std::move(scene));
    return kFirstExtraIndex + static_cast<int>(extraScenes_.size()) - 1;
}

// A name in both lists gives its build list index. That entry may have no builder, so finding an
// index does not mean the scene can be loaded.
std::optional<int> Engine::indexOfScene(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    for (std::size_t i = 0; i < extraScenes_.size(); ++i)
        if (extraScenes_[i].name == name) return kFirstExtraIndex + static_cast<int>(i);
    return std::nullopt;
}

bool Engine::sceneExists(int index) const {
    if (index >= 0 && index < sceneCount()) return static_cast<bool>(buildList_[static_cast<std::size_t>(index)].build);
    return index >= kFirstExtraIndex && index - kFirstExtraIndex < static_cast<int>(extraScenes_.size());
}

std::string Engine::sceneName(int index) const {
    if (index >= 0 && index < sceneCount()) return buildList_[index].name;
    if (sceneExists(index)) return extraScenes_[index - kFirstExtraIndex].name;
    return {};
}

std::vector<std::string> Engine::extraSceneNames() const {
    std::vector<std::string> out;
    for (const auto& e : extraScenes_) out.push_back(e.name);
    return out;
}

bool Engine::loadScene(int index) {
    if (!sceneExists(index)) {
        Log::warn("scene load: there is no scene with build index " + std::to_string(index) + "; staying in " +
                  active_->name());
        return false;
    }
    // A later request overwrites one still waiting, so the last one made before the load happens
    // wins.
    pendingLoad_ = PendingLoad{index, 0};
    return true;
}

bool Engine::loadSceneAsync(int index) {
    if (!sceneExists(index)) {
        Log::warn("scene load: there is no scene with build index " + std::to_string(index) + "; staying in " +
                  active_->name());
        return false;
    }
    // With framesLeft at 1, the next tick only counts down to 0 and the one after it loads.
    pendingLoad_ = PendingLoad{index, 1};
    return true;
}

bool Engine::loadSceneNow(int index) {
    if (!sceneExists(index)) {
        Log::warn("scene load: there is no scene with build index " + std::to_string(index) + "; staying in " +
                  active_->name());
        return false;
    }
    pendingLoad_.reset();
    applyLoad(index);
    return true;
}

Scene& Engine::loadFixture(const std::function<void(Scene&)>& build, int buildIndex, std::string name) {
    pendingLoad_.reset();
    active_->unloadAll();
    active_ = std::make_unique<Scene>(buildIndex, std::move(name));
    active_->beginBuild();
    build(*active_);
    active_->endBuild();
    if (loadedHook_) loadedHook_(*active_);
    return *active_;
}

void Engine::applyLoad(int index) {
    const SceneEntry& entry = index < kFirstExtraIndex ? buildList_[index] : extraScenes_[index - kFirstExtraIndex];
    active_->unloadAll();
    active_ = std::make_unique<Scene>(index, entry.name);
    active_->beginBuild();
    entry.build(*active_);
    active_->endBuild();
    Log::info("scene loaded: " + entry.name + " (build index " + std::to_string(index) + ")");
    if (loadedHook_) loadedHook_(*active_);
}

Scene& Engine::activeScene() { return *active_; }

void Engine::dontDestroyOnLoad(GameObject& root) {
    // Passing a child moves the whole tree it belongs to, since the topmost ancestor is what
    // changes scene.
    GameObject* top = &root;
    while (top->parent()) top = top->parent();
    top->scene().moveTo(*top, *persistent_);
}

void Engine::tick(float realStep) {
    Time::beginFrame(realStep);
    // 1. pending load
    if (pendingLoad_) {
        if (pendingLoad_->framesLeft > 0) --pendingLoad_->framesLeft;
        else {
            const int index = pendingLoad_->index;
            // Cleared before applyLoad, so a load requested while the new scene is being built or
            // announced stays pending for a later frame.
            pendingLoad_.reset();
            applyLoad(index);
        }
    }
    // Taken after the load, so a scene loaded in this frame also gets its Start and Update calls
    // in it. The persistent scene goes first in each phase.
    Scene* scenes[2] = {persistent_.get(), active_.get()};
    // 2. Start
    for (Scene* s : scenes) s->runStarts();
    // 3. physics
    for (Scene* s : scenes) s->runPhysics(Time::deltaTime());
    // 4. Update
    for (Scene* s : scenes) s->runUpdates();
    // 5. delayed calls, then routines
    scheduler_.runDue();
    // 6. LateUpdate (a scene replaced by a load at frame start is the one in `active_`)
    scenes[1] = active_.get();
    for (Scene* s : scenes) s->runLateUpdates();
    // 7. remove destroyed objects
    for (Scene* s : scenes) s->removeDestroyed();
}

void Engine::runFrames(int n, float realStep) {
    for (int i = 0; i < n; ++i) tick(realStep);
}

namespace scene {
Scene& active() { return Engine::get().activeScene(); }
GameObject* find(std::string_view name) {
    // On equal names the active scene's object hides the persistent one.
    if (GameObject* g = active().find(name)) return g;
    return Engine::get().persistentScene().find(name);
}
GameObject* findWithTag(std::string_view tag) {
    if (GameObject* g = active().findWithTag(tag)) return g;
    return Engine::get().persistentScene().findWithTag(tag);
}
std::vector<GameObject*> findAllWithTag(std::string_view tag) {
    auto out = active().findAllWithTag(tag);
    auto more = Engine::get().persistentScene().findAllWithTag(tag);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}
// Asks the object's own scene, so objects kept across loads are destroyed the same way as the
// others.
void destroy(GameObject& object) { object.scene().destroy(object); }
void destroy(GameObject& object, double gameSeconds) { object.scene().destroy(object, gameSeconds); }
void load(int buildIndex) { Engine::get().loadScene(buildIndex); }
void loadAsync(int buildIndex) { Engine::get().loadSceneAsync(buildIndex); }
int activeBuildIndex() { return active().buildIndex(); }
const std::string& activeName() { return active().name(); }
}  // namespace scene

}  // namespace engine
