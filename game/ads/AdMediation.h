#pragma once
// The game's gateway to the ad mediation SDK, one for the whole run. Once the analytics service is ready it
// builds the manager; interstitials are gated by a cooldown of "ad_delay" seconds of scaled time and by
// readiness, rewarded ads by readiness alone. Each request shows a 3-second countdown, then asks the SDK to
// show the ad and stops game time until the ad is over.
//
// Rewarded-ad subscribers: add the reward handler to onWatchRewardAdd, then the close handler to
// onCloseRewardAdd, then TryShowReward. The reward handler removes itself and grants the reward; the close
// handler removes itself, and the reward handler too when no reward came. onWatchRewardAdd always comes
// before onCloseRewardAdd of the same ad; a failure raises only onCloseRewardAdd. A refused requester stays
// subscribed until the next onCloseRewardAdd, whoever's ad raises it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/AdsCanvas.h"
#include "sdk/ads/AdLoadError.h"
#include "sdk/ads/AdManager.h"

#include <memory>
#include <optional>
#include <string>

class AdMediation : public engine::Behaviour {
public:
    static AdMediation* instance() { return _instance.get(); }

    engine::Event<> onCloseInterstitialAdd; // an interstitial is over: closed, failed to show or to load
    engine::Event<> onCloseRewardAdd;       // a rewarded ad is over: closed, failed to show or to load
    engine::Event<> onWatchRewardAdd;       // the rewarded ad was watched: the reward is earned

    sdk::AdManager* manager() const { return _manager.get(); }
    bool isInited() const { return _isInited; }
    AdsCanvas* canvas() const { return _canvas.get(); }
    // Scene data.
    void SetCanvas(AdsCanvas* canvas) { _canvas = canvas; }
    // Seconds between interstitials: the remote "ad_delay", read anew at every use.
    int interAddInterval() const;

    bool IsAbleToShowInterstitialAdd() const;
    bool IsAbleToShowRewardAdd() const;
    void TryShowInterstitial();
    void TryShowReward();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeManager();
    void GetAdManager();
    engine::Routine ShowAdd(sdk::AdType type);
    void Subscribe();
    void Unsubscribe();
    void Report(std::string_view eventName, const std::string* error = nullptr) const;
    void HideTimer() const;
    // Every closed ad, of either kind, starts the interstitial cooldown again.
    void RestartInterstitialCooldown();

    void OnFailedShowInter(std::string error);
    void OnFailedLoadInter(sdk::AdLoadError code);
    void OnCloseInter();
    void OnShowInter();
    void OnFailedShowReward(std::string error);
    void OnFailedLoadReward(sdk::AdLoadError code);
    void OnCompleteReward();
    void OnCloseReward();
    void OnShowReward();
    void OnEndInter();
    void OnEndReward();
    void EndAd(sdk::AdType type);

    inline static engine::Ref<AdMediation> _instance;
    std::shared_ptr<sdk::AdManager> _manager;
    engine::Ref<AdsCanvas> _canvas;
    float _currentInterAddDelay = 0; // seconds of cooldown left; an interstitial may come at 0 or less
    bool _isPreparingToShowAdd = false;
    std::optional<sdk::AdType> _shownAd; // the ad asked to show and not over yet
    bool _isInited = false;
    bool _isInstance = false;
    mutable std::optional<std::string> _reportedBadDelay; // log a broken "ad_delay" once, not on every read
};
