/*
 * Puts a playable level together in a scene and hands back pointers to its parts. The player rig
 * and the HUD are made first; the flow objects for failing, clearing, time, cash and music are
 * then added and given references to them, and last the HUD's buttons are bound to operations by
 * name. Zones placed afterwards reuse the same HUD buttons, so a level has to be built before any
 * offer is added to it.
 */
#include "scenes/kit/LevelRig.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/Names.h"
#include "game/levels/AddCashSplashAnim.h"
#include "game/levels/CollectionManager.h"
#include "game/levels/Level_cleared.h"
#include "game/levels/Level_failed.h"
#include "game/levels/Mission_objective.h"
#include "game/levels/PrefabManager.h"
#include "game/levels/TimeManager.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Game_controller.h"
#include "game/player/Sound_captions.h"
#include "game/player/Sound_controller.h"
#include "game/player/Threat_cue.h"
#include "scenes/kit/AdvertBreak.h"
#include "scenes/kit/DoorAnimations.h"
#include "scenes/kit/LockWhileDisabled.h"
#include "scenes/kit/MainDoorCaption.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/StartBindings.h"
#include "scenes/kit/Ui.h"

namespace scenes::kit {

using engine::Button;
using engine::GameObject;

namespace {
// Bindings name their component and operation as text, so renaming a class or method on the game
// side is not caught by the compiler; these strings must be changed with it.
constexpr const char* kPlayer = "Game_controller";
constexpr const char* kHud = "GamePlay_UiController";

// The "+N" that flies from the middle of the screen to the cash counter.
GameObject& cashSplash(engine::Scene& s) {
    // Made without a parent and with an empty label: neither the place it flies from nor the
    // amount is known here.
    GameObject& g = s.createObject("Cash_splash");
    auto& r = g.addComponent<engine::UiRect>();
    r.position = {0, 60};
    r.size = {180, 64};
    g.addComponent<game::AddCashSplashAnim>();
    GameObject& amount = s.createObject("Cash_splash_amount", &g);
    auto& ar = amount.addComponent<engine::UiRect>();
    ar.anchorMin = {0, 0};
    ar.anchorMax = {1, 1};
    ar.size = {0, 0};
    auto& t = amount.addComponent<engine::Text>();
    t.fontSize = 44;
    t.bold = true;
    t.color = palette::gold;
    return g;
}
}  // namespace

// Fills one LevelRig step by step and returns it by value. What it holds are pointers to objects
// created in the scene, so the result is of use only as long as the scene keeps them. Nearly every
// step dereferences something made by an earlier one, so steps can't be reordered freely.
LevelRig LevelRig::build(engine::Scene& s, const Setup& setup) {
    LevelRig L;
    L.scene = &s;
    L.start = setup.start;
    // Player and HUD come before all else: the references taken just below, and all the wiring
    // after them, point into these two.
    L.player = PlayerRig::build(s, setup.start, setup.yaw);
    L.hud = Hud::build(s, setup.objective);
    L.hud.objectiveScript->dayTitle = setup.title;
    GameObject& body = *L.player.body;
    GameObject& canvas = *L.hud.canvas;
    // An alias of L.hud, not a copy, so whatever is done through h is also seen in the returned
    // rig.
    Hud& h = L.hud;
    game::Game_controller& gc = *L.player.controller;

    // ---- seen instead of heard ------------------------------------------------------------
    auto& captions = canvas.addComponent<game::Sound_captions>();
    // Keeps the HUD's order, bottom line first.
    for (engine::Text* line : h.captionLines) captions.Caption_lines.emplace_back(line);
    captions.View = L.player.eyes;
    auto& threat = canvas.addComponent<game::Threat_cue>();
    threat.Arc = h.threatArc;
    threat.View = L.player.eyes;

    // ---- the level's flow ----------------------------------------------------------------
    GameObject& manager = s.createObject("GameManager");
    L.manager = &manager.addComponent<game::GameManager>();
    GameObject& soundHolder = s.createObject("Sound_controller");
    L.sounds = &soundHolder.addComponent<game::Sound_controller>();

    GameObject& flow = s.createObject("Level_failed");
    auto& failed = flow.addComponent<game::Level_failed>();
    failed.Failed_panel = h.failedPanel;
    failed.Third_person_Controller = h.movementRig;
    failed.Sound_controls = L.sounds;
    failed.Failed_reason = h.failedReason;
    L.failed = &failed;

    // The cleared flow: its two sources (typing, then the bubbles' switch) on the body itself.
    auto& typing = body.addComponent<engine::AudioSource>();
    // The cleared script is handed neither of these two sources below, so the order in which they
    // are added is all that tells them apart here.
    typing.clip = engine::AudioLibrary::get("typewriter_tick");
    auto& bubbleSwitch = body.addComponent<engine::AudioSource>();
    bubbleSwitch.clip = engine::AudioLibrary::get("bubbles");
    GameObject& bubbles = s.createObject("Bubble_particles", L.player.eyes);
    bubbles.transform().setLocalPosition({0, -0.3f, 1.6f});
    auto& fx = bubbles.addComponent<engine::ParticleEffect>();
    fx.playOnAwake = false;
    fx.loop = false;
    fx.duration = 1.2f;
    fx.rate = 60.0f;
    fx.lifetime = 1.6f;
    fx.speed = 0.8f;
    fx.size = 0.12f;
    fx.spread = 0.9f;
    fx.color = engine::Color{0.75f, 0.9f, 1.0f, 0.8f};
    // Inactive, with playOnAwake and loop off, so no bubbles drift before the eyes during play;
    // the cleared script gets the effect through its own field.
    bubbles.setActive(false);
    auto& cleared = body.addComponent<game::Level_cleared>();
    cleared.Call_clearafterT = setup.clearAfter;
    cleared.Timer_toBe_displayed = h.clearSeconds;
    cleared.Bubble_particlesOnclear = fx;
    cleared.Objective_achieved = h.objectiveAchieved;
    cleared.Animatedtext_tobeDisplayed = h.objectiveAchievedText;
    cleared.Char_array = setup.achieved;
    cleared.speed = 0.05f;
    cleared.Cleared_panel = h.clearedPanel;
    cleared.Third_Person_Controller = h.movementRig;
    cleared.Sound_controls = L.sounds;
    L.cleared = &cleared;

    // Only a positive timerSeconds makes a timed level. At zero or below no TimeManager exists,
    // the HUD's timer is hidden and L.timer keeps its initial value, so users of the rig must
    // allow for a level without a timer.
    if (setup.timerSeconds > 0) {
        GameObject& timerObject = s.createObject("TimeManager");
        auto& failSound = timerObject.addComponent<engine::AudioSource>();
        failSound.clip = engine::AudioLibrary::get("level_failed");
        auto& timer = timerObject.addComponent<game::TimeManager>();
        timer.Timer = setup.timerSeconds;
        timer.TimerText = h.timerText;
        timer.warning_source = h.timerWarning;
        timer.Timer_animator = h.timerDisplay->getComponent<engine::Animator>();
        timer.failScreen = h.timeUpPanel;
        timer.objectsHideWhenOver = {h.playPanel};
        timer.failTitleText = h.timeUpTitle;
        timer.failReasonText = h.timeUpReason;
        // Written here so that the label already reads the full time before the timer itself has
        // run.
        h.timerText->text = game::TimeManager::formatTime(setup.timerSeconds);
        L.timer = &timer;
    } else {
        h.timerDisplay->setActive(false);
    }

    GameObject& collector = s.createObject("CollectionManager");
    auto& cheer = collector.addComponent<engine::AudioSource>();
    cheer.clip = engine::AudioLibrary::get("level_cleared");
    auto& cash = collector.addComponent<game::CollectionManager>();
    cash.targetCash = setup.targetCash;
    cash.addXpOnLevelCompleted = setup.xpReward;
    // Cash and items each go to two labels, the counter seen during play and the line on the
    // cleared panel; the XP is shown on the cleared panel only.
    cash.cashText = {h.cashCounter, h.clearedCash};
    cash.itemsCollected = {h.itemsCounter, h.clearedItems};
    cash.xp = {h.clearedXp};
    cash.uiCashSplashParent = h.splashes;
    cash.completedScreen = h.clearedPanel;
    cash.objectHideWhenClear = {h.playPanel};
    cash.rewarded_btn = h.doubleCash;
    cash.targetReachedMark = h.cashTarget;
    L.cash = &cash;
    GameObject& templates = s.createObject("PrefabManager");
    L.prefabs = &templates.addComponent<game::PrefabManager>();
    // The function itself is stored, not a finished object, so each call makes a fresh splash.
    L.prefabs->cashPref = cashSplash;

    GameObject& music = s.createObject("Music");
    auto& tune = music.addComponent<engine::AudioSource>();
    tune.clip = engine::AudioLibrary::get("level_music");
    tune.loop = true;
    tune.playOnAwake = true;
    tune.volume = 0.5f;
    // Disabled at creation, so playOnAwake does not start the tune with the scene. The
    // StartBindings entry below refers to this object by its name, "Music", so the two strings
    // must stay the same.
    tune.setEnabled(false);
    L.music = &music;
    h.controller->gameplay_music = tune;
    h.controller->Allsound_sources = L.sounds;
    canvas.addComponent<StartBindings>().bind(canvas, kHud, "PlayGameplayMusic", {"Music"});

    // ---- the player controller's references --------------------------------------------
    gc.aGamePlay_UiController = h.controller;
    gc.Gui_Controls = h.controller;
    gc.runBtnBtn = h.runIcon;
    // Looked up by name and used without a null check: the HUD must keep a child called
    // "Run_toggle_caption" that carries a Text.
    gc.runBtnText = h.runToggle->gameObject().findChild("Run_toggle_caption")->getComponent<engine::Text>();
    gc.runBtnLabels = {"WALK", "RUN"};
    gc.Pick_button = h.pick;
    gc.drop_button = h.drop;
    gc.Eat_Button = h.eat;
    gc.open_button = h.openDoor;
    gc.open_mainGateButton = h.openMain;
    auto& doorCaption = h.openMain->gameObject().addComponent<MainDoorCaption>();
    doorCaption.player = &gc;
    doorCaption.caption = ui::roundButtonCaption(*h.openMain);
    // The start position doubles as the street point for the caption, so a level that moves its
    // start moves this too.
    doorCaption.street = setup.start;
    gc.Peek_nutton = h.peek;
    gc.openDoorBtn = &h.openLockable->gameObject();
    gc.Pick_Key = h.pickKey;
    gc.Open_Case = h.openCase;
    gc.Pick_banana = h.pickBanana;
    gc.Pick_Explosive = h.pickExplosive;
    gc.Pick_rope = h.pickRope;
    gc.Drop_Rope = h.tieRope;
    gc.pick_lock = h.pickLock;
    gc.pick_lock_child = h.pickLockLock;
    gc.pick_lock_working_State = h.pickLockWorking;
    gc.unlock_lamp_popup = h.lampPopup;
    gc.night_vision_btn = h.nightVision;
    gc.night_vision_child = h.nightVisionLock;
    gc.switch_weapons_btn = h.switchWeapons;
    gc.switch_weapons_child_sprite = h.weaponIcon;
    gc.Time_text = h.countdownText;
    gc.Failed_script = &failed;
    gc.vehicleHit_view = h.vehicleHitView;
    gc.PlayertoOpen_mainDoor = setup.mainDoorOpens;
    gc.NeedtoPeek_first = setup.peekFirst;
    // Opening has one animation passed for controller 0 and a separate one for door 3, while
    // closing has its own for each index from 0 to 3.
    gc.open_controller_0 = DoorAnimations::innerOpen();
    gc.open_controllerdoor_3 = DoorAnimations::innerOpenDoor3();
    gc.close_controller_0 = DoorAnimations::innerClose(0);
    gc.close_controller_1 = DoorAnimations::innerClose(1);
    gc.close_controller_2 = DoorAnimations::innerClose(2);
    gc.close_controller_3 = DoorAnimations::innerClose(3);
    // Hiding the button is not enough on its own: the controller's list of objects shown on
    // closing the objective would bring it back, hence the removal below. Its binding is still
    // made later on, which does no harm to a hidden button.
    if (!setup.nightVision) h.nightVision->gameObject().setActive(false);
    if (!setup.nightVision) {
        // Not a night level: the button is not among the controls shown at the start of play.
        auto& shown = h.controller->objectsShowWithCloseBtn;
        // Compares object addresses, so only the night vision button leaves the list and the other
        // play controls stay.
        std::erase_if(shown, [&](const engine::Ref<GameObject>& g) { return g.get() == &h.nightVision->gameObject(); });
    }

    // ---- the bindings --------------------------------------------------------------------
    h.joystick->target = &body;
    // The joystick exposes plain lists of bindings, so this helper fills in the target, component
    // and operation by hand.
    auto bindStick = [&](std::vector<engine::ButtonBinding>& list, const char* op) {
        engine::ButtonBinding b;
        b.target = &body;
        b.component = kPlayer;
        b.operation = op;
        list.push_back(std::move(b));
    };
    bindStick(h.joystick->onMove, "Run");
    bindStick(h.joystick->onMoveEnd, "Idle");

    // The one button here with two operations on the player, OnclickPick and then Pick, which is
    // why it stays out of the table below.
    h.pick->bind(body, kPlayer, "OnclickPick");
    h.pick->bind(body, kPlayer, "Pick");
    // Operations that take no argument, one per button. A new button of that sort needs just a row
    // here; those that pass an argument are bound one by one after the loop.
    const std::pair<Button*, const char*> actions[] = {
        {h.drop, "OnclickPdrop"},          {h.eat, "OnclickEat"},
        {h.openDoor, "OnclickOpenDoor"},   {h.openMain, "OnclickOpenDoor_Main"},
        {h.peek, "OnclickPeek_Button"},    {h.openLockable, "Open_Door"},
        {h.pickKey, "OnclickKeyPicked"},   {h.openCase, "OnclickOpenCase"},
        {h.pickBanana, "OnclickPick_banana"}, {h.pickExplosive, "OnclickPick_Explosive"},
        {h.pickRope, "OnclickPick_Rope"},  {h.tieRope, "OnclickPdrop_Tie"},
        {h.switchWeapons, "Switch_Weapon"}, {h.runToggle, "Togle_BtnClicked"},
    };
    for (const auto& [button, op] : actions) button->bind(body, kPlayer, op);
    // The argument is the object's name, read from the object itself, so renaming it in the HUD
    // does not break this binding.
    h.nightVision->bind(body, kPlayer, "Activate_Night_Vision", {h.nightVisionEffect->name()});
    h.pickLock->getComponent<Button>()->bind(body, kPlayer, "Open_door_using_pick_lock", {h.pickLockWorking->name()});
    h.nightVisionLock->getComponent<Button>()->bind(body, kPlayer, "Purchase_Binoculors", {h.binocularsPopup->name()});
    // The message routine shows whichever message it is given.
    h.pickLockLock->getComponent<Button>()->bind(body, kPlayer, "Purchase_Binoculors", {h.pickLockPopup->name()});
    h.switchWeaponsLock->getComponent<Button>()->bind(body, kPlayer, "Display_unlock_lamp_message");
    // Hands the overlay the weapon button to follow, so the lock depends on that button's state
    // and not on a separate flag.
    h.switchWeaponsLock->addComponent<LockWhileDisabled>().button = h.switchWeapons;

    // One operation serves all the flow buttons and tells them apart by its text argument: "1"
    // resume, "2" restart, "3" pause, "4" home, "5" next. A restart or home button on a new screen
    // must pass the same code as its siblings.
    h.pause->bind(canvas, kHud, "gameplay_buttons", {"3"});
    h.resume->bind(canvas, kHud, "gameplay_buttons", {"1"});
    for (Button* b : {h.restart, h.failedRestart, h.timeUpRestart, h.clearedRestart}) b->bind(canvas, kHud, "gameplay_buttons", {"2"});
    for (Button* b : {h.home, h.failedHome, h.timeUpHome, h.clearedHome}) b->bind(canvas, kHud, "gameplay_buttons", {"4"});
    h.clearedNext->bind(canvas, kHud, "gameplay_buttons", {"5"});
    h.objectiveButton->bind(canvas, kHud, "OnClickObjectiveBUtton");
    h.closeObjective->bind(canvas, kHud, "OnClickCloseBUtton");
    // Closing the objective shown again starts play once more.
    h.closeObjectiveAgain->bind(canvas, kHud, "OnClickCloseDubaraButton");
    // A second binding on the same button, aimed at the GameManager object instead of the canvas.
    h.closeObjectiveAgain->bind(manager, "GameManager", "Game_Start");
    h.instructionsButton->bind(canvas, kHud, "OnClickInstrButton");
    h.closeInstructions->bind(canvas, kHud, "OnClickCloseInstrButton");
    h.doubleCash->getComponent<Button>()->bind(collector, "CollectionManager", "Show_Rewarded_Video");

    // The drop offer stands wherever the player carries something.
    L.offers = &group(s, "Offers", nullptr);
    // Unlike the zones made by offer(), this one has no volume, subject or marker; the anywhere
    // flag stands in for a place.
    GameObject& dropOffer = s.createObject("Drop_offer", L.offers);
    auto& drop = dropOffer.addComponent<OfferZone>();
    drop.offer = OfferZone::Offer::Drop;
    drop.anywhere = true;
    drop.player = &gc;
    drop.button = &h.drop->gameObject();
    // Comes last, here and in offer(), so that the zone's player and button are already set when
    // it is attached.
    drop.attachTo(*h.drop);

    // The advert caller, for a day started without the menu (one kept from the menu wins).
    AdvertBreak::buildCaller(s);
    return L;
}

// Maps an offer to the HUD button that answers it. Several zones may get the same button. Drop
// shares its branch with the default, so a new Offer value without a case of its own would quietly
// end up on the drop button.
Button& LevelRig::buttonFor(OfferZone::Offer offer) const {
    switch (offer) {
        case OfferZone::Offer::Eat: return *hud.eat;
        case OfferZone::Offer::Key: return *hud.pickKey;
        case OfferZone::Offer::Case: return *hud.openCase;
        case OfferZone::Offer::Banana: return *hud.pickBanana;
        case OfferZone::Offer::Explosive: return *hud.pickExplosive;
        case OfferZone::Offer::Rope: return *hud.pickRope;
        case OfferZone::Offer::Tie: return *hud.tieRope;
        case OfferZone::Offer::Drop:
        default: return *hud.drop;
    }
}

// Places a zone in the level and ties it to the shared button for its kind. It relies on scene,
// offers, player and hud, all of which build() sets. The subject is required, while marker and
// after are pointers stored just as given. The returned zone belongs to its game object, so the
// caller may adjust it further but must not delete it.
OfferZone& LevelRig::offer(OfferZone::Offer kind, const std::string& name, engine::Vec3 center, engine::Vec3 size,
                           GameObject& subject, GameObject* marker, GameObject* after) {
    GameObject& g = volume(*scene, name, offers, center, size);
    auto& zone = g.addComponent<OfferZone>();
    zone.offer = kind;
    zone.player = player.controller;
    Button& b = buttonFor(kind);
    zone.button = &b.gameObject();
    zone.subject = &subject;
    zone.marker = marker;
    zone.after = after;
    // The take button is shared by the bananas and the throwables: it wears the picture of the
    // thing this zone offers.
    if (kind == OfferZone::Offer::Banana) {
        // Only the Banana kind needs a picture per zone, since one button stands for different
        // things. A subject tagged Banana gets "banana" and any other gets "tin", so a throwable
        // that lacks the tag shows the tin.
        zone.icon = ui::roundButtonIcon(b);
        zone.glyph = subject.compareTag(game::tags::Banana) ? "banana" : "tin";
    }
    zone.attachTo(b);
    return zone;
}

}  // namespace scenes::kit
