#include "sdk/ads/AdNetworkSettings.h"

#include "engine/core/Log.h"
#include "sdk/SdkConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace sdk {

namespace {
// A non-negative number of seconds from the file, else the default with a log line.
float ReadSeconds(const nlohmann::json& file, const char* key, float fallback) {
    if (!file.contains(key))
        return fallback;
    const auto& value = file[key];
    if (value.is_number() && value.get<double>() >= 0 && value.get<double>() < 3600)
        return value.get<float>();
    engine::Log::Warning("ads.json: \"{0}\" must be seconds from 0 to 3600; using {1}", key, fallback);
    return fallback;
}
} // namespace

AdNetworkSettings AdNetworkSettings::Load(const SdkConfig& config) {
    AdNetworkSettings settings;
    if (!config.dataFolder.empty()) {
        auto path = config.dataFolder / "ads.json";
        if (std::ifstream in(path); in) {
            auto file = nlohmann::json::parse(in, nullptr, false);
            if (!file.is_object()) {
                engine::Log::Warning("ads.json: {0} is not a JSON object; ads behave normally",
                                     path.string());
            } else {
                if (file.contains("mode")) {
                    auto mode = file["mode"].is_string() ? ParseAdsMode(file["mode"].get<std::string>())
                                                         : std::nullopt;
                    if (mode)
                        settings.mode = *mode;
                    else
                        engine::Log::Warning("ads.json: unknown \"mode\" {0}; using ok", file["mode"].dump());
                }
                settings.loadSeconds = ReadSeconds(file, "loadSeconds", settings.loadSeconds);
                settings.retrySeconds = ReadSeconds(file, "retrySeconds", settings.retrySeconds);
            }
        }
    }
    if (config.adsMode)
        settings.mode = *config.adsMode;
    return settings;
}

} // namespace sdk
