#pragma once
// A valuable in the house (layer 18): which inventory item it becomes and what it is worth.
#include "engine/core/Component.h"

namespace game {

class CollectableScript : public engine::Component {
    TT_COMPONENT(CollectableScript)
public:
    int itemNo = 0;
    int priceReward = 5;

    void reflect(engine::Reflector& r) override {
        r.field("itemNo", itemNo);
        r.field("priceReward", priceReward);
    }
};

}  // namespace game
