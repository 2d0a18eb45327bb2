/*
 * Runs each ad from request to end. Awake claims the single instance and starts a routine that
 * waits for analytics, builds the manager, sets the first cooldown and subscribes to the SDK's
 * events. A request goes through ShowAdd, which checks, counts down and calls Show; from there the
 * SDK's events take over. Closing and failing both lead through OnEndInter or OnEndReward to
 * EndAd, which lets game time run again. _shownAd links the two halves by naming the ad that holds
 * time stopped.
 */
#include "game/ads/AdMediation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/ads/AdsCanvas.h"
#include "game/analytics/GameAnalitycs.h"
#include "game/hub/PersistentInstance.h"

#include <cstdint>
#include <limits>

using sdk::AdType;

// A usable value is returned as it is; a negative one, one too large for an int or one that is no
// number gives defaultAdDelay. The same holds without an analytics instance, when the value is a
// default RemoteValue.
int AdMediation::interAddInterval() const {
    auto* analytics = GameAnalitycs::instance();
    sdk::RemoteValue value = analytics ? analytics->GetRemoteValue("ad_delay") : sdk::RemoteValue();
    auto seconds = value.LongValue();
    if (seconds && *seconds >= 0 && *seconds <= std::numeric_limits<std::int32_t>::max())
        return static_cast<int>(*seconds);
    // Compares with the last bad text, so a different bad value is logged again. The first one
    // always is, since an empty optional equals no string.
    if (_reportedBadDelay != value.text()) {
        _reportedBadDelay = value.text();
        engine::Log::Warning(
            "Remote \"ad_delay\" '{0}' is not a whole number of seconds from 0 to {1}; using {2}",
            value.text(), std::numeric_limits<std::int32_t>::max(), GameAnalitycs::defaultAdDelay);
    }
    return GameAnalitycs::defaultAdDelay;
}

// False until InitializeManager has built the manager. The preparing flag covers both kinds, so a
// countdown for one also refuses the other.
bool AdMediation::IsAbleToShowInterstitialAdd() const {
    return _manager && _manager->IsReady(AdType::Interstitial) && _currentInterAddDelay <= 0 &&
           !_isPreparingToShowAdd;
}

bool AdMediation::IsAbleToShowRewardAdd() const {
    return _manager && _manager->IsReady(AdType::Rewarded) && !_isPreparingToShowAdd;
}

// A refused request is dropped, not queued, and raises no event.
void AdMediation::TryShowInterstitial() {
    StartRoutine(ShowAdd(AdType::Interstitial));
}

void AdMediation::TryShowReward() {
    StartRoutine(ShowAdd(AdType::Rewarded));
}

void AdMediation::Awake() {
    if (!ClaimPersistentInstance(_instance, *this))
        return;
    // Marks the claimed instance, so that a duplicate's OnDestroy doesn't reset the shared
    // _instance.
    _isInstance = true;
    StartRoutine(InitializeManager());
}

void AdMediation::Update() {
    // Stops counting just below zero, which is enough for the `<= 0` test.
    if (_currentInterAddDelay >= 0)
        _currentInterAddDelay -= engine::Time::deltaTime();
}

void AdMediation::OnDisable() {
    // Our routines stop with the object; a countdown cut short must not block every later request.
    _isPreparingToShowAdd = false;
}

void AdMediation::OnDestroy() {
    if (!_isInstance)
        return;
    _instance.Reset();
    // The manager is missing if the object goes before analytics was ready. Once it exists the
    // handlers are attached too, as InitializeManager doesn't wait between GetAdManager and
    // Subscribe.
    if (_manager)
        Unsubscribe();
}

engine::Routine AdMediation::InitializeManager() {
    engine::Ref<GameAnalitycs> analytics = engine::FindObjectOfType<GameAnalitycs>();
    for (;;) {
        if (!analytics) // not there yet, or gone: look again rather than wait on nothing
            analytics = engine::FindObjectOfType<GameAnalitycs>();
        if (analytics && analytics->isInited())
            break;
        co_await engine::NextFrame{};
    }
    GetAdManager();
    // Read only after analytics is ready. The cooldown starts in full, so the first interstitial
    // has to wait for it as well.
    const int interval = interAddInterval();
    _currentInterAddDelay = static_cast<float>(interval);
    _manager->SetInterstitialInterval(interval);
    _manager->RestartInterstitialInterval();
    Subscribe();
    if (!_canvas)
        engine::Log::Warning("AdMediation has no canvas: ads come without a countdown panel");
    // Set last, so isInited() means that the manager exists and its events are connected.
    _isInited = true;
}

// The completion listener does nothing; whether an ad can be shown is asked through IsReady at
// each request.
void AdMediation::GetAdManager() {
    _manager =
        sdk::AdManager::CreateBuilder().WithCompletionListener([](const sdk::AdConfiguration&) {}).Build();
}

engine::Routine AdMediation::ShowAdd(AdType type) {
    bool able = type == AdType::Interstitial ? IsAbleToShowInterstitialAdd() : IsAbleToShowRewardAdd();
    if (!able)
        co_return;
    // Set before the wait, so a second request during the countdown is refused instead of starting
    // its own.
    _isPreparingToShowAdd = true;
    if (auto* panel = canvas())
        panel->StartTimer(3);
    // As long as the panel's count of 3, 2, 1, and kept even without a panel.
    co_await engine::WaitForSeconds{3};
    _isPreparingToShowAdd = false;
    // Set before Show, so an event that arrives during the call already finds which ad it belongs
    // to.
    _shownAd = type;
    _manager->Show(type);
    engine::Time::SetTimeScale(0);
}

void AdMediation::Subscribe() {
    _manager->onInterstitialFailedToShow.Add(this, &AdMediation::OnFailedShowInter);
    _manager->onInterstitialFailedToLoad.Add(this, &AdMediation::OnFailedLoadInter);
    _manager->onInterstitialClosed.Add(this, &AdMediation::OnCloseInter);
    _manager->onInterstitialShown.Add(this, &AdMediation::OnShowInter);
    _manager->onRewardedFailedToShow.Add(this, &AdMediation::OnFailedShowReward);
    _manager->onRewardedFailedToLoad.Add(this, &AdMediation::OnFailedLoadReward);
    _manager->onRewardedCompleted.Add(this, &AdMediation::OnCompleteReward);
    _manager->onRewardedClosed.Add(this, &AdMediation::OnCloseReward);
    _manager->onRewardedShown.Add(this, &AdMediation::OnShowReward);
}

// Mirrors Subscribe pair by pair: a handler added there needs its Remove here, or it stays
// attached after this object is gone.
void AdMediation::Unsubscribe() {
    _manager->onInterstitialFailedToShow.Remove(this, &AdMediation::OnFailedShowInter);
    _manager->onInterstitialFailedToLoad.Remove(this, &AdMediation::OnFailedLoadInter);
    _manager->onInterstitialClosed.Remove(this, &AdMediation::OnCloseInter);
    _manager->onInterstitialShown.Remove(this, &AdMediation::OnShowInter);
    _manager->onRewardedFailedToShow.Remove(this, &AdMediation::OnFailedShowReward);
    _manager->onRewardedFailedToLoad.Remove(this, &AdMediation::OnFailedLoadReward);
    _manager->onRewardedCompleted.Remove(this, &AdMediation::OnCompleteReward);
    _manager->onRewardedClosed.Remove(this, &AdMediation::OnCloseReward);
    _manager->onRewardedShown.Remove(this, &AdMediation::OnShowReward);
}

void AdMediation::Report(std::string_view eventName, const std::string* error) const {
    auto* analytics = GameAnalitycs::instance();
    if (!analytics)
        return;
    // A null error means an event without a parameter; an empty message is still sent as "error".
    if (error)
        analytics->LogEvent(eventName, "error", *error);
    else
        analytics->LogEvent(eventName);
}

void AdMediation::HideTimer() const {
    if (auto* panel = canvas())
        panel->HideTimerPanel();
}

void AdMediation::RestartInterstitialCooldown() {
    _currentInterAddDelay = static_cast<float>(interAddInterval());
    _manager->RestartInterstitialInterval();
}

void AdMediation::OnShowInter() {
    Report("interstitial_show");
    HideTimer();
}

// The cooldown restarts before onCloseInterstitialAdd is raised, so a handler that asks for
// another interstitial at once meets the new cooldown. The failure handlers leave the cooldown
// alone.
void AdMediation::OnCloseInter() {
    RestartInterstitialCooldown();
    OnEndInter();
}

void AdMediation::OnFailedShowInter(std::string error) {
    Report("interstitial_failed", &error);
    engine::Log::Warning("Failed to show add: {0}", error);
    OnEndInter();
}

void AdMediation::OnFailedLoadInter(sdk::AdLoadError code) {
    std::string message = sdk::AdManager::LoadErrorMessage(code);
    Report("interstitial_failed_load", &message);
    engine::Log::Warning("Failed to load add: {0}", message);
    OnEndInter();
}

void AdMediation::OnShowReward() {
    Report("reward_show");
    HideTimer();
}

// The reward is granted while the ad still counts as shown: game time stays stopped until the
// close or failure event.
void AdMediation::OnCompleteReward() {
    Report("reward_complete");
    onWatchRewardAdd.Raise();
}

void AdMediation::OnCloseReward() {
    RestartInterstitialCooldown();
    OnEndReward();
}

void AdMediation::OnFailedShowReward(std::string error) {
    Report("reward_failed", &error);
    engine::Log::Warning("Rewarded failed to show: {0}", error);
    OnEndReward();
}

void AdMediation::OnFailedLoadReward(sdk::AdLoadError code) {
    std::string message = sdk::AdManager::LoadErrorMessage(code);
    Report("reward_failed_load", &message);
    engine::Log::Warning("Rewarded failed to load: {0}", message);
    OnEndReward();
}

// EndAd comes first, so subscribers run with this ad already cleared.
void AdMediation::OnEndInter() {
    EndAd(AdType::Interstitial);
    onCloseInterstitialAdd.Raise();
}

void AdMediation::OnEndReward() {
    EndAd(AdType::Rewarded);
    onCloseRewardAdd.Raise();
}

// If an interstitial fails to load under a rewarded ad, _shownAd is Rewarded and the type doesn't
// match, so the time scale stays at 0. With no ad shown, the scale is simply set to 1.
void AdMediation::EndAd(AdType type) {
    // A load failure of one kind can arrive while an ad of the other kind is on screen: game time stays
    // stopped under that ad until its own end.
    if (!_shownAd || *_shownAd == type) {
        _shownAd.reset();
        engine::Time::SetTimeScale(1);
    }
    HideTimer();
}
