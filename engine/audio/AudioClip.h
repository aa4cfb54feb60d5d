#pragma once
// A sound clip: a name, a fixed length and its samples (mono float, 22050 Hz), made by the
// synthesiser at start-up.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int sampleRate = 22050;
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Every clip the game uses, by name ("footsteps_walk", "door_open", "bark", ...), made once.
class AudioLibrary {
public:
    static AudioClipPtr get(std::string_view name);  // an empty short clip for unknown names (logged)
    static std::vector<std::string> names();
};

}  // namespace engine
