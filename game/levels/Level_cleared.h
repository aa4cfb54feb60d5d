#pragma once
// The end of a day in success. It sits on the player's body beside the player controller and
// watches each frame for one of two triggers: the controller's MissionAccomplished (set by the
// level scripts or the clear-by-surviving countdown), or, once armed through `Now`, the player
// looking from within 4 units at an object tagged "Clear_object". Either one starts the clearing
// sequence: bubbles and a switch sound at once, the seconds left counted down on screen, the
// objective-achieved card typed out 2 s later, and the cleared panel after `Call_clearafterT`
// seconds, when the game freezes. All waits are in real time; the seconds display counts game
// time. The day's progress is booked at the trigger, once per scene (DayOutcome).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/watchers/SceneFaults.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleEffect;
class Text;
}  // namespace engine

namespace game {

class Game_controller;
class Sound_controller;

class Level_cleared : public engine::Component {
    TT_COMPONENT(Level_cleared)
public:
    static constexpr float kLookReach = 4.0f;
    static constexpr const char* kClearTag = "Clear_object";
    static constexpr double kCardDelay = 2.0;

    bool Now = false;                                   // the look trigger is armed
    engine::Ref<engine::GameObject> clear_collider;     // shown by whoever arms the look trigger
    engine::Ref<Game_controller> Game_controls;         // taken from the object when first active
    float Call_clearafterT = 0;                         // seconds from the trigger to the panel
    float delay = 0;                                    // copied from Call_clearafterT
    float Time_remainingUntoClear = 0;                  // copied from Call_clearafterT
    engine::Ref<engine::Text> Timer_toBe_displayed;
    bool Start_countdown = false;
    engine::Ref<engine::ParticleEffect> Bubble_particlesOnclear;
    engine::Ref<engine::GameObject> Objective_achieved;
    engine::Ref<engine::Text> Animatedtext_tobeDisplayed;
    std::string Char_array;                             // typed out on the card
    float speed = 0.05f;                                // seconds of real time per typed character
    int character_index = 0;                            // characters shown at the next typing step
    std::vector<engine::Ref<engine::AudioSource>> audios;  // [0] typewriter tick, [1] bubble switch
    engine::Ref<engine::GameObject> Cleared_panel;
    engine::Ref<engine::GameObject> Third_Person_Controller;
    engine::Ref<Sound_controller> Sound_controls;
    bool Calledonce = false;    // the clearing sequence has been started
    bool Cleared_Call = false;  // the flag trigger has fired
    bool Cleared_Once = false;  // the cleared panel has been shown

    // Waits `delay` s of real time, then shows the panel, stops all sounds, hides the card and the
    // player's rig and freezes the game; does nothing when the panel was up before the wait.
    engine::Routine Missionaccomplished();
    // Waits 2 s of real time, shows the card and starts the typewriter.
    engine::Routine Activate_objectiveachieved();
    // Repeats without end: wait `speed` s of real time; while character_index is at most the text's
    // length, show that many characters, advance the index and tick.
    engine::Routine Display_Result();

    void Awake() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    void clearingSequence();
    void lookTrigger();
    engine::AudioSource* source(std::size_t index, const char* role);

    SceneFaults faults_;
};

}  // namespace game
