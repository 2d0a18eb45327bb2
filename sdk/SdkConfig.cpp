/*
 * Holds the one installed configuration in a function-local static, which has the default values
 * until Use replaces it.
 */
#include "sdk/SdkConfig.h"

#include "sdk/analytics/RemoteConfig.h"

namespace sdk {

namespace {
SdkConfig& Installed() {
    static SdkConfig config;
    return config;
}
} // namespace

std::filesystem::path SdkConfig::RemoteConfigPath() const {
    if (!remoteConfigFile.empty())
        return remoteConfigFile;
    if (dataFolder.empty())
        return {};
    return dataFolder / "remote-config.json";
}

void SdkConfig::Use(SdkConfig config) {
    Installed() = std::move(config);
    // Comes after the assignment, so the reset runs with the new configuration in place.
    RemoteConfig::DefaultInstance().Reset();
}

const SdkConfig& SdkConfig::Current() {
    return Installed();
}

} // namespace sdk
