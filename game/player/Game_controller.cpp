// Game_controller: class-wide instance, set-up, pace and hand animation, the countdowns, the
// frame's probe pass, helpers and reflection. The button operations live in the
// Game_controller_<topic>.cpp files.
#include "game/player/Game_controller.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Joystick.h"
#include "engine/visual/Camera.h"
#include "game/Names.h"
#include "game/levels/Level_failed.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Looping_soundEffects.h"
#include "game/state/Keys.h"
#include "game/watchers/Neighbour_controller.h"

namespace game {

using engine::GameObject;
using engine::Log;

// Awake points this at the controller that woke last, and Instance() hands out the plain pointer.
// It holds null until the first Awake, so callers of Instance() must test the result.
engine::Ref<Game_controller> Game_controller::instance;

namespace {
// A static member outlives the scene and its objects, so the engine's registry of statics gets a
// callback that empties the reference.
const engine::Statics::Registration resetGameController([] { Game_controller::instance.reset(); });

// The hand tools are "ShopItem" 0 to 2.
constexpr int kHandTools = 3;
// The shop indices go on where the hand tools stop: 0 to 2 are hand tools, 3 and 4 are the two
// tools below. All go through isToolOwned, but the hand tool loops stop before 3, so owning one of
// these two leaves the tool switch off.
constexpr int kBinoculars = 3;
constexpr int kPickLock = 4;

bool isPickLockScene(int index) { return days::isPickLock(index); }
bool isNightScene(int index) { return days::isNight(index); }
}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void Game_controller::Awake() { instance = this; }

// Ownership is read once here to set the tool buttons. A tool bought later in the level does not
// change them through this method.
void Game_controller::Start() {
    // The body on this object wins over one on a parent. With neither, rb_player is set to null.
    engine::Rigidbody* body = gameObject().getComponent<engine::Rigidbody>();
    if (!body) body = gameObject().getComponentInParent<engine::Rigidbody>();
    rb_player = body;
    // The countdowns eat into this copy, so Totaltimefor_Level keeps the full time of the level.
    Timer = Totaltimefor_Level;

    // The tool switch works exactly when at least one hand tool is owned.
    for (int i = 0; i < kHandTools; ++i) {
        // Each pass overwrites the result of the one before, and the break keeps the first
        // success. With only tool 1 owned, pass 0 writes false, pass 1 writes true and the loop
        // ends; without the break, pass 2 would switch the button off again.
        const bool owned = isToolOwned(i);
        if (switch_weapons_btn) switch_weapons_btn->interactable = owned;
        if (switch_weapons_child_sprite) switch_weapons_child_sprite->setEnabled(owned);
        if (owned) break;
    }
    if (!switch_weapons_btn) missing("switch_weapons_btn");

    const int scene = gameObject().scene().buildIndex();
    if (isNightScene(scene)) {
        const bool owned = isToolOwned(kBinoculars);
        if (night_vision_btn) night_vision_btn->interactable = owned;
        else missing("night_vision_btn");
        // The child is the reverse of the button: it shows while the tool is not owned and
        // disappears once it is.
        if (night_vision_child) night_vision_child->setActive(!owned);
    }
    if (isPickLockScene(scene)) {
        const bool owned = isToolOwned(kPickLock);
        // pick_lock refers to the whole object, not to its Button, so the Button is looked up
        // here. A null reference and an object without a Button both end in the same log line.
        engine::Button* button = pick_lock ? pick_lock->getComponent<engine::Button>() : nullptr;
        if (button) button->interactable = owned;
        else missing("pick_lock (an object with a Button)");
        if (pick_lock_child) pick_lock_child->setActive(!owned);
    }
}

// The order matters: countdowns first, then the probes, then the carry overrides, which must come
// after reachProbe to have the last word on the pick button and the price. The highlight comes
// last because it depends on what the probes offer.
void Game_controller::Update() {
    runCountdowns();

    // The probes start at the eyes and run along the body's level forward direction. One ray of
    // the longest probe length answers all of them: its first hit is the first hit of every
    // shorter probe that reaches that far.
    engine::Vec3 origin = transform().position();
    if (engine::Camera* cam = engine::Camera::main()) origin = cam->transform().position();
    else missing("main camera (the probes start at the body instead)");
    const engine::Vec3 direction = transform().forward();

    engine::RaycastHit hit;
    // The length must be at least that of the longest probe below, now the main door's 4.0. A
    // longer probe would need a longer ray here, or it would miss whatever lies beyond.
    const bool any = engine::Physics::raycast(origin, direction, hit, 4.0f);
    // Gives the shared hit to a probe that reaches it, or null when nothing was hit, the hit has
    // no object or it lies too far off. A hit at 2.2 is null for the 1.5 probe but counts for the
    // 3.0 and 4.0 ones. The pointer is to a local of this Update, so a probe must not keep it.
    auto within = [&](float length) -> const engine::RaycastHit* {
        return any && hit.gameObject && hit.distance <= length ? &hit : nullptr;
    };

    reachProbe(within(1.5f));
    // Carry overrides.
    if (Picked_Up) {
        // Carrying takes precedence over Pick_toEat: with both flags set, this branch runs and the
        // eat button is left as the probe set it.
        if (auto* ui = hud()) ui->Hide_Price();
        setShown(Pick_button, false, "Pick_button");
    } else if (Pick_toEat) {
        setShown(Eat_Button, false, "Eat_Button");
    }
    if (gameObject().scene().buildIndex() == days::Level11) level11Probe(within(3.0f));
    // Both door probes can get the same hit, since anything within 3.0 is also within 4.0; telling
    // the two kinds of door apart is up to them.
    innerDoorProbe(within(3.0f));
    mainDoorProbe(within(4.0f));
    noteDoorway();
    // Called every frame, also with null, so that the highlight can follow when nothing is offered
    // any more.
    highlight_.show(offeredThing());
}

// Both countdowns share Timer. With both flags set, a frame of 0.02 s takes 0.04 off it, and the
// text is written twice.
void Game_controller::runCountdowns() {
    // Each flag that is set takes the frame's step off the timer once.
    if (IstimeBasedfor_Clear) {
        Timer -= engine::Time::deltaTime();
        showTimer();
        // The text is rounded down, so it already reads 0 from just below 1; the countdown ends
        // half a second later. Clearing the flag stops the steps, and Timer keeps its last value.
        if (Timer <= 0.5f) {
            MissionAccomplished = true;
            IstimeBasedfor_Clear = false;
        }
    }
    if (Time_Based) {
        Timer -= engine::Time::deltaTime();
        showTimer();
        // Running out here only stops the clock. Unlike the countdown above, it does not set
        // MissionAccomplished.
        if (Timer <= 0.5f) Time_Based = false;
    }
}

// Without a text object the countdown still runs and still ends; only the display is skipped.
void Game_controller::showTimer() {
    if (!Time_text) {
        missing("Time_text");
        return;
    }
    // Rounds down to whole seconds, so 59.98 shows as 59. Infinity and NaN have no integer value
    // and converting them is undefined, hence the finite check and the fallback "0".
    const double whole = std::floor(static_cast<double>(Timer));
    Time_text->text = std::isfinite(whole) ? std::to_string(static_cast<long long>(whole)) : "0";
}

// ---- pace and hand animation ----------------------------------------------------------------

void Game_controller::Run() {
    // Serves both paces, with the run flag choosing between them. A missing footstep component
    // costs the sound but not the animation.
    Looping_soundEffects* loops = footsteps();
    if (run) {
        if (loops) loops->PlayRun();
        setAnimFlag("run", true);
    } else {
        if (loops) loops->Play_Walk();
        setAnimFlag("walk", true);
    }
    setAnimFlag("idle", false);
    setAnimFlag("pick", false);
    setAnimFlag("left_pick", false);
    // Clears the flag of the other pace, so that "walk" and "run" are not both left on after a
    // toggle.
    setAnimFlag(run ? "walk" : "run", false);
}

void Game_controller::Idle() {
    if (Looping_soundEffects* loops = footsteps()) loops->PausSound();
    // Mirrors the choice made in Pick, so it clears the flags Pick has set. With only tool 0
    // owned, pass 0 clears "left_pick" and passes 1 and 2 clear "pick". With all three owned
    // "pick" is not touched, but Pick does not set it then either.
    for (int i = 0; i < kHandTools; ++i) setAnimFlag(isToolOwned(i) ? "left_pick" : "pick", false);
    setAnimFlag("idle", true);
    setAnimFlag("run", false);
    setAnimFlag("walk", false);
}

void Game_controller::Pick() {
    // "left_pick" when any hand tool is owned, "pick" when any is not; "walk" is left alone.
    for (int i = 0; i < kHandTools; ++i) {
        setAnimFlag("idle", false);
        setAnimFlag("run", false);
        setAnimFlag(isToolOwned(i) ? "left_pick" : "pick", true);
        // Idle is scheduled by name with a delay of 1.0 to end the pick animation. Each pass makes
        // this call; Idle writes fixed values, so running it again leaves the same flags.
        invoke("Idle", 1.0);
    }
}

void Game_controller::Togle_BtnClicked() {
    // The loop of the pace being entered is stopped, so the next Run restarts it audibly.
    engine::Joystick* stick = engine::scene::findObjectOfType<engine::Joystick>();
    // A covering panel or a vehicle hit may have switched the joystick off; its speed still
    // follows the toggle, so it moves at the new pace once it is back.
    for (GamePlay_UiController* ui : {aGamePlay_UiController.get(), Gui_Controls.get()})
        if (!stick && ui && ui->Joistick) stick = ui->Joistick.get();
    // Reached with null only when the scene search and both HUD references gave no joystick. The
    // toggle still goes through, just without a speed change.
    if (!stick) missing("the scene's virtual joystick");
    // Taken before run flips, so it is the index of the pace being entered: run true gives 0, the
    // walk look, and run false gives 1, the run look.
    const std::size_t look = run ? 0 : 1;
    if (runBtnBtn && look < runBtnSprites.size()) runBtnBtn->sprite = runBtnSprites[look];
    else if (!runBtnBtn) missing("runBtnBtn");
    else missing("runBtnSprites (two sprites)");
    // The label is optional: a missing text or a short list is passed over without a log line,
    // unlike the sprite above.
    if (runBtnText && look < runBtnLabels.size()) runBtnText->text = runBtnLabels[look];
    Looping_soundEffects* loops = footsteps();
    // Only the flag, the joystick speed and the sound change here. The animation flags keep the
    // old pace until Run is called again.
    if (run) {
        run = false;
        if (stick) stick->forwardSpeed = 2.0f;
        if (loops) loops->Stop_Walking_Sound();
    } else {
        run = true;
        if (stick) stick->forwardSpeed = 3.0f;
        if (loops) loops->Stop_Running_Sound();
    }
}

// openDoorBtn refers to an object rather than a Button, so it is switched directly and not through
// setShown.
void Game_controller::Show_OpenDoor() {
    if (openDoorBtn) openDoorBtn->setActive(true);
    else missing("openDoorBtn");
}

void Game_controller::Hide_OpenDoor() {
    if (openDoorBtn) openDoorBtn->setActive(false);
    else missing("openDoorBtn");
}

// ---- helpers --------------------------------------------------------------------------------

Looping_soundEffects* Game_controller::footsteps() {
    // The player's own component is preferred over any other in the scene. The lookup is repeated
    // on each call and may give null, which callers must test for.
    Looping_soundEffects* loops = gameObject().getComponent<Looping_soundEffects>();
    if (!loops) loops = engine::scene::findObjectOfType<Looping_soundEffects>();
    if (!loops) missing("Looping_soundEffects on the player body");
    return loops;
}

// The HUD popup drops a line that arrives while another is showing, so nothing the player must
// know should depend on this alone.
void Game_controller::say(const std::string& line) {
    if (auto* ui = hud()) ui->Show_Line(line);
}

// Logs a missing HUD once and returns null, so callers check the pointer before use.
GamePlay_UiController* Game_controller::hud() {
    if (!aGamePlay_UiController) missing("aGamePlay_UiController");
    return aGamePlay_UiController.get();
}

// Switches the button's whole object, so the button appears or vanishes instead of greying out as
// with interactable in Start. The field name serves only the log.
void Game_controller::setShown(const engine::Ref<engine::Button>& button, bool shown, const char* field) {
    if (button) button->gameObject().setActive(shown);
    else missing(field);
}

void Game_controller::setAnimFlag(const char* flag, bool value) {
    if (animator) animator->setBool(flag, value);
    else missing("animator");
}

// Without an animator the answer is false, the same as for a flag that is off.
bool Game_controller::animFlag(const char* flag) const { return animator && animator->getBool(flag); }

// A tool with no stored value counts as not owned. The store is read on each call, so Pick and
// Idle notice a purchase made during the level.
bool Game_controller::isToolOwned(int index) const { return engine::Prefs::getInt(keys::shopItem(index), 0) >= 1; }

// Warns on every failed lookup, with no once-only guard, so it suits calls by name rather than
// per-frame use.
GameObject* Game_controller::objectNamed(const std::string& name) const {
    GameObject* object = gameObject().scene().findAny(name);
    if (!object) Log::warn("Game_controller: there is no object named \"" + name + "\"");
    return object;
}

// Remembers the object, not the message: once an object has been reported, a different fault on it
// is no longer logged.
void Game_controller::sceneFault(GameObject& object, const std::string& what) {
    for (const auto& seen : faultyObjects_)
        if (seen.get() == &object) return;
    faultyObjects_.emplace_back(&object);
    Log::warn("scene fault: \"" + object.name() + "\" " + what);
}

// The set is keyed by the text, and insert reports whether it was new. A missing animator noted in
// 60 frames gives one line, while another text still gets its own.
void Game_controller::missing(const std::string& what) {
    if (!reportedMissing_.insert(what).second) return;
    Log::warn("Game_controller on \"" + gameObject().name() + "\": " + what + " is missing; skipped");
}

// ---- reflection -----------------------------------------------------------------------------

void Game_controller::reflect(engine::Reflector& r) {
    // Set-up, probes, pace, animation, countdowns.
    r.field("rb_player", rb_player);
    // The strings are the keys by which fields are reached by name. Keep them as they are, odd
    // spellings included, even if a member is renamed.
    r.field("animator", animator);
    r.field("run", run);
    r.field("runBtnSprites", runBtnSprites);
    r.field("runBtnBtn", runBtnBtn);
    r.field("runBtnLabels", runBtnLabels);
    r.field("runBtnText", runBtnText);
    r.field("aGamePlay_UiController", aGamePlay_UiController);
    r.field("Pick_button", Pick_button);
    r.field("drop_button", drop_button);
    r.field("Eat_Button", Eat_Button);
    r.field("open_button", open_button);
    r.field("open_mainGateButton", open_mainGateButton);
    r.field("Peek_nutton", Peek_nutton);
    r.field("openDoorBtn", openDoorBtn);
    r.field("doorToOpen", doorToOpen);
    r.field("Object_toPick", Object_toPick);
    r.field("rb_objecttoPick", rb_objecttoPick);
    r.field("Door_toOpenClose", Door_toOpenClose);
    r.field("Door_opened", Door_opened);
    r.field("PlayertoOpen_mainDoor", PlayertoOpen_mainDoor);
    r.field("NeedtoPeek_first", NeedtoPeek_first);
    r.field("Picked_Up", Picked_Up);
    r.field("Pick_toEat", Pick_toEat);
    r.field("pick_lock", pick_lock);
    r.field("pick_lock_child", pick_lock_child);
    r.field("locked_door", locked_door);
    r.field("night_vision_btn", night_vision_btn);
    r.field("night_vision_child", night_vision_child);
    r.field("switch_weapons_btn", switch_weapons_btn);
    r.field("switch_weapons_child_sprite", switch_weapons_child_sprite);
    r.field("IstimeBasedfor_Clear", IstimeBasedfor_Clear);
    r.field("Time_Based", Time_Based);
    r.field("Totaltimefor_Level", Totaltimefor_Level);
    // Start overwrites this with Totaltimefor_Level, so a value set before then has no effect; set
    // the level's time there instead.
    r.field("Timer", Timer);
    r.field("Time_text", Time_text);
    r.field("MissionAccomplished", MissionAccomplished);
    r.field("Level11_manages", Level11_manages);
    r.field("Door_Found", Door_Found);
    // Picking, carrying, dropping, eating.
    r.field("Object_ToEatOrKeyPicked", Object_ToEatOrKeyPicked);
    r.field("Eated_objectsCounter", Eated_objectsCounter);
    r.field("MustEatatleat_Count", MustEatatleat_Count);
    r.field("FoodAte_Text", FoodAte_Text);
    r.field("Eated_Food", Eated_Food);
    r.field("amount_of_force", amount_of_force);
    r.field("pick_sound", pick_sound);
    r.field("Cartoon_eatingPickandDropSoundsource", Cartoon_eatingPickandDropSoundsource);
    // The clip; the key differs from the audio source pick_sound only in its capital letter.
    r.field("Pick_sound", Pick_sound);
    r.field("Drop_sound", Drop_sound);
    r.field("Pick_banana", Pick_banana);
    r.field("Pick_Explosive", Pick_Explosive);
    r.field("Pick_rope", Pick_rope);
    r.field("Drop_Rope", Drop_Rope);
    r.field("ParticleeffectOverOverKey", ParticleeffectOverOverKey);
    r.field("ParticleeffectOverOverKey2", ParticleeffectOverOverKey2);
    r.field("Oil_Object", Oil_Object);
    r.field("Banana_ObjectLevel13", Banana_ObjectLevel13);
    r.field("Dynamite", Dynamite);
    r.field("Dynamite_Explosion", Dynamite_Explosion);
    r.field("ExplosionAudioSource", ExplosionAudioSource);
    r.field("Explsion_Occured", Explsion_Occured);
    r.field("Rope_Tobetied", Rope_Tobetied);
    r.field("Neighbour_Tied", Neighbour_Tied);
    r.field("Hitted_HeadSoundSource", Hitted_HeadSoundSource);
    // Doors, keys, cases, peeking, trigger contacts.
    r.field("door_opening_sound", door_opening_sound);
    r.field("Pick_Key", Pick_Key);
    r.field("Open_Case", Open_Case);
    r.field("close_colliders", close_colliders);
    r.field("Sound_source", Sound_source);
    r.field("Door_open", Door_open);
    r.field("Door_close", Door_close);
    r.field("main_door_open", main_door_open);
    r.field("Scream_sound", Scream_sound);
    r.field("open_controller_0", open_controller_0);
    r.field("open_controllerdoor_3", open_controllerdoor_3);
    r.field("close_controller_0", close_controller_0);
    r.field("close_controller_1", close_controller_1);
    r.field("close_controller_2", close_controller_2);
    r.field("close_controller_3", close_controller_3);
    r.field("Main_doorOpened", Main_doorOpened);
    r.field("Numberof_KeysPicked", Numberof_KeysPicked);
    r.field("Key_Picked", Key_Picked);
    r.field("Box_OpeningAudiosource", Box_OpeningAudiosource);
    r.field("Case_Opened", Case_Opened);
    r.field("Objectto_peekthrough", Objectto_peekthrough);
    r.field("particle_effectsoverPeekpoint", particle_effectsoverPeekpoint);
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_On_Floor", Player_On_Floor);
    r.field("blood_particles", blood_particles);
    r.field("vehicleHit_view", vehicleHit_view);
    // A second reference to the HUD class. hud() does not use it; Togle_BtnClicked falls back on
    // its joystick.
    r.field("Gui_Controls", Gui_Controls);
    r.field("Failed_script", Failed_script);
    // Tools.
    r.field("Weapons", Weapons);
    r.field("weapon_num", weapon_num);
    // The list of sprite names; the key without the final "s" is the single image on the tool
    // switch.
    r.field("switch_weapons_child_sprites", switch_weapons_child_sprites);
    r.field("night_vision_bool", night_vision_bool);
    r.field("night_vision_color", night_vision_color);
    r.field("night_vision_off_color", night_vision_off_color);
    r.field("pick_lock_working_State", pick_lock_working_State);
    r.field("unlock_lamp_popup", unlock_lamp_popup);

    // The lambdas capture this controller's address, so they must not be called after it is gone.
    r.operation("Run", [this] { Run(); });
    // Pick schedules Idle under this same name, so the two strings should change together.
    r.operation("Idle", [this] { Idle(); });
    r.operation("Pick", [this] { Pick(); });
    r.operation("Togle_BtnClicked", [this] { Togle_BtnClicked(); });
    r.operation("Show_OpenDoor", [this] { Show_OpenDoor(); });
    r.operation("Hide_OpenDoor", [this] { Hide_OpenDoor(); });
    r.operation("OnclickPick", [this] { OnclickPick(); });
    r.operation("AfterTime", [this] { AfterTime(); });
    r.operation("OnclickEat", [this] { OnclickEat(); });
    r.operation("OnclickPick_banana", [this] { OnclickPick_banana(); });
    r.operation("OnclickPick_Explosive", [this] { OnclickPick_Explosive(); });
    r.operation("OnclickPdrop", [this] { OnclickPdrop(); });
    r.operation("OnclickPick_Rope", [this] { OnclickPick_Rope(); });
    r.operation("OnclickPdrop_Tie", [this] { OnclickPdrop_Tie(); });
    r.operation("Open_Door", [this] { Open_Door(); });
    r.operation("OnclickOpenDoor", [this] { OnclickOpenDoor(); });
    r.operation("OnclickOpenDoor_Main", [this] { OnclickOpenDoor_Main(); });
    r.operation("OnclickKeyPicked", [this] { OnclickKeyPicked(); });
    r.operation("OnclickOpenCase", [this] { OnclickOpenCase(); });
    r.operation("OnclickPeek_Button", [this] { OnclickPeek_Button(); });
    r.operation("Switch_Weapon", [this] { Switch_Weapon(); });
    // Operations that take a scene object take its name when called by name.
    r.operation("Activate_Night_Vision", [this](std::string name) { Activate_Night_Vision(objectNamed(name)); });
    // If no object has the given name, objectNamed warns and the operation is called with null.
    r.operation("Open_door_using_pick_lock",
                [this](std::string name) { Open_door_using_pick_lock(objectNamed(name)); });
    r.operation("Purchase_Binoculors", [this](std::string name) { Purchase_Binoculors(objectNamed(name)); });
    r.operation("Display_unlock_lamp_message", [this] { Display_unlock_lamp_message(); });
}

}  // namespace game
