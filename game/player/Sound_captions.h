#pragma once
// Sound captions at the bottom of the screen: for every captioned source that sounds (see
// engine::AudioCaptions) one line, "Footsteps: left, near", with its side from the player's view
// (ahead, left, right, behind; above and below for another storey) and how near it is. The nearest
// few are shown, each keeping its place while it is shown, so lines do not jump about; a line stays a
// moment after its sound ends, so short sounds do not flicker. Shown while the settings say so:
// captions "on", or "auto" (the default) while the sound is off (master volume 0 or the game's
// sound switch off).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Sound_captions : public engine::Component {
    TT_COMPONENT(Sound_captions)
public:
    enum class Side { Ahead, Left, Right, Behind, Above, Below };

    // One line each, bottom first; a line's backing is its text's object.
    std::vector<engine::Ref<engine::Text>> Caption_lines;
    // The player's view (the eyes); without it sides are taken from the listener's heading.
    engine::Ref<engine::GameObject> View;

    static constexpr float kHold = 1.5f;        // real seconds a line stays after its sound ends
    static constexpr float kNear = 8.0f;        // closer than this is "near", else "far"
    static constexpr float kFaint = 0.12f;      // quieter than this (volume x distance) is not told
    static constexpr float kAboveRise = 1.2f;   // height over the eyes that is the storey above
    static constexpr float kBelowDrop = -2.6f;  // and under them that is the storey below

    // The side of a sound at `offset` (world, from the ears) for a view looking along `forward`.
    static Side sideOf(const engine::Vec3& offset, const engine::Vec3& forward);
    static const char* sideWord(Side side);
    static std::string lineFor(const std::string& caption, const engine::Vec3& offset, const engine::Vec3& forward);
    // Whether captions show with the settings and the sound switch as they are now.
    static bool wanted();

    void LateUpdate() override;
    void reflect(engine::Reflector& r) override;

private:
    struct Heard {
        engine::Ref<engine::AudioSource> source;
        std::string text;
        float distance = 0;
        double lastHeard = 0;  // real time
        long order = -1;       // its place among the lines shown (-1: not shown)
    };
    void show(const std::vector<const Heard*>& lines);
    std::vector<Heard> heard_;
    long nextOrder_ = 0;
};

}  // namespace game
