/*
 * Keeps the icon recipes in one shared map by name, which add() fills and find() and names() read,
 * so names come out sorted.
 */
#include "engine/ui/IconPen.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so add() also works during static initialisation. std::less<> lets find()
// search by string_view without making a string.
std::map<std::string, IconRecipe, std::less<>>& recipes() {
    static std::map<std::string, IconRecipe, std::less<>> r;
    return r;
}
}  // namespace

void Icons::add(std::string name, IconRecipe recipe) { recipes()[std::move(name)] = std::move(recipe); }

const IconRecipe* Icons::find(std::string_view name) {
    const auto it = recipes().find(name);
    return it == recipes().end() ? nullptr : &it->second;
}

std::vector<std::string> Icons::names() {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : recipes()) out.push_back(name);
    return out;
}

}  // namespace engine
