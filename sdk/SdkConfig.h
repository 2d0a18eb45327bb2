#pragma once
// What the app tells the stand-in SDKs before the game starts: where their files live, how the ad network
// behaves and which ad screen shows the ads.
#include "sdk/ads/AdsMode.h"
#include "sdk/analytics/DependencyStatus.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace sdk {

class AdPresenter;

struct SdkConfig {
    // analytics/<service>.jsonl, remote-config.json and ads.json live here; empty: nothing is read or
    // written.
    std::filesystem::path dataFolder{};
    // An analytics file that reaches this size moves to "<file>.1" and a fresh one starts.
    std::uintmax_t analyticsFileBytes = 1 << 20;
    // The remote configuration "server"; empty: <dataFolder>/remote-config.json. Absent file: offline.
    std::filesystem::path remoteConfigFile{};
    // Overrides the mode of <dataFolder>/ads.json.
    std::optional<AdsMode> adsMode{};
    // What the analytics SDK's dependency check reports.
    DependencyStatus analyticsDependencies = DependencyStatus::Available;
    // The full-screen ad screen; none: a headless screen that closes as soon as it may.
    std::shared_ptr<AdPresenter> adPresenter{};

    std::filesystem::path RemoteConfigPath() const;

    // Installs the configuration and resets the stand-ins to a fresh install (no fetched remote values).
    static void Use(SdkConfig config);
    static const SdkConfig& Current();
};

} // namespace sdk
