#pragma once
// The objective screen at the start of a day: shows "Day # " and the level's number and types the
// objective out one character per step, with a tick each step, on real time (it types while the
// game is paused). The HUD's close button calls Skip.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class Mission_objective : public engine::Component {
    TT_COMPONENT(Mission_objective)
public:
    engine::Ref<engine::Text> day_num;
    // What day_num shows for a scene that is not a day of its own (the practice house's
    // "Practice"); empty: "Day # " and the scene's build index.
    std::string dayTitle;
    engine::Ref<engine::Text> text_tobeDisplayed;
    std::string Char_array;     // the whole objective (characters count as UTF-8 code points)
    float speed = 0.05f;        // seconds of real time per typing step
    int character_index = 0;    // characters shown at the next typing step
    std::vector<engine::Ref<engine::AudioSource>> audios;  // taken when first active
    engine::Ref<engine::AudioSource> Typewritersound_source;  // the second of audios

    // Repeats without end: wait `speed` s of real time; if character_index is at most the text's
    // length, show that many characters, advance the index and tick.
    engine::Routine Display_Result();
    // The next typing step shows the whole text.
    void Skip();

    // Number of characters of Char_array.
    int textLength() const;

    void Start() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
