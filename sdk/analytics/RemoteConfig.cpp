#include "sdk/analytics/RemoteConfig.h"

#include "engine/core/Log.h"
#include "sdk/MainLoopDelay.h"
#include "sdk/SdkConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace sdk {

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig config;
    return config;
}

void RemoteConfig::SetDefaults(std::map<std::string, RemoteValue> defaults, AsyncCallback done) {
    _defaults.clear();
    for (auto& [key, value] : defaults)
        _defaults[key] = RemoteValue(value.text(), RemoteValueSource::Default);
    Complete(std::move(done), {AsyncStatus::Completed});
}

void RemoteConfig::FetchAsync(std::chrono::seconds cacheAge, AsyncCallback done) {
    int generation = _generation;
    MainLoopDelay::AfterFrames(MainLoopDelay::completionFrames, [this, generation, cacheAge, done] {
        if (generation != _generation)
            return;
        bool fresh = _info.lastFetchStatus == FetchStatus::Success &&
                     std::chrono::system_clock::now() - _info.fetchTime < cacheAge;
        AsyncResult result = fresh ? AsyncResult{AsyncStatus::Completed} : ReadServer();
        if (done)
            done(result);
    });
}

void RemoteConfig::ActivateAsync(AsyncCallback done) {
    if (_info.lastFetchStatus == FetchStatus::Success)
        _active = _fetched;
    Complete(std::move(done), {AsyncStatus::Completed});
}

RemoteValue RemoteConfig::GetValue(std::string_view key) const {
    if (auto it = _active.find(key); it != _active.end())
        return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end())
        return it->second;
    return {};
}

void RemoteConfig::Reset() {
    _defaults.clear();
    _fetched.clear();
    _active.clear();
    _info = {};
    ++_generation;
}

void RemoteConfig::Complete(AsyncCallback done, AsyncResult result) {
    int generation = _generation;
    MainLoopDelay::AfterFrames(MainLoopDelay::completionFrames, [this, generation, done, result] {
        if (generation == _generation && done)
            done(result);
    });
}

AsyncResult RemoteConfig::ReadServer() {
    auto path = SdkConfig::Current().RemoteConfigPath();
    std::ifstream in(path);
    if (path.empty() || !in) {
        _info.lastFetchStatus = FetchStatus::Failure; // offline: the request itself fails
        return {AsyncStatus::Failed};
    }
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!values.is_object()) {
        // The server answered, but with nothing usable: the fetch ends, without values.
        engine::Log::Warning("Remote configuration {0} is not a JSON object; nothing fetched", path.string());
        _info.lastFetchStatus = FetchStatus::Failure;
        return {AsyncStatus::Completed};
    }
    _fetched.clear();
    for (auto& [key, value] : values.items())
        _fetched[key] = RemoteValue(value.is_string() ? value.get<std::string>() : value.dump(),
                                    RemoteValueSource::Remote);
    _info.lastFetchStatus = FetchStatus::Success;
    _info.fetchTime = std::chrono::system_clock::now();
    return {AsyncStatus::Completed};
}

} // namespace sdk
