#pragma once
// The game's scenes: the build list (index 0 "MainMenu", then the levels by their number) and the
// extra scenes outside it ("practice").
namespace engine {
class Engine;
}

namespace scenes {

// Registers every scene with the engine, and hands it the clip and icon recipes. Call once at start-up,
// before the first load.
void registerAll(engine::Engine& engine);
// Only the player's actions and their default keys (registerAll does this too): before the
// settings file, which binds them, is read.
void registerActions();

}  // namespace scenes
