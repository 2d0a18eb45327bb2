#pragma once
// The analytics SDK's remote configuration: defaults, an asynchronous fetch from the "server" (the file
// SdkConfig::RemoteConfigPath names; absent means offline), activation, and value lookup. Every operation
// completes on the main loop a few frames after the call.
#include "sdk/AsyncResult.h"
#include "sdk/analytics/RemoteConfigInfo.h"
#include "sdk/analytics/RemoteConfigText.h"
#include "sdk/analytics/RemoteValue.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace sdk {

class RemoteConfig {
public:
    static RemoteConfig& DefaultInstance();

    void SetDefaults(std::map<std::string, RemoteValue> defaults, AsyncCallback done);
    // Reads the server unless a successful fetch is younger than `cacheAge` (zero: always the server).
    void FetchAsync(std::chrono::seconds cacheAge, AsyncCallback done);
    // Makes the last fetched values the current ones.
    void ActivateAsync(AsyncCallback done);

    // The activated value, else the default, else a value with source None.
    RemoteValue GetValue(std::string_view key) const;
    const RemoteConfigInfo& info() const { return _info; }

    // Back to a fresh install: no defaults, nothing fetched or activated; pending completions are dropped.
    void Reset();

private:
    void Complete(AsyncCallback done, AsyncResult result);
    AsyncResult ReadServer();

    RemoteConfigText::Values _defaults, _fetched, _active;
    RemoteConfigInfo _info;
    int _generation = 0;
};

} // namespace sdk
