/*
 * Keeps three sets of values: defaults, the last ones fetched and the active ones. A fetch fills
 * only the fetched set, and lookups do not see it until ActivateAsync copies it over. Completions
 * arrive through MainLoopDelay and carry the generation they started in, so that Reset can cancel
 * them by raising the number.
 */
#include "sdk/analytics/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "sdk/MainLoopDelay.h"
#include "sdk/SdkConfig.h"
#include "sdk/analytics/RemoteConfigText.h"

namespace sdk {

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig config;
    return config;
}

void RemoteConfig::SetDefaults(std::map<std::string, RemoteValue> defaults, AsyncCallback done) {
    _defaults.clear();
    // Rebuilds each value with source Default, whatever source the caller gave it. The new set
    // replaces the old one at once; only `done` waits.
    for (auto& [key, value] : defaults)
        _defaults[key] = RemoteValue(value.text(), RemoteValueSource::Default);
    Complete(std::move(done), {AsyncStatus::Completed});
}

void RemoteConfig::FetchAsync(std::chrono::seconds cacheAge, AsyncCallback done) {
    int generation = _generation;
    MainLoopDelay::AfterFrames(MainLoopDelay::completionFrames, [this, generation, cacheAge, done] {
        // After a Reset the whole fetch is dropped: the server is not read and `done` is not
        // called.
        if (generation != _generation)
            return;
        // With a success 90 seconds old, a cacheAge of 3600 keeps the fetched values and one of 60
        // reads the server again. A failed last fetch is not fresh, however recent the success
        // before it.
        bool fresh = _info.lastFetchStatus == FetchStatus::Success &&
                     std::chrono::system_clock::now() - _info.fetchTime < cacheAge;
        AsyncResult result = fresh ? AsyncResult{AsyncStatus::Completed} : ReadServer();
        if (done)
            done(result);
    });
}

void RemoteConfig::ActivateAsync(AsyncCallback done) {
    // After a failed fetch the active values stay as they are, although `_fetched` may still hold
    // an earlier success. The caller gets Completed either way, so that status does not prove that
    // anything changed.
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
    // Raised and not set back to zero, so a completion still waiting from before cannot match
    // again.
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
    const engine::TextFile::Result file =
        path.empty() ? engine::TextFile::Result{} : engine::TextFile::Read(path);
    if (file.status != engine::TextFile::Status::Read) {
        // Offline: the request itself fails. A file that is there but cannot be read says why.
        if (file.status == engine::TextFile::Status::Unreadable)
            engine::Log::Warning("Remote configuration {0} cannot be read ({1}); nothing fetched",
                                 path.string(), file.error);
        _info.lastFetchStatus = FetchStatus::Failure;
        return {AsyncStatus::Failed};
    }
    auto values = RemoteConfigText::Parse(file.text);
    if (!values) {
        // The server answered, but with nothing usable: the fetch ends, without values.
        engine::Log::Warning("Remote configuration {0} is not a JSON object; nothing fetched", path.string());
        // Only the status changes on failure; the fetched values and the time of the last success
        // are kept.
        _info.lastFetchStatus = FetchStatus::Failure;
        return {AsyncStatus::Completed};
    }
    _fetched = std::move(*values);
    _info.lastFetchStatus = FetchStatus::Success;
    _info.fetchTime = std::chrono::system_clock::now();
    return {AsyncStatus::Completed};
}

} // namespace sdk
