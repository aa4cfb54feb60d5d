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
    bool loopable = false;  // made to repeat seamlessly (footsteps, alarm, music)
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Every clip the game uses, by name ("footsteps_walk", "door_open", "bark", ...), made once.
class AudioLibrary {
public:
    static AudioClipPtr get(std::string_view name);  // an empty short clip for unknown names (logged)
    static std::vector<std::string> names();
    // Makes every clip now (start-up), so no frame later pays for synthesis.
    static void preload();
    static bool has(std::string_view name);
};

}  // namespace engine
