/*
 * Runs one slot per ad type through loading, ready, showing and idle, with timers standing in for
 * the network. Load starts a timer that ends in FinishLoad; Show leads on to BeginShow, TimeUp and
 * ClosePressed, and closing brings the next Load. The delayed steps hold only a weak pointer to
 * the manager, so it must be owned by a shared_ptr, and a step whose manager has gone does
 * nothing.
 */
#include "sdk/ads/AdManager.h"

#include "engine/core/Time.h"
#include "sdk/MainLoopDelay.h"
#include "sdk/ads/HeadlessAdPresenter.h"

namespace sdk {

std::string AdManager::LoadErrorMessage(AdLoadError code) {
    switch (code) {
    case AdLoadError::NoFill:
        return "No fill: the network has no ad for this placement";
    case AdLoadError::NetworkError:
        return "Network error: the ad network could not be reached";
    case AdLoadError::Timeout:
        return "Timeout: the ad did not load in time";
    case AdLoadError::InternalError:
        break;
    }
    return "Internal error";
}

AdManager::AdManager(AdNetworkSettings settings, std::shared_ptr<AdPresenter> presenter)
    : _settings(settings),
      _presenter(presenter ? std::move(presenter) : std::make_shared<HeadlessAdPresenter>()),
      _intervalStart(engine::Time::unscaledTime()) {}

AdManager::~AdManager() {
    // The presenter is shared and may outlive the manager, so an ad still up is taken down here.
    if (_showing) {
        _presenter->onClosePressed = nullptr;
        _presenter->Hide();
    }
}

void AdManager::SetInterstitialInterval(int seconds) {
    _intervalSeconds = seconds < 0 ? 0 : seconds;
}

void AdManager::RestartInterstitialInterval() {
    _intervalStart = engine::Time::unscaledTime();
}

bool AdManager::IsReady(AdType type) const {
    return SlotOf(type).state == SlotState::Ready;
}

void AdManager::Show(AdType type) {
    if (auto refusal = ShowRefusal(type)) {
        // Even a refusal comes back through Later, so a caller gets no event from inside its own
        // Show call.
        Later([type, error = *refusal](AdManager& self) { self.RaiseFailedToShow(type, error); });
        return;
    }
    if (_settings.mode == AdsMode::FailShow) {
        SlotOf(type).state = SlotState::Idle;
        Later([type](AdManager& self) {
            self.RaiseFailedToShow(type, "The ad could not be displayed");
            self.Load(type, self._settings.loadSeconds);
        });
        return;
    }
    SlotOf(type).state = SlotState::Showing;
    int impression = ++_impressions;
    // Set before the screen opens, so a second Show during the few frames until BeginShow is
    // refused.
    _showing = Showing{type, impression};
    Later([type, impression](AdManager& self) { self.BeginShow(type, impression); });
}

void AdManager::InjectLoadFailure(AdType type, AdLoadError code) {
    Later([type, code](AdManager& self) { self.RaiseFailedToLoad(type, code); });
}

void AdManager::StartLoading() {
    Load(AdType::Interstitial, _settings.loadSeconds);
    Load(AdType::Rewarded, _settings.loadSeconds);
}

void AdManager::Load(AdType type, float delay) {
    Slot& slot = SlotOf(type);
    slot.state = SlotState::Loading;
    // The number ties the timer to this load: if Load runs again while attempt 1 is pending, the
    // slot moves to 2 and FinishLoad drops outcome 1.
    int attempt = ++slot.attempt;
    MainLoopDelay::AfterRealSeconds(delay, [weak = weak_from_this(), type, attempt] {
        if (auto self = weak.lock())
            self->FinishLoad(type, attempt);
    });
}

void AdManager::FinishLoad(AdType type, int attempt) {
    Slot& slot = SlotOf(type);
    if (slot.attempt != attempt || slot.state != SlotState::Loading)
        return;
    if (_settings.mode == AdsMode::Ok || _settings.mode == AdsMode::FailShow) {
        slot.state = SlotState::Ready;
        slot.failures = 0;
        return;
    }
    slot.state = SlotState::Idle;
    // Counted before RetryDelay is asked, so the first failure passes 1 and waits the starting
    // delay.
    ++slot.failures;
    RaiseFailedToLoad(type,
                      _settings.mode == AdsMode::NoFill ? AdLoadError::NoFill : AdLoadError::NetworkError);
    Load(type, _settings.RetryDelay(slot.failures));
}

std::optional<std::string> AdManager::ShowRefusal(AdType type) const {
    if (_showing)
        return "Another ad is already on screen";
    if (!IsReady(type))
        return "No ad is loaded";
    // With an interval of 30, 29.5 s is refused and exactly 30 s passes; the default of 0 holds
    // nothing back. Showing or closing an ad leaves the start as it is, so restarting the interval
    // is up to the caller.
    if (type == AdType::Interstitial && engine::Time::unscaledTime() - _intervalStart < _intervalSeconds)
        return "The interstitial interval has not passed yet";
    return std::nullopt;
}

void AdManager::BeginShow(AdType type, int impression) {
    if (!_showing || _showing->impression != impression)
        return;
    _presenter->onClosePressed = [weak = weak_from_this()] {
        if (auto self = weak.lock())
            self->ClosePressed();
    };
    _presenter->Show(type);
    if (type == AdType::Interstitial)
        onInterstitialShown.Raise();
    else
        onRewardedShown.Raise();
    float seconds = type == AdType::Rewarded ? rewardedSeconds : interstitialSeconds;
    MainLoopDelay::AfterRealSeconds(seconds, [weak = weak_from_this(), impression] {
        if (auto self = weak.lock())
            self->TimeUp(impression);
    });
}

void AdManager::TimeUp(int impression) {
    // A rewarded ad closed after 3 s has already cleared `_showing`, so its timer at 5 s stops
    // here and no completion is raised; if another ad has been started by then, the impression
    // number differs.
    if (!_showing || _showing->impression != impression)
        return;
    // Must come before OfferClose: a screen that closes from within that call would otherwise have
    // its interstitial press ignored.
    _showing->timeUp = true;
    if (_showing->type == AdType::Rewarded)
        onRewardedCompleted.Raise();
    _presenter->OfferClose();
}

void AdManager::ClosePressed() {
    // An interstitial keeps its screen until its close button is offered; a rewarded ad may be left early.
    if (!_showing || (_showing->type == AdType::Interstitial && !_showing->timeUp))
        return;
    AdType type = _showing->type;
    _showing.reset();
    _presenter->onClosePressed = nullptr;
    _presenter->Hide();
    SlotOf(type).state = SlotState::Idle;
    // The closed event goes out before the next Load, so a listener that calls Show for the same
    // type at once is told that no ad is loaded.
    Later([type](AdManager& self) {
        if (type == AdType::Interstitial)
            self.onInterstitialClosed.Raise();
        else
            self.onRewardedClosed.Raise();
        self.Load(type, self._settings.loadSeconds);
    });
}

void AdManager::Later(std::function<void(AdManager&)> step) {
    MainLoopDelay::AfterFrames(MainLoopDelay::completionFrames,
                               [weak = weak_from_this(), step = std::move(step)] {
                                   if (auto self = weak.lock())
                                       step(*self);
                               });
}

void AdManager::RaiseFailedToShow(AdType type, const std::string& error) {
    if (type == AdType::Interstitial)
        onInterstitialFailedToShow.Raise(error);
    else
        onRewardedFailedToShow.Raise(error);
}

void AdManager::RaiseFailedToLoad(AdType type, AdLoadError code) {
    if (type == AdType::Interstitial)
        onInterstitialFailedToLoad.Raise(code);
    else
        onRewardedFailedToLoad.Raise(code);
}

} // namespace sdk
