#pragma once
// The practice house books cash, items and progress like a level, but by a build index no day
// has. While it is loaded the game plays on an in-memory copy of the saved state, and the real one
// is put back when the house is left, so practising never moves the player's progress.
#include <memory>

#include "engine/core/Component.h"
#include "engine/store/Store.h"

namespace scenes {

class PracticeSandbox : public engine::Component {
    TT_COMPONENT(PracticeSandbox)
public:
    ~PracticeSandbox() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void restore();
    engine::Store* previous_ = nullptr;
    std::unique_ptr<engine::Store> sandbox_;
};

}  // namespace scenes
