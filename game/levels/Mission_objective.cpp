/*
 * Types the objective into a label on real time. Start collects the audio sources, reserves the
 * full text and starts Display_Result, which loops as long as the routine lives. character_index
 * is the state they share: the loop advances it and Skip moves it to the end. Once it is one past
 * the text's length, the loop keeps waiting but neither types nor ticks.
 */
#include "game/levels/Mission_objective.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/levels/Typewriter.h"
#include "game/state/Progress.h"

namespace game {

int Mission_objective::textLength() const { return typewriter::characterCount(Char_array); }

void Mission_objective::Start() {
    audios.clear();
    for (auto* source : gameObject().getComponents<engine::AudioSource>()) audios.emplace_back(source);
    // The order of the AudioSources on the object matters: the tick is the one at index 1.
    if (audios.size() >= 2) Typewritersound_source = audios[1];
    else engine::Log::info("Mission_objective: no second AudioSource for the typewriter tick");

    // The whole objective is laid out once; the typing reveals it in place.
    if (text_tobeDisplayed) text_tobeDisplayed->reserve = Char_array;
    startRoutine(Display_Result());

    if (day_num) day_num->text = dayTitle.empty() ? Progress::dayText(engine::scene::activeBuildIndex()) : dayTitle;
    else engine::Log::info("Mission_objective: no day_num text");
}

engine::Routine Mission_objective::Display_Result() {
    for (;;) {
        // A speed that is not a number types one step per frame rather than never.
        co_await engine::RealSeconds(std::isfinite(speed) ? speed : 0.0f);
        // The test includes the length itself: a text of 3 characters takes four steps, showing 0,
        // 1, 2 and 3 characters, and the index then rests at 4.
        if (character_index <= textLength()) {
            // A negative index from the scene shows nothing until it has counted up to 1.
            const int shown = std::max(character_index, 0);
            if (text_tobeDisplayed) text_tobeDisplayed->text = typewriter::firstCharacters(Char_array, shown);
            ++character_index;
            if (Typewritersound_source && Typewritersound_source->clip)
                Typewritersound_source->playOneShot(Typewritersound_source->clip);
        }
    }
}

// The index is set to the length, not past it, so that the next step still passes the loop's test
// and draws the text.
void Mission_objective::Skip() { character_index = textLength(); }

void Mission_objective::reflect(engine::Reflector& r) {
    r.field("day_num", day_num);
    r.field("dayTitle", dayTitle);
    r.field("text_tobeDisplayed", text_tobeDisplayed);
    r.field("Char_array", Char_array);
    r.field("speed", speed);
    r.field("character_index", character_index);
    r.field("audios", audios);
    r.field("Typewritersound_source", Typewritersound_source);
    r.operation("Skip", [this] { Skip(); });
}

}  // namespace game
