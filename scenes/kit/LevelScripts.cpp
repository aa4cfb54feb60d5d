/*
 * Maps a class name to a function that adds that component to an object. The table is built at
 * compile time from a list of types, each supplying its own kTypeName, so a name and its adder
 * cannot drift apart. names() hands out the name column and add() searches the same table, so a
 * name taken from the first is found by the second.
 */
#include "scenes/kit/LevelScripts.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/levels/Level10_manager.h"
#include "game/levels/Level11_manager.h"
#include "game/levels/Level12_manager.h"
#include "game/levels/Level13_Manager.h"
#include "game/levels/Level14_manager.h"
#include "game/levels/Level15_manager.h"
#include "game/levels/Level2.h"
#include "game/levels/Level3_Manager.h"
#include "game/levels/Level4_manager.h"
#include "game/levels/Level5_manager.h"
#include "game/levels/Level6_manager.h"
#include "game/levels/Level7_manager.h"
#include "game/levels/Level8_Manager.h"
#include "game/levels/Level9_Manager.h"

namespace scenes::kit {

namespace {

struct Entry {
    std::string_view name;
    engine::Component& (*add)(engine::GameObject&);
};

template <class Script>
constexpr Entry entry() {
    // The lambda captures nothing, so it converts to the plain function pointer in Entry and the
    // table can be constexpr.
    return {Script::kTypeName, [](engine::GameObject& g) -> engine::Component& { return g.addComponent<Script>(); }};
}

// A further script needs its header above and one entry here; kNames takes its size and order from
// this table.
constexpr std::array kScripts = {
    entry<game::Level2>(),          entry<game::Level3_Manager>(),  entry<game::Level4_manager>(),
    entry<game::Level5_manager>(),  entry<game::Level6_manager>(),  entry<game::Level7_manager>(),
    entry<game::Level8_Manager>(),  entry<game::Level9_Manager>(),  entry<game::Level10_manager>(),
    entry<game::Level11_manager>(), entry<game::Level12_manager>(), entry<game::Level13_Manager>(),
    entry<game::Level14_manager>(), entry<game::Level15_manager>(),
};

// A separate array because names() returns a span, which needs the names side by side in memory
// rather than inside the entries.
constexpr std::array<std::string_view, kScripts.size()> kNames = [] {
    std::array<std::string_view, kScripts.size()> n{};
    for (std::size_t i = 0; i < kScripts.size(); ++i) n[i] = kScripts[i].name;
    return n;
}();

}  // namespace

std::span<const std::string_view> LevelScripts::names() { return kNames; }

engine::Component* LevelScripts::add(engine::GameObject& object, std::string_view name) {
    // The match is exact, case included: "level2" finds nothing and leaves the object as it was.
    for (const Entry& e : kScripts)
        if (e.name == name) return &e.add(object);
    return nullptr;
}

}  // namespace scenes::kit
