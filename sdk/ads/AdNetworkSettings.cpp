/*
 * Reads the ad mode and delays from ads.json and works out the wait after failed loads. Load keeps
 * the defaults for what it cannot use, then lets the configuration override the mode.
 */
#include "sdk/ads/AdNetworkSettings.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "sdk/SdkConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace sdk {

namespace {
// A non-negative number of seconds from the file, else the default with a log line.
float ReadSeconds(const nlohmann::json& file, const char* key, float fallback) {
    if (!file.contains(key))
        return fallback;
    const auto& value = file[key];
    // Compared as a double before narrowing; 0 is accepted, while negative values and 3600 or more
    // fall back.
    if (value.is_number() && value.get<double>() >= 0 && value.get<double>() < 3600)
        return value.get<float>();
    engine::Log::Warning("ads.json: \"{0}\" must be seconds from 0 to 3600; using {1}", key, fallback);
    return fallback;
}

} // namespace

AdNetworkSettings AdNetworkSettings::FromText(std::string_view text, std::string_view fileName) {
    AdNetworkSettings settings;
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends in the same warning as an array.
    auto file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object()) {
        engine::Log::Warning("ads.json: {0} is not a JSON object; ads behave normally", fileName);
        return settings;
    }
    if (file.contains("mode")) {
        auto mode = file["mode"].is_string() ? ParseAdsMode(file["mode"].get<std::string>()) : std::nullopt;
        if (mode)
            settings.mode = *mode;
        else
            engine::Log::Warning("ads.json: unknown \"mode\" {0}; using ok", file["mode"].dump());
    }
    settings.loadSeconds = ReadSeconds(file, "loadSeconds", settings.loadSeconds);
    settings.retrySeconds = ReadSeconds(file, "retrySeconds", settings.retrySeconds);
    return settings;
}

// The wait doubles with each failure in a row. With a start of 5 and a cap of 60, failures 1 to 4
// wait 5, 10, 20 and 40 s, and the fifth gets 60 instead of 80. A `retrySeconds` above
// `maxRetrySeconds` becomes the cap itself, so the wait is never shorter than `retrySeconds`.
float AdNetworkSettings::RetryDelay(int failures) const {
    const float cap = std::max(retrySeconds, maxRetrySeconds);
    float delay = std::max(retrySeconds, minRetrySeconds);
    for (int i = 1; i < failures && delay < cap; ++i)
        delay *= 2;
    return std::min(delay, cap);
}

AdNetworkSettings AdNetworkSettings::Load(const SdkConfig& config) {
    AdNetworkSettings settings;
    if (!config.dataFolder.empty()) {
        const auto path = config.dataFolder / "ads.json";
        const engine::TextFile::Result read = engine::TextFile::Read(path);
        if (read.status == engine::TextFile::Status::Unreadable)
            engine::Log::Warning("ads.json: {0} cannot be read ({1}); ads behave normally", path.string(),
                                 read.error);
        if (read.status == engine::TextFile::Status::Read)
            settings = FromText(read.text, path.string());
    }
    // Applied last, so it wins over the file.
    if (config.adsMode)
        settings.mode = *config.adsMode;
    return settings;
}

} // namespace sdk
