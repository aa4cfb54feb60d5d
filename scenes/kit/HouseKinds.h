#pragma once
// The kinds of thing a house file places, by name ("sofa", "inner_door", "vase", "offer"), each
// bound to the kit builder that makes it. Adding a kind is one entry in the table of
// HouseKinds.cpp: a name and a function that reads its fields from the HouseThing and, when
// ready(), calls the builder.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace scenes::kit {

class HouseThing;

struct HouseKind {
    std::string_view name;
    std::function<void(HouseThing&)> build;
};

class HouseKinds {
public:
    static std::span<const HouseKind> all();
    static const HouseKind* find(std::string_view name);
    static std::vector<std::string_view> names();
};

}  // namespace scenes::kit
