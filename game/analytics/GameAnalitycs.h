#pragma once
// The game's analytics and remote-configuration service, one for the whole run. It checks the analytics
// SDK, installs the remote default "ad_delay" = 90, fetches (cache age zero) and activates the remote
// values, then reports ready through isInited. Every event goes to both analytics services, first the
// SDK with remote configuration, then the second one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/AsyncResult.h"
#include "sdk/analytics/AnalyticsApp.h"
#include "sdk/analytics/DependencyStatus.h"
#include "sdk/analytics/RemoteValue.h"

#include <string_view>

class GameAnalitycs : public engine::Behaviour {
public:
    // The remote interval between interstitials when nothing else is known, in seconds.
    static constexpr int defaultAdDelay = 90;

    static GameAnalitycs* instance() { return _instance.get(); }
    // The SDK's application object once the dependency check reported it available; none before.
    sdk::AnalyticsApp* app() const { return _app; }
    bool isInited() const { return _isInited; }

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameter);
    void LogEvent(std::string_view eventName, std::string_view parameterName, int parameter);
    // The SDK's current value for `key`; without the SDK, the game's own default.
    sdk::RemoteValue GetRemoteValue(std::string_view key) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnDependencies(sdk::DependencyStatus status);
    void SetRemoteConfigDefaults();
    void FetchRemoteConfig();
    void OnFetchEnded(const sdk::AsyncResult& fetch);
    void ActivateRetrievedRemoteConfigValues();
    void FinishSetUp();

    inline static engine::Ref<GameAnalitycs> _instance;
    sdk::AnalyticsApp* _app = nullptr;
    bool _isInited = false;
    bool _isInstance = false;
};
