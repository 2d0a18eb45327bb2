/*
 * Sends events to both services and runs set-up as a chain of callbacks: dependency check,
 * defaults, fetch, activation. A step that fails its check jumps to FinishSetUp, so isInited says
 * that set-up has ended, not that remote values arrived. _app doubles as the sign that the SDK may
 * be used for remote values.
 */
#include "game/analytics/GameAnalitycs.h"

#include "engine/core/Log.h"
#include "game/hub/PersistentInstance.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/EventReports.h"
#include "sdk/analytics/RemoteConfig.h"
#include "sdk/analytics/UtcText.h"

#include <chrono>

namespace {
// Shared by the installed default and the fallback in GetRemoteValue, so both answer to the same
// key.
constexpr std::string_view kAdDelayKey = "ad_delay";
} // namespace

void GameAnalitycs::LogEvent(std::string_view eventName) {
    sdk::EventLog::LogEvent(eventName);
    sdk::EventReports::ReportEvent(eventName);
}

void GameAnalitycs::LogEvent(std::string_view eventName, std::string_view parameterName,
                             std::string_view parameter) {
    sdk::EventLog::LogEvent(eventName, parameterName, parameter);
    sdk::EventReports::ReportEvent(eventName, {{std::string(parameterName), std::string(parameter)}});
}

// The number stays an integer in both services, widened to 64 bits, instead of being turned into
// text.
void GameAnalitycs::LogEvent(std::string_view eventName, std::string_view parameterName, int parameter) {
    sdk::EventLog::LogEvent(eventName, parameterName, std::int64_t{parameter});
    sdk::EventReports::ReportEvent(eventName, {{std::string(parameterName), std::int64_t{parameter}}});
}

// _app is also null until the dependency check has answered, so an early request for the ad delay
// gets 90. Other keys get an empty RemoteValue.
sdk::RemoteValue GameAnalitycs::GetRemoteValue(std::string_view key) const {
    if (_app)
        return sdk::RemoteConfig::DefaultInstance().GetValue(key);
    // The SDK is not safe to use: the defaults the game would have installed stand in.
    if (key == kAdDelayKey)
        return sdk::RemoteValue(defaultAdDelay);
    return {};
}

void GameAnalitycs::Awake() {
    // An object that fails the claim starts no set-up and leaves _isInstance false, so its
    // OnDestroy does not reset the reference held by the real instance.
    if (!ClaimPersistentInstance(_instance, *this))
        return;
    _isInstance = true;
    // The answer may come after this object is gone, so the callback holds a Ref and tests it; the
    // later steps do the same.
    engine::Ref<GameAnalitycs> self = this;
    sdk::AnalyticsApp::CheckAndFixDependencies([self](sdk::DependencyStatus status) {
        if (self)
            self->OnDependencies(status);
    });
}

void GameAnalitycs::OnDestroy() {
    if (_isInstance)
        _instance.Reset();
}

void GameAnalitycs::OnDependencies(sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::Available) {
        // Nothing may wait for ever on the analytics SDK: go on with the default remote values.
        engine::Log::Error(
            "Could not resolve all analytics dependencies: {0}. The analytics SDK is not safe to "
            "use; going on with the default remote values",
            sdk::DependencyStatusName(status));
        FinishSetUp();
        return;
    }
    // Set before the defaults are installed, because FetchRemoteConfig refuses to run without it.
    _app = &sdk::AnalyticsApp::DefaultInstance();
    SetRemoteConfigDefaults();
}

void GameAnalitycs::SetRemoteConfigDefaults() {
    engine::Ref<GameAnalitycs> self = this;
    // The fetch waits for the defaults to be handled, but their result is not examined: it starts
    // either way.
    sdk::RemoteConfig::DefaultInstance().SetDefaults(
        {{std::string(kAdDelayKey), sdk::RemoteValue(defaultAdDelay)}}, [self](const sdk::AsyncResult&) {
            if (self)
                self->FetchRemoteConfig();
        });
}

void GameAnalitycs::FetchRemoteConfig() {
    if (!_app) {
        engine::Log::Error(
            "The analytics SDK must not be used before it is initialised; remote values not fetched");
        FinishSetUp();
        return;
    }
    engine::Log::Info("Fetching data...");
    engine::Ref<GameAnalitycs> self = this;
    sdk::RemoteConfig::DefaultInstance().FetchAsync(std::chrono::seconds(0),
                                                    [self](const sdk::AsyncResult& fetch) {
                                                        if (self)
                                                            self->OnFetchEnded(fetch);
                                                    });
}

void GameAnalitycs::OnFetchEnded(const sdk::AsyncResult& fetch) {
    // This tells only whether the fetch ran to its end; whether it succeeded is read from the
    // configuration's info in the next step.
    if (!fetch.completed()) {
        engine::Log::Error("{0} incomplete: Status '{1}'", "FetchAsync", fetch.statusName());
        FinishSetUp();
        return;
    }
    ActivateRetrievedRemoteConfigValues();
}

void GameAnalitycs::ActivateRetrievedRemoteConfigValues() {
    auto& config = sdk::RemoteConfig::DefaultInstance();
    // After an unsuccessful fetch nothing is activated, and set-up ends with the values already in
    // force.
    if (config.info().lastFetchStatus != sdk::FetchStatus::Success) {
        FinishSetUp();
        return;
    }
    engine::Ref<GameAnalitycs> self = this;
    config.ActivateAsync([self](const sdk::AsyncResult&) {
        if (!self)
            return;
        engine::Log::Info("Remote data loaded and ready (last fetch time {0}).",
                          sdk::UtcText(sdk::RemoteConfig::DefaultInstance().info().fetchTime));
        self->FinishSetUp();
    });
}

// The one place that sets the flag, and nothing here clears it again. Each path that ends set-up
// must come through it, or those waiting on isInited would wait on.
void GameAnalitycs::FinishSetUp() {
    _isInited = true;
}
