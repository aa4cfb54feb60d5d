#pragma once
// The practice yard beside the practice house, where the watchers can be met: a one-room annex
// with a main door and an inner door that the neighbour walks through on his rounds (in at the
// front, through the inner door, out at the open back and round the side) once the player has
// peeked through the house's window and his phone call is over, a guard dog on its
// beat behind the annex with its handler's corner, and a security camera watching the patch of
// lawn beside it. The yard lies more than a search's reach from the house, so the house can be
// played without meeting anyone.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

namespace kit {
class LevelRig;
}

class PracticeYard {
public:
    // `closers` is the house's own group of closing volumes, which the player's doors switch on.
    static void build(engine::Scene& s, kit::LevelRig& level, engine::GameObject& closers);
};

}  // namespace scenes
