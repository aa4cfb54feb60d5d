/*
 * Runs a ladder of five rewards, followed by a timed wait. The step, the energy count and the time
 * the wait began are saved in Prefs, while energy, activeRewardN0 and lastEnergyFill are working
 * copies in the component. Reward_Button_Clicked asks for a video; Get_Reward pays the current
 * step and advances the ladder, and the fifth step also spends energy and shows the timer. Update
 * measures the time since lastEnergyFill and, once the wait is over, returns the ladder to step 0
 * and adds energy. Start has to run before Update because it loads lastEnergyFill.
 */
#include "game/menu/VideoReward.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoredTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallerManager.h"
#include "game/menu/Countdown.h"
#include "game/menu/MenuController.h"
#include "game/state/Keys.h"

namespace game {

engine::Ref<VideoReward> VideoReward::instance;

namespace {
// Registers a reset with the engine's statics, so the static reference can be cleared apart from
// OnDestroy.
const engine::Statics::Registration resetVideoReward([] { VideoReward::instance = {}; });

// Gives null for a null parent or a missing index, so lookups can be nested, as Enable_OneBtn
// does, without a test at each level.
engine::GameObject* child(engine::GameObject* g, std::size_t i) {
    if (!g || g->children().size() <= i) return nullptr;
    return g->children()[i];
}

void setButton(engine::GameObject* g, bool interactable) {
    if (!g) return;
    if (auto* b = g->getComponent<engine::Button>()) b->interactable = interactable;
}

// The object's own Text wins over one on a child, and only direct children are searched.
engine::Text* textOn(engine::GameObject* g) {
    if (!g) return nullptr;
    if (auto* t = g->getComponent<engine::Text>()) return t;
    for (engine::GameObject* c : g->children())
        if (auto* t = c->getComponent<engine::Text>()) return t;
    return nullptr;
}

// The caller picks the value for a count that was never saved: Start passes maxEnergies, so a new
// player begins full, while ReduceLife tests with 0, so a missing count can't be spent.
int storedEnergy(int def) { return engine::Prefs::getInt(keys::EnergyBars_Reward_Video, def); }

// The fallback is static because the function returns a reference, which must outlive the call.
const std::string& at(const std::vector<std::string>& list, std::size_t i) {
    static const std::string none;
    return i < list.size() ? list[i] : none;
}
}  // namespace

// The component that woke last becomes the instance, replacing an earlier one.
void VideoReward::Awake() { instance = engine::Ref<VideoReward>(this); }

// Clears the reference only if it still points here; a later component may have taken it over in
// Awake.
void VideoReward::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void VideoReward::Start() {
    // A ladder step outside 0..5 (a damaged save) would lock every step for good: start again.
    const int step = engine::Prefs::getInt(keys::Active_Reward, keys::Active_RewardDefault);
    if (step < 0 || step > 5) {
        engine::Log::warn("VideoReward: ladder step " + std::to_string(step) + " is not 0 to 5; back to step 1");
        engine::Prefs::setInt(keys::Active_Reward, 0);
    }
    // The three calls below follow the step correction because Enable_OneBtn reads the saved step
    // to draw the ladder.
    Asign_Quantity();
    disable_All();
    Enable_OneBtn();
    engine::Time::setTimeScale(1.0f);
    const auto now = engine::Time::now();
    const std::string stored =
        engine::Prefs::getString(keys::LastEnergyFillTime_RewardVideo, keys::LastEnergyFillTime_RewardVideoDefault);
    // An empty result means that the text gave no usable time. Otherwise the result is compared
    // with the stored text further down, and a difference shows that the time was adjusted and has
    // to be saved again.
    auto parsed = Countdown::parseStoredTime(stored, now);
    if (!parsed) {
        // First run, or a stored time that does not read back: the run counts as the first.
        if (!stored.empty()) engine::Log::warn("VideoReward: the stored refill time does not read back; starting afresh");
        energy = maxEnergies;
        engine::Prefs::setString(keys::LastEnergyFillTime_RewardVideo, engine::StoredTime::format(now));
        engine::Prefs::setInt(keys::EnergyBars_Reward_Video, energy);
        UpdateEnergyBars();
        parsed = now;
    } else if (engine::StoredTime::format(*parsed) != stored) {
        // Later than now (the clock was put back): counts as now, so no wait grows past a period.
        engine::Prefs::setString(keys::LastEnergyFillTime_RewardVideo, engine::StoredTime::format(*parsed));
    }
    // The count is read back from Prefs for both the first run and later ones, and a negative
    // value is raised to 0 in the copy and in the save.
    energy = storedEnergy(maxEnergies);
    if (energy < 0) {
        energy = 0;
        engine::Prefs::setInt(keys::EnergyBars_Reward_Video, energy);
    }
    lastEnergyFill = *parsed;
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(now - lastEnergyFill).count();
    if (hours >= totalEne) {
        energy = std::min(energy, maxEnergies);
        engine::Prefs::setInt(keys::EnergyBars_Reward_Video, energy);
    }
    // This comes last because it decides from the saved energy, which the lines above may have
    // corrected.
    UpdateEnergyBars();
}

void VideoReward::Update() {
    const int stored = storedEnergy(keys::EnergyBarsDisplayDefault);
    // The countdown runs only while the saved energy is below the maximum and the ladder has
    // passed its fifth step; otherwise nothing below is touched.
    if (stored < 0 || stored >= maxEnergies || activeRewardN0 < 5) return;
    const auto now = engine::Time::now();
    // The elapsed time is kept in a member because countdownText, called just below, builds its
    // line from it.
    timeSinceEnergyFill_update = Countdown::elapsed(lastEnergyFill, now);
    if (engine::Text* t = textOn(timer.get())) {
        const std::string line = countdownText();
        if (t->text != line) t->text = line;
    }
    // The comparison is strict: with hoursBetweenFill at 4, exactly 4 hours still waits and the
    // first update after that refills.
    if (timeSinceEnergyFill_update > std::chrono::hours(hoursBetweenFill)) {
        // Step 0 is saved before Enable_OneBtn, which reads it back and makes the first reward
        // claimable again.
        engine::Prefs::setInt(keys::Active_Reward, 0);
        Enable_OneBtn();
        HideWithTimer();
        energy = energy + 1;
        engine::Prefs::setInt(keys::EnergyBars_Reward_Video, energy);
        // The new start time goes to both the member and Prefs: the member drives the next
        // updates, and the saved text lets a later Start pick up the same moment.
        lastEnergyFill = now;
        engine::Prefs::setString(keys::LastEnergyFillTime_RewardVideo, engine::StoredTime::format(now));
        UpdateEnergyBars();
        // Keeps the saved count within the maximum: with maxEnergies 3, a saved 4 goes back to 3.
        if (storedEnergy(maxEnergies) > maxEnergies) engine::Prefs::setInt(keys::EnergyBars_Reward_Video, maxEnergies);
    }
}

std::string VideoReward::countdownText() const { return Countdown::text(hoursBetweenFill, timeSinceEnergyFill_update); }

// The last button is left out by the i + 1 bound, since the fifth step opens the box screen and
// pays no listed quantity. The text is looked up on the button's third child.
void VideoReward::Asign_Quantity() {
    for (std::size_t i = 0; i + 1 < rewardBtns.size() && i < rewardQuantity.size(); ++i)
        if (engine::Text* t = textOn(child(rewardBtns[i].get(), 2))) t->text = std::to_string(rewardQuantity[i]);
}

void VideoReward::disable_All() {
    for (auto& g : videoNoAvailable)
        if (g) g->setActive(false);
}

// Draws each button by comparing its index with the saved step. At step 2, buttons 0 and 1 get the
// tick, button 2 the active badge, and buttons 3 and 4 lose the badge and are locked. At step 5
// all five count as claimed. Child 0 holds the background and badge; children 1 to 3 carry the
// Buttons that are switched.
void VideoReward::Enable_OneBtn() {
    const int a = engine::Prefs::getInt(keys::Active_Reward, keys::Active_RewardDefault);
    for (std::size_t i = 0; i < rewardBtns.size(); ++i) {
        engine::GameObject* b = rewardBtns[i].get();
        if (!b) continue;
        engine::GameObject* frame = child(b, 0);
        auto* background = child(frame, 0) ? child(frame, 0)->getComponent<engine::Image>() : nullptr;
        engine::GameObject* badgeObject = child(frame, 1);
        auto* badge = badgeObject ? badgeObject->getComponent<engine::Image>() : nullptr;
        const int step = static_cast<int>(i);
        if (step < a) {
            if (badgeObject) badgeObject->setActive(true);
            if (badge) badge->sprite = tick;
            if (background) background->sprite = at(claimed, i);
            for (std::size_t c = 1; c <= 3; ++c) setButton(child(b, c), true);
        } else if (step == a) {
            if (badgeObject) badgeObject->setActive(true);
            if (badge) badge->sprite = active;
            if (background) background->sprite = at(claimed, i);
            setButton(child(b, 1), false);
            setButton(child(b, 2), true);
            setButton(child(b, 3), true);
        } else {
            if (badgeObject) badgeObject->setActive(false);
            if (background) background->sprite = at(notClaimed, i);
            for (std::size_t c = 1; c <= 3; ++c) setButton(child(b, c), false);
        }
    }
}

// Only the current step leads to a video. At step 2, tapping 3 reports that it isn't ready and
// tapping 1 that it was given.
void VideoReward::Reward_Button_Clicked(int ch) {
    const int a = engine::Prefs::getInt(keys::Active_Reward, keys::Active_RewardDefault);
    if (ch == a) {
        Show_Rewarded_Video();
    } else if (aMenuController) {
        aMenuController->Notify(ch > a ? "Reward Not Ready!" : "Reward Already Given!");
    }
}

// Only asks for the video; nothing is paid here, since the payout is in Get_Reward.
void VideoReward::Show_Rewarded_Video() {
    if (AdsCallerManager* ads = AdsCallerManager::Instance()) ads->RewardedAdShowMultiple();
    else engine::Log::info("VideoReward: no AdsCallerManager to show a reward video");
}

// Pays the saved step: 0 and 2 give cash, 1 and 3 give XP, 4 gives the box, and 5 gives nothing
// because the ladder is finished. The amount is taken with the old step before Shared advances it,
// and a quantity missing from the list counts as 0.
void VideoReward::Get_Reward() {
    const int a = engine::Prefs::getInt(keys::Active_Reward, keys::Active_RewardDefault);
    auto amount = [this](std::size_t i) { return i < rewardQuantity.size() ? rewardQuantity[i] : 0; };
    switch (a) {
        case 0:
        case 2:
            if (aMenuController) aMenuController->Add_Cash(amount(static_cast<std::size_t>(a)));
            Shared();
            break;
        case 1:
        case 3:
            if (aMenuController) aMenuController->Add_XP(amount(static_cast<std::size_t>(a)));
            Shared();
            break;
        case 4:
            // Shared moves the ladder to step 5 and copies that into activeRewardN0, which Update
            // requires before it counts down the wait that ReduceLife begins.
            Shared();
            ReduceLife();
            if (aMenuController) aMenuController->Show_BoxReward_VideoScreen();
            break;
        default: break;
    }
}

// Saves the next step first, then refreshes the copy and the buttons from the saved value, so all
// three agree.
void VideoReward::Shared() {
    engine::Prefs::addInt(keys::Active_Reward, 1, keys::Active_RewardDefault);
    activeRewardN0 = engine::Prefs::getInt(keys::Active_Reward, keys::Active_RewardDefault);
    Enable_OneBtn();
}

// The wait is stamped only when energy was full. With a maximum of 3, going from 3 to 2 starts the
// clock, while going from 2 to 1 keeps the earlier start, so a running wait isn't lengthened.
void VideoReward::ReduceLife() {
    if (storedEnergy(0) >= maxEnergies) {
        const auto now = engine::Time::now();
        engine::Prefs::setString(keys::LastEnergyFillTime_RewardVideo, engine::StoredTime::format(now));
        lastEnergyFill = now;
    }
    if (storedEnergy(0) >= 1) {
        engine::Prefs::setInt(keys::EnergyBars_Reward_Video, storedEnergy(maxEnergies) - 1);
        // The timer has to be shown before UpdateEnergyBars, which takes its visibility as the
        // sign that a wait is on.
        ShowWithTimer();
        UpdateEnergyBars();
    }
}

// The timer's own active flag decides the rest: while it shows, the animated components are off
// and the two object lists swap visibility. Full energy hides it first, so the lists then switch
// to the state without a wait.
void VideoReward::UpdateEnergyBars() {
    if (storedEnergy(keys::EnergyBarsDisplayDefault) >= maxEnergies) {
        if (timer) timer->setActive(false);
        HideWithTimer();
    }
    const bool counting = timer && timer->activeSelf();
    for (auto& a : animatedObjectsOnOnlyRewardAvailable)
        if (a) a->setEnabled(!counting);
    for (auto& g : objectsShowAndHidWithTimer)
        if (g) g->setActive(counting);
    for (auto& g : objectsShow_ifTimerHide)
        if (g) g->setActive(!counting);
}

void VideoReward::ShowWithTimer() {
    if (timer) timer->setActive(true);
    for (auto& g : objectShowWithTimer)
        if (g) g->setActive(true);
}

// Leaves the lists that UpdateEnergyBars handles alone, so Update calls that method afterwards.
void VideoReward::HideWithTimer() {
    if (timer) timer->setActive(false);
    for (auto& g : objectShowWithTimer)
        if (g) g->setActive(false);
}

void VideoReward::Show_VideoRewardMenu() {
    if (videoRewardMenu) videoRewardMenu->setActive(true);
}

void VideoReward::Hide_VideoRewardMenu() {
    if (videoRewardMenu) videoRewardMenu->setActive(false);
}

void VideoReward::Show_Pop() {
    if (!popUp) return;
    popUp->setActive(true);
    startRoutine(hideAfter(popUp, 0.5));
}

// Swaps the first picture for the second, and resetImageSprites swaps them back after 2 seconds.
// With fewer than two entries nothing happens.
void VideoReward::Change_ImageSprites() {
    if (rewardBoxesSprites.size() < 2) return;
    if (rewardBoxesSprites[0]) rewardBoxesSprites[0]->setActive(false);
    if (rewardBoxesSprites[1]) rewardBoxesSprites[1]->setActive(true);
    startRoutine(resetImageSprites());
}

// Shows the notice belonging to the current step for one second. A step without an entry shows
// none, though the routine still hides the whole list.
void VideoReward::videoNot_Available() {
    const int a = engine::Prefs::getInt(keys::Active_Reward, keys::Active_RewardDefault);
    if (a >= 0 && static_cast<std::size_t>(a) < videoNoAvailable.size() && videoNoAvailable[static_cast<std::size_t>(a)])
        videoNoAvailable[static_cast<std::size_t>(a)]->setActive(true);
    startRoutine(disableAllAfter(1.0));
}

// The reference is taken by value so that the routine holds its own copy across the wait, and it
// is tested afterwards because the object may be gone by then.
engine::Routine VideoReward::hideAfter(engine::Ref<engine::GameObject> object, double seconds) {
    co_await engine::GameSeconds(seconds);
    if (object) object->setActive(false);
}

engine::Routine VideoReward::resetImageSprites() {
    co_await engine::GameSeconds(2.0);
    // The size is tested again because the list could have changed during the wait.
    if (rewardBoxesSprites.size() < 2) co_return;
    if (rewardBoxesSprites[0]) rewardBoxesSprites[0]->setActive(true);
    if (rewardBoxesSprites[1]) rewardBoxesSprites[1]->setActive(false);
}

engine::Routine VideoReward::disableAllAfter(double seconds) {
    co_await engine::GameSeconds(seconds);
    disable_All();
}

// A value given here for energy doesn't last: Start replaces it with the saved count.
void VideoReward::reflect(engine::Reflector& r) {
    r.field("maxEnergies", maxEnergies);
    r.field("hoursBetweenFill", hoursBetweenFill);
    r.field("totalEne", totalEne);
    r.field("energy", energy);
    r.field("activeRewardN0", activeRewardN0);
    r.field("aMenuController", aMenuController);
    r.field("rewardQuantity", rewardQuantity);
    r.field("rewardBtns", rewardBtns);
    r.field("tick", tick);
    r.field("active", active);
    r.field("claimed", claimed);
    r.field("notClaimed", notClaimed);
    r.field("videoNoAvailable", videoNoAvailable);
    r.field("timer", timer);
    r.field("objectShowWithTimer", objectShowWithTimer);
    r.field("objectsShowAndHidWithTimer", objectsShowAndHidWithTimer);
    r.field("objectsShow_ifTimerHide", objectsShow_ifTimerHide);
    r.field("animatedObjectsOnOnlyRewardAvailable", animatedObjectsOnOnlyRewardAvailable);
    r.field("videoRewardMenu", videoRewardMenu);
    r.field("popUp", popUp);
    r.field("rewardBoxesSprites", rewardBoxesSprites);
    r.operation("Reward_Button_Clicked", [this](int ch) { Reward_Button_Clicked(ch); });
    r.operation("Get_Reward", [this] { Get_Reward(); });
    r.operation("Show_Rewarded_Video", [this] { Show_Rewarded_Video(); });
    r.operation("Show_VideoRewardMenu", [this] { Show_VideoRewardMenu(); });
    r.operation("Hide_VideoRewardMenu", [this] { Hide_VideoRewardMenu(); });
    r.operation("Show_Pop", [this] { Show_Pop(); });
    r.operation("Change_ImageSprites", [this] { Change_ImageSprites(); });
    r.operation("videoNot_Available", [this] { videoNot_Available(); });
    r.operation("Enable_OneBtn", [this] { Enable_OneBtn(); });
    r.operation("UpdateEnergyBars", [this] { UpdateEnergyBars(); });
}

}  // namespace game
