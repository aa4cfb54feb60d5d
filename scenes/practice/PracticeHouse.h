#pragma once
// The practice house, the extra scene "practice" outside the build list: one small two-storey
// house that holds a piece of everything a day can ask of the player, built from the house kit.
// Outside, a street with a passing bus and a tuk-tuk, a garden and a peek window; inside, the
// main door, four inner doors ("door_3" from the living room to the kitchen, "door_1" on to the
// store room, "door_4" from there to the study, "door_2" upstairs from the gym to the bedroom),
// each with a closing volume past it, a lockable study door, valuables worth 390 (the cash target
// is 100, which the living room's vase, painting and statue reach), the pie, a key, a case, a
// banana, an explosive, a rope and a straw figure to tie up upstairs, floor markers for both
// storeys, a level timer, the failed flow and the cash collector.
namespace engine {
class Scene;
}

namespace scenes {

class PracticeHouse {
public:
    static constexpr const char* kName = "practice";
    static constexpr float kTimerSeconds = 180.0f;
    static constexpr int kTargetCash = 100;
    static void build(engine::Scene& s);
};

}  // namespace scenes
