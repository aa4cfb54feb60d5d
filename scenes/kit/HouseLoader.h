#pragma once
// Builds a house file (docs/houses.md) into a scene: the day's settings and its level rig, the
// lighting, the shell, the street, the rooms and everything placed in them by kind name (see
// HouseKinds), and last the component values of [set]. The file is checked whole before anything
// is built, and every problem is reported at once as "FILE:LINE: message"; a file with a problem
// builds nothing. Problems only a built scene can show (a reference to an object that is not
// there) are found while building, and are reported the same way: the caller must then throw the
// scene away.
#include <filesystem>
#include <string>
#include <string_view>

#include "scenes/kit/HouseProblems.h"

namespace engine {
class Scene;
}

namespace scenes::kit {

class HouseLoader {
public:
    // Files larger than this are refused unread.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    static HouseProblems build(engine::Scene& scene, std::string_view text, const std::string& fileName);
    // Reads the file (named in messages by its file name) and builds it.
    static HouseProblems buildFile(engine::Scene& scene, const std::filesystem::path& file);
    // Checks only: the scene is not needed and nothing is built.
    static HouseProblems check(std::string_view text, const std::string& fileName);
};

}  // namespace scenes::kit
