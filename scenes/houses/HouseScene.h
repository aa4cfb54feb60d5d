#pragma once
// Scenes built from house files, and their reloading while a designer tunes them. A scene names
// its house (compiled in, see HouseFiles) or a file on disk (`tiptoe --house FILE`); the file it
// came from is remembered, so F5 in the window rebuilds the active house from that file with the
// player left where he stands. A house that cannot be built is never played half-built: the scene
// is emptied, the player is told in one line, and the menu is loaded; every problem goes to the log.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

class HouseScene {
public:
    // The name of the extra scene that plays a file given on the command line.
    static constexpr const char* kFileSceneName = "house";

    // Builds the compiled-in house of that name ("practice"); during a reload, from its file.
    static void buildNamed(engine::Scene& s, std::string_view house);
    // Registers `file` as the extra scene "house", played on a throwaway copy of the saved state,
    // and returns its build index.
    static int addFile(engine::Engine& engine, const std::filesystem::path& file);
    // Every problem of a file on disk, one "FILE:LINE: message" per line; empty when it is sound.
    static std::string checkFile(const std::filesystem::path& file);

    // F5: rebuilds the active scene's house from its file, keeping the player's place, turn and
    // gaze. A file with problems is not loaded (the house on show stays). Returns the line to show.
    static std::string reloadActive();
    // The file the active scene would reload from (empty when it has none).
    static std::filesystem::path sourceOfActive();
};

}  // namespace scenes
