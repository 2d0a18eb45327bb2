#pragma once
// The ad mediation manager: keeps one interstitial and one rewarded ad loaded, shows them on the ad screen
// and reports every outcome as an event on the main loop, some frames after the call that caused it.
// A shown rewarded ad completes after rewardedSeconds of real time and then offers its close button; an
// interstitial offers it after interstitialSeconds. After each close or failed show the next ad loads.
#include "engine/core/Event.h"
#include "sdk/ads/AdLoadError.h"
#include "sdk/ads/AdManagerBuilder.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/ads/AdType.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

class AdManager : public std::enable_shared_from_this<AdManager> {
public:
    static constexpr float rewardedSeconds = 5;
    static constexpr float interstitialSeconds = 2;

    static AdManagerBuilder CreateBuilder() { return {}; }
    static std::string LoadErrorMessage(AdLoadError code);

    // Use CreateBuilder().Build(); a null presenter means the headless screen.
    AdManager(AdNetworkSettings settings, std::shared_ptr<AdPresenter> presenter);
    ~AdManager();

    // The SDK's own minimum spacing of interstitials, whole seconds of real time since the last restart.
    void SetInterstitialInterval(int seconds);
    void RestartInterstitialInterval();
    int interstitialInterval() const { return _intervalSeconds; }

    bool IsReady(AdType type) const;
    // Shows a loaded ad; the outcome arrives later as events (shown, completed, closed; or failed to show).
    void Show(AdType type);

    engine::Event<std::string> onInterstitialFailedToShow;
    engine::Event<AdLoadError> onInterstitialFailedToLoad;
    engine::Event<> onInterstitialClosed;
    engine::Event<> onInterstitialShown;
    engine::Event<std::string> onRewardedFailedToShow;
    engine::Event<AdLoadError> onRewardedFailedToLoad;
    engine::Event<> onRewardedCompleted;
    engine::Event<> onRewardedClosed;
    engine::Event<> onRewardedShown;

    // Test control: a failed background load of `type` is reported a few frames from now; a loaded ad stays.
    void InjectLoadFailure(AdType type, AdLoadError code);
    const AdNetworkSettings& settings() const { return _settings; }
    AdPresenter& presenter() const { return *_presenter; }

private:
    friend class AdManagerBuilder;
    enum class SlotState { Idle, Loading, Ready, Showing };
    struct Slot {
        SlotState state = SlotState::Idle;
        int attempt = 0;  // tells a stale load outcome from the current one
        int failures = 0; // failed loads in a row, for the retry back-off
    };

    void StartLoading();
    void Load(AdType type, float delay);
    void FinishLoad(AdType type, int attempt);
    std::optional<std::string> ShowRefusal(AdType type) const;
    void BeginShow(AdType type, int impression);
    void TimeUp(int impression);
    void ClosePressed();
    // Runs `step` on this manager a few frames from now, when it still exists.
    void Later(std::function<void(AdManager&)> step);
    Slot& SlotOf(AdType type) { return _slots[type == AdType::Rewarded]; }
    const Slot& SlotOf(AdType type) const { return _slots[type == AdType::Rewarded]; }
    void RaiseFailedToShow(AdType type, const std::string& error);
    void RaiseFailedToLoad(AdType type, AdLoadError code);

    AdNetworkSettings _settings;
    std::shared_ptr<AdPresenter> _presenter;
    std::array<Slot, 2> _slots;
    int _intervalSeconds = 0;
    double _intervalStart = 0; // unscaled engine time
    int _impressions = 0;
    struct Showing {
        AdType type;
        int impression;
        bool timeUp = false;
    };
    std::optional<Showing> _showing;
};

} // namespace sdk
