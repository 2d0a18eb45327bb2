/*
 * Gathers the command line's remote config and ad mode, the data folder and an ad presenter into
 * one SDK configuration, then installs it; options left out keep the config's own defaults.
 */
#include "content/SdkSetup.h"

#include "engine/core/Log.h"
#include "sdk/SdkConfig.h"
#include "sdk/ads/UiAdPresenter.h"

namespace content {

void ConfigureSdk(const GameOptions& options, const std::filesystem::path& dataFolder) {
    sdk::SdkConfig config;
    config.dataFolder = dataFolder;
    config.adPresenter = std::make_shared<sdk::UiAdPresenter>();
    if (options.remoteConfig)
        config.remoteConfigFile = *options.remoteConfig;
    if (!options.adsMode.empty()) {
        config.adsMode = sdk::ParseAdsMode(options.adsMode);
        if (!config.adsMode) // the option parser lets only known modes through; keep ads.json then
            engine::Log::Warning("Unknown ad mode '{0}'; using ads.json", options.adsMode);
    }
    // The config is moved away here, so every field has to be set before this call.
    sdk::SdkConfig::Use(std::move(config));
}

} // namespace content
