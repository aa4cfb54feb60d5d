#pragma once
// The in-level HUD: the play and pause panels, the objective and instructions panels, the price
// label of the reach probe, a short message popup, the button click and the level's music. Its
// button handlers pause and resume play, restart the level, go home and go on to the next level.
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"

namespace engine {
class GameObject;
}

namespace game {

class Looping_soundEffects;
class Mission_objective;
class Sound_controller;

class GamePlay_UiController : public engine::Component {
    TT_COMPONENT(GamePlay_UiController)
public:
    std::vector<engine::Ref<engine::GameObject>> gameplay_panels;  // [0] play, [1] pause
    int panel_number = 0;
    engine::Ref<::game::Mission_objective> M_objectiveScript;
    engine::Ref<engine::GameObject> Mission_objective;
    engine::Ref<engine::GameObject> Mission_objective_dubara;
    std::vector<engine::Ref<engine::GameObject>> objectsShowWithCloseBtn;
    engine::Ref<engine::GameObject> Instructions;
    engine::Ref<engine::GameObject> Third_Person_Controller;
    engine::Ref<engine::Joystick> Joistick;
    engine::Ref<engine::GameObject> cashPriceText;
    engine::Ref<engine::GameObject> not_enough_popup;
    engine::Ref<engine::AudioSource> sound_source;
    engine::AudioClipPtr button_sound;
    engine::Ref<engine::AudioSource> gameplay_music;
    engine::Ref<Sound_controller> Allsound_sources;
    // The result panels (failed, time up, cleared): while one is up, pause and resume do nothing,
    // so the game never goes on behind a result.
    std::vector<engine::Ref<engine::GameObject>> resultPanels;

    void gameplay_buttons(int value);
    void Home_Btn_Clicked();
    void Next_Btn_Clicked();
    void OnClickCloseBUtton();
    void OnClickObjectiveBUtton();
    void OnClickCloseDubaraButton();
    void OnClickInstrButton();
    void OnClickCloseInstrButton();
    void PlayGameplayMusic(engine::AudioSource* source);
    void soundon_buttonclick();
    void shuffle_panel();
    void Show_Price(int price, const std::string& name);
    void Hide_Price();
    // Step-wise: shows `message` for 1.5 s of real time; dropped while another one shows.
    engine::Routine Display_not_enough_popup(std::string message);
    // A short line in the popup for an action that changes the scene silently ("You took the
    // key."): the popup routine, hosted here.
    void Show_Line(const std::string& line);

    void OnEnable() override;
    void reflect(engine::Reflector& r) override;

private:
    void setActive(const engine::Ref<engine::GameObject>& object, bool on, const char* field);
    void setJoystickActive(bool on);
    engine::AudioSource* warningSound();
    Looping_soundEffects* footsteps();
    void missing(const std::string& what);
    bool resultShowing() const;
    std::set<std::string> reportedMissing_;
};

}  // namespace game
