/*
 * Finds a caption by exact, case-sensitive match in a small fixed table and returns it as a new
 * string; a clip outside the table gives an empty string, not an error.
 */
#include "scenes/kit/SoundCaptions.h"

#include <utility>

namespace scenes::kit {

std::string SoundCaptions::forClip(std::string_view clip) {
    static constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
        {"baby_cry", "Baby crying"},
        {"baby_laugh", "Baby laughing"},
        {"explosion", "Explosion"},
        {"door_close", "Door slamming"},
        {"alarm", "Camera alarm"},
        {"bark", "Dog barking"},
        {"engine_hum", "Vehicle"},
    };
    for (const auto& [name, caption] : kCaptions)
        if (name == clip) return std::string(caption);
    return {};
}

}  // namespace scenes::kit
