/*
 * Runs the daily reward button from flags kept in Prefs. Once FirstTimeRewardGiven is 1,
 * StartDailyTimer tells the states apart: 0 counts down, 1 offers the reward. Start() restores the
 * period's start, Update() draws the state and rolls the period over, and Start_Timer() records a
 * claim. Claimed stays 1 from the claim until the next countdown frame has dealt with it.
 */
#include "game/menu/DailyRewardScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoredTime.h"
#include "game/menu/Countdown.h"
#include "game/state/Keys.h"

namespace game {

namespace {
int get(std::string_view key, int def) { return engine::Prefs::getInt(key, def); }
// Writes only a change, so a frame that changes nothing writes nothing.
void put(std::string_view key, int value) {
    if (!engine::Prefs::hasKey(key) || engine::Prefs::getInt(key) != value) engine::Prefs::setInt(key, value);
}
}  // namespace

void DailyRewardScript::Start() {
    engine::Time::setTimeScale(1.0f);
    const auto now = engine::Time::now();
    const std::string stored =
        engine::Prefs::getString(keys::LastEnergyFillTime_RewardVideo1, keys::LastEnergyFillTime_RewardVideo1Default);
    auto parsed = Countdown::parseStoredTime(stored, now);
    if (!parsed) {
        // An empty text is an ordinary first run and gets no warning.
        if (!stored.empty()) engine::Log::warn("DailyRewardScript: the stored period start does not read back; starting afresh");
        parsed = now;
    }
    const std::string form = engine::StoredTime::format(*parsed);
    // Stores the corrected start, for example one that lay in the future and was cut to now, so
    // the next run counts from the same moment.
    if (form != stored) engine::Prefs::setString(keys::LastEnergyFillTime_RewardVideo1, form);
    lastEnergyFill = *parsed;
}

// Strictly more, in whole seconds: with 24 h, 86400 s is not enough and 86401 s is.
bool DailyRewardScript::reopened() const { return timeSinceEnergyFill_update > std::chrono::hours(hoursBetweenFill); }

void DailyRewardScript::setTimerText(const std::string& text) {
    if (timer && timer->text != text) timer->text = text;
}

void DailyRewardScript::Update() {
    if (get(keys::FirstTimeRewardGiven, keys::FirstTimeRewardGivenDefault) == 1) {
        // Kept in a local because Claimed is cleared below, while both the reopening and the
        // rollover depend on it.
        const bool justClaimed = get(keys::Claimed, keys::ClaimedDefault) == 1;
        // Tests the span left by the previous frame. A rollover leaves it above the period, which
        // is how the reward opens one frame later; after a claim the old span must not reopen it
        // at once.
        if (reopened() && !justClaimed) put(keys::StartDailyTimer, 1);
        if (get(keys::StartDailyTimer, keys::StartDailyTimerDefault) == 0) {
            const auto now = engine::Time::now();
            timeSinceEnergyFill_update = Countdown::elapsed(lastEnergyFill, now);
            setTimerText(Countdown::text(hoursBetweenFill, timeSinceEnergyFill_update));
            // With 24 h, a claim 5 h into the period first reads about 18:59:59 and gets here some
            // 19 h later; a claim 30 h in gets here in its first countdown frame.
            if (reopened()) {
                engine::Prefs::setInt(keys::Active_Reward, 0);
                // Counts from now and not from the old start plus the period, so a menu opened
                // days later makes one rollover, not several.
                lastEnergyFill = now;
                engine::Prefs::setString(keys::LastEnergyFillTime_RewardVideo1, engine::StoredTime::format(now));
                // A late claim's catch-up: the new period starts now and must run out first.
                if (justClaimed) timeSinceEnergyFill_update = std::chrono::seconds(0);
            }
            // This also shuts Start_Timer(), which ignores calls while the button is not
            // interactable.
            if (Reward_Btn) Reward_Btn->interactable = false;
            put(keys::Claimed, 0);
            return;
        }
    }
    // Reached when nothing was ever claimed or when StartDailyTimer is 1.
    setTimerText("Claim Now");
    if (Reward_Btn) Reward_Btn->interactable = true;
    if (!reward_btn_animation_played) {
        reward_btn_animation_played = true;
        if (Reward_Btn)
            if (auto* a = Reward_Btn->getComponent<engine::Animator>()) a->play(kAnimationState);
    }
}

// Writes flags and leaves the drawing to the next Update(), which finds StartDailyTimer at 0 and
// goes into the countdown. Clearing the animation flag lets the animation play again at the next
// opening.
void DailyRewardScript::Start_Timer() {
    if (!Reward_Btn || !Reward_Btn->interactable) return;
    if (get(keys::StartDailyTimer, keys::StartDailyTimerDefault) == 1) engine::Prefs::setInt(keys::StartDailyTimer, 0);
    engine::Prefs::setInt(keys::Claimed, 1);
    reward_btn_animation_played = false;
    if (get(keys::FirstTimeRewardGiven, keys::FirstTimeRewardGivenDefault) == 0)
        engine::Prefs::setInt(keys::FirstTimeRewardGiven, 1);
}

void DailyRewardScript::Show_Reward_Box() {
    if (Box_reward_Panel) Box_reward_Panel->setActive(true);
}

void DailyRewardScript::reflect(engine::Reflector& r) {
    r.field("hoursBetweenFill", hoursBetweenFill);
    r.field("reward_btn_animation_played", reward_btn_animation_played);
    r.field("timer", timer);
    r.field("Reward_Btn", Reward_Btn);
    r.field("Box_reward_Panel", Box_reward_Panel);
    r.operation("Start_Timer", [this] { Start_Timer(); });
    r.operation("Show_Reward_Box", [this] { Show_Reward_Box(); });
}

}  // namespace game
