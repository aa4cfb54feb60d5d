#pragma once
// The first-person player controller. It sits on the player body beside the footstep loops and
// does everything the player sees of himself: the walk and run pace, the hand animations, the
// level countdowns, and each frame the look probes that decide which action buttons appear. The
// action buttons call its operations: picking, carrying, dropping and eating
// (Game_controller_picking.cpp), doors, keys, cases, peeking and the body's trigger contacts
// (Game_controller_doors.cpp), and the shop tools (Game_controller_tools.cpp). The flags it sets
// are read by the level scripts, the neighbour and the cleared flow.
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/Look_highlight.h"

namespace engine {
class Camera;
class GameObject;
struct RaycastHit;
}  // namespace engine

namespace game {

class GamePlay_UiController;
class Level_failed;
class Looping_soundEffects;
class Neighbour_controller;

class Game_controller : public engine::Component {
    TT_COMPONENT(Game_controller)
public:
    // ---- class-wide --------------------------------------------------------------------------
    static engine::Ref<Game_controller> instance;
    // The controller of the scene last loaded, or null.
    static Game_controller* Instance() { return instance.get(); }

    // ---- set-up, probes, pace, animation, countdowns -----------------------------------------
    engine::Ref<engine::Rigidbody> rb_player;
    engine::Ref<engine::Animator> animator;
    bool run = false;
    std::vector<std::string> runBtnSprites;  // [0] walk pace, [1] run pace
    engine::Ref<engine::Image> runBtnBtn;
    // The pace written on the toggle, so it says what it does: [0] walk pace, [1] run pace.
    std::vector<std::string> runBtnLabels;
    engine::Ref<engine::Text> runBtnText;
    engine::Ref<GamePlay_UiController> aGamePlay_UiController;
    engine::Ref<engine::Button> Pick_button;
    engine::Ref<engine::Button> drop_button;
    engine::Ref<engine::Button> Eat_Button;
    engine::Ref<engine::Button> open_button;
    engine::Ref<engine::Button> open_mainGateButton;
    engine::Ref<engine::Button> Peek_nutton;
    engine::Ref<engine::GameObject> openDoorBtn;
    engine::Ref<engine::GameObject> doorToOpen;
    engine::Ref<engine::GameObject> Object_toPick;
    engine::Ref<engine::Rigidbody> rb_objecttoPick;
    engine::Ref<engine::GameObject> Door_toOpenClose;
    bool Door_opened = false;
    bool PlayertoOpen_mainDoor = false;
    bool NeedtoPeek_first = false;
    bool Picked_Up = false;
    bool Pick_toEat = false;
    engine::Ref<engine::GameObject> pick_lock;
    engine::Ref<engine::GameObject> pick_lock_child;
    engine::Ref<engine::GameObject> locked_door;
    engine::Ref<engine::Button> night_vision_btn;
    engine::Ref<engine::GameObject> night_vision_child;
    engine::Ref<engine::Button> switch_weapons_btn;
    engine::Ref<engine::Image> switch_weapons_child_sprite;
    bool IstimeBasedfor_Clear = false;
    bool Time_Based = false;
    float Totaltimefor_Level = 0;
    float Timer = 0;
    engine::Ref<engine::Text> Time_text;
    bool MissionAccomplished = false;
    // The level 11 script; its bool field "Sound_played" is read by reflection.
    engine::Ref<engine::Component> Level11_manages;
    bool Door_Found = false;

    // ---- picking, carrying, dropping, eating -------------------------------------------------
    engine::Ref<engine::GameObject> Object_ToEatOrKeyPicked;  // the food, the key or the case
    int Eated_objectsCounter = 0;
    int MustEatatleat_Count = 0;
    engine::Ref<engine::Text> FoodAte_Text;  // optional
    bool Eated_Food = false;
    float amount_of_force = 0;
    engine::Ref<engine::AudioSource> pick_sound;
    engine::Ref<engine::AudioSource> Cartoon_eatingPickandDropSoundsource;
    engine::AudioClipPtr Pick_sound;
    engine::AudioClipPtr Drop_sound;
    engine::Ref<engine::Button> Pick_banana;
    engine::Ref<engine::Button> Pick_Explosive;
    engine::Ref<engine::Button> Pick_rope;
    engine::Ref<engine::Button> Drop_Rope;
    engine::Ref<engine::GameObject> ParticleeffectOverOverKey;   // optional
    engine::Ref<engine::GameObject> ParticleeffectOverOverKey2;  // optional
    engine::Ref<engine::GameObject> Oil_Object;
    engine::Ref<engine::GameObject> Banana_ObjectLevel13;
    engine::Ref<engine::GameObject> Dynamite;
    engine::Ref<engine::GameObject> Dynamite_Explosion;
    engine::Ref<engine::AudioSource> ExplosionAudioSource;  // optional
    bool Explsion_Occured = false;
    engine::Ref<engine::GameObject> Rope_Tobetied;
    bool Neighbour_Tied = false;
    engine::Ref<engine::AudioSource> Hitted_HeadSoundSource;  // optional

    // ---- doors, keys, cases, peeking, trigger contacts ---------------------------------------
    engine::Ref<engine::AudioSource> door_opening_sound;
    engine::Ref<engine::Button> Pick_Key;
    engine::Ref<engine::Button> Open_Case;
    engine::Ref<engine::GameObject> close_colliders;
    engine::Ref<engine::AudioSource> Sound_source;
    engine::AudioClipPtr Door_open;
    engine::AudioClipPtr Door_close;
    engine::AudioClipPtr main_door_open;
    engine::AudioClipPtr Scream_sound;
    engine::AnimatorControllerPtr open_controller_0;
    engine::AnimatorControllerPtr open_controllerdoor_3;
    engine::AnimatorControllerPtr close_controller_0;
    engine::AnimatorControllerPtr close_controller_1;
    engine::AnimatorControllerPtr close_controller_2;
    engine::AnimatorControllerPtr close_controller_3;
    bool Main_doorOpened = false;
    int Numberof_KeysPicked = 0;
    bool Key_Picked = false;
    engine::Ref<engine::AudioSource> Box_OpeningAudiosource;  // optional
    bool Case_Opened = false;
    engine::Ref<engine::GameObject> Objectto_peekthrough;
    engine::Ref<engine::GameObject> particle_effectsoverPeekpoint;
    engine::Ref<Neighbour_controller> Neighbour_Controls;
    int Player_On_Floor = 1;
    // The view the player gets at once when a vehicle hits him, until the failed panel shows:
    // the camera would otherwise end up inside the vehicle.
    engine::Ref<engine::GameObject> vehicleHit_view;
    engine::Ref<engine::GameObject> blood_particles;
    engine::Ref<GamePlay_UiController> Gui_Controls;
    engine::Ref<Level_failed> Failed_script;

    // ---- tools --------------------------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> Weapons;  // [0] bare hands, [k] tool "ShopItem" k-1
    int weapon_num = 0;
    std::vector<std::string> switch_weapons_child_sprites;
    bool night_vision_bool = false;
    engine::Color night_vision_color{0, 1, 0, 1};
    engine::Color night_vision_off_color{0, 0, 0, 1};
    engine::Ref<engine::GameObject> pick_lock_working_State;
    engine::Ref<engine::GameObject> unlock_lamp_popup;

    // ---- operations ---------------------------------------------------------------------------
    // Pace and hand animation.
    void Run();
    void Idle();
    void Pick();
    void Togle_BtnClicked();
    void Show_OpenDoor();
    void Hide_OpenDoor();

    // Picking, carrying, dropping, eating.
    void OnclickPick();
    void AfterTime();
    void OnclickEat();
    void OnclickPick_banana();
    void OnclickPick_Explosive();
    void OnclickPdrop();
    void OnclickPick_Rope();
    void OnclickPdrop_Tie();

    // Doors, keys, cases, peeking.
    void Open_Door();
    void OnclickOpenDoor();
    void OnclickOpenDoor_Main();
    void OnclickKeyPicked();
    void OnclickOpenCase();
    void OnclickPeek_Button();

    // Tools.
    void Switch_Weapon();
    void Activate_Night_Vision(engine::GameObject* effect);
    void Open_door_using_pick_lock(engine::GameObject* working);
    void Purchase_Binoculors(engine::GameObject* message);
    void Display_unlock_lamp_message();

    // Step-wise routines, hosted on this controller.
    engine::Routine Reset_PickandEat();
    engine::Routine Oil_Routine();
    engine::Routine Explosion_Routine();
    engine::Routine Tie_Rope();
    engine::Routine Door_Open_Sound();
    engine::Routine Close_Wait();
    // Doors never trap, push or close on the player: a leaf that would open into him waits while
    // he steps smoothly out of its way, and a door shuts only once he is clear of its swing.
    engine::Routine Swing_Open_When_Clear(engine::Ref<engine::GameObject> door, engine::Ref<engine::Animator> anim);
    engine::Routine Shut_When_Clear(int closer);
    void shutDoor(int closer);
    bool inDoorsWay(const engine::Ref<engine::GameObject>& door, float margin) const;
    bool anotherDoorMayOpen(const engine::GameObject& door) const;
    bool approaching(const engine::Ref<engine::GameObject>& door) const;
    bool shutPending_ = false;     // a door is shutting and its close-wait is not over
    bool throughDoorway_ = false;  // the player has stood in the open door's doorway since it opened
    void noteDoorway();
    // The thing whose button a look probe offers now (brightened while offered), or null.
    engine::GameObject* offeredThing() const;
    Look_highlight highlight_;
    float bodyRadius() const;
    engine::Routine Main_Door_Sound();
    engine::Routine Switch_routine();
    engine::Routine Pick_lock_routine(engine::Ref<engine::GameObject> working);
    engine::Routine Show_message(engine::Ref<engine::GameObject> message, bool vibrate);

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;

private:
    // Per-frame parts.
    void runCountdowns();
    void reachProbe(const engine::RaycastHit* hit);
    void level11Probe(const engine::RaycastHit* hit);
    void innerDoorProbe(const engine::RaycastHit* hit);
    void mainDoorProbe(const engine::RaycastHit* hit);
    void showTimer();

    // Helpers.
    Looping_soundEffects* footsteps();
    GamePlay_UiController* hud();
    // A short line in the HUD's popup saying what an action did.
    void say(const std::string& line);
    void setShown(const engine::Ref<engine::Button>& button, bool shown, const char* field);
    void setAnimFlag(const char* flag, bool value);
    bool animFlag(const char* flag) const;
    engine::GameObject* objectNamed(const std::string& name) const;
    void carryInHand(engine::GameObject& object, engine::Rigidbody* body);
    engine::Vec3 releasePoint(const engine::Vec3& eye, const engine::Vec3& forward) const;
    bool isToolOwned(int index) const;
    // One debug-log line per faulty scene object (or per missing reference), never one per frame.
    void sceneFault(engine::GameObject& object, const std::string& what);
    void missing(const std::string& what);

    std::vector<engine::Ref<engine::GameObject>> faultyObjects_;
    std::set<std::string> reportedMissing_;
};

}  // namespace game
