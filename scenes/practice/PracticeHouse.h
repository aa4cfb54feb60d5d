#pragma once
// The practice house, the extra scene "practice" outside the build list: one small two-storey
// house that holds a piece of everything a day can ask of the player, built by the house kit from
// scenes/houses/practice.toml, on a throwaway copy of the saved state (PracticeSandbox).
// What the house holds is described at the top of its file.
namespace engine {
class Scene;
}

namespace scenes {

class PracticeHouse {
public:
    static constexpr const char* kName = "practice";
    static constexpr const char* kHouseFile = "practice";
    static constexpr int kTargetCash = 100;  // the file's cash_target, as the tests expect it
    static void build(engine::Scene& s);
};

}  // namespace scenes
