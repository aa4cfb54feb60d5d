#pragma once
// The forty kinds of valuables a house may hold: inventory item number ("Item" + number), name,
// price, and how the kit models one. The menu's inventory shows the same kinds by number.
#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace scenes::kit {

class ItemCatalog {
public:
    static constexpr int kCount = 40;

    enum class Look {
        Vase,        // a round-bellied vase
        Picture,     // a framed canvas, hung on a wall
        WallClock,   // a round clock, hung on a wall
        Trophy,      // a cup on a base
        Device,      // a flat box with a screen (laptop, tablet, radio)
        Casket,      // a small box with a lid
        Globe,       // a ball on a stand
        Figure,      // a statue or a bust
        Instrument,  // a long body with a neck
        Bottle,      // a slim bottle or a candlestick
    };

    struct Kind {
        int number = 0;
        std::string_view name;
        int price = 5;
        Look look = Look::Casket;
        engine::Color main{1, 1, 1, 1};
        engine::Color accent{1, 1, 1, 1};
    };

    static const std::array<Kind, kCount>& all();
    // The kind with that number; kind 0 for a number outside 0..39.
    static const Kind& kind(int number);
};

}  // namespace scenes::kit
