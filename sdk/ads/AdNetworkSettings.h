#pragma once
// How the simulated ad network behaves, from <dataFolder>/ads.json, e.g.
//   {"mode": "nofill", "loadSeconds": 2, "retrySeconds": 10}
// with SdkConfig::adsMode, when set, in place of the file's mode. Missing or broken files give the defaults.
#include "sdk/ads/AdsMode.h"

#include <string_view>

namespace sdk {

struct SdkConfig;

struct AdNetworkSettings {
    AdsMode mode = AdsMode::Ok;
    float loadSeconds = 2;   // real seconds from a load request to its outcome
    float retrySeconds = 10; // real seconds before a failed load is tried again

    // Failed loads are retried after retrySeconds (at least minRetrySeconds), doubling with each failure in
    // a row up to maxRetrySeconds (or retrySeconds when that is longer), so a dead network costs a few
    // lines a minute rather than one a frame.
    static constexpr float minRetrySeconds = 1;
    static constexpr float maxRetrySeconds = 64;
    float RetryDelay(int failures) const;

    static AdNetworkSettings Load(const SdkConfig& config);
    // The settings a file's text gives; a broken text or value logs a line naming `fileName` and keeps
    // the default.
    static AdNetworkSettings FromText(std::string_view text, std::string_view fileName);
};

} // namespace sdk
