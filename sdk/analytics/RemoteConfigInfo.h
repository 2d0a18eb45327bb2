#pragma once
// What the remote configuration knows about its last fetch.
#include <chrono>

namespace sdk {

enum class FetchStatus { Success, Failure, Pending };

struct RemoteConfigInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending; // Pending until a fetch has ended
    std::chrono::system_clock::time_point fetchTime{};  // the last successful fetch
};

} // namespace sdk
