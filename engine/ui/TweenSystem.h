#pragma once
// The per-scene player of tweens (see Tween.h): advances every tween of the scene's objects once a
// frame, after LateUpdate.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Tween.h"

namespace engine {

class Scene;
class UiRect;

class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    enum class Property { Position, Scale };
    TweenId add(GameObject& object, Property property, Vec3 to, float seconds, Ease ease, LoopType loop,
                std::function<void()> onComplete);
    bool kill(TweenId id);
    void killAll(const GameObject& object);
    bool running(TweenId id) const;
    std::size_t count() const { return tweens_.size(); }

    // Every live tween system (all scenes), for the look-ups by id.
    static const std::vector<TweenSystem*>& all();

    void afterLateUpdate() override;
    void objectRemoved(GameObject& object) override;

private:
    struct Entry {
        TweenId id = 0;
        Ref<GameObject> object;
        Ref<UiRect> rect;  // set: the anchored position is tweened
        Property property = Property::Position;
        Vec3 from{0}, to{0};
        double duration = 0;
        double elapsed = 0;
        Ease ease = Ease::Linear;
        LoopType loop = LoopType::None;
        std::function<void()> onComplete;
        std::int64_t startFrame = 0;
        bool done = false;
    };
    void apply(Entry& e, float fraction);

    std::vector<Entry> tweens_;
};

}  // namespace engine
