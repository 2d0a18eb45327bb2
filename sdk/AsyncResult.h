#pragma once
// The outcome of an asynchronous SDK operation, handed to its continuation on the main loop.
#include <functional>
#include <string_view>

namespace sdk {

enum class AsyncStatus { Completed, Failed, Canceled };

struct AsyncResult {
    AsyncStatus status = AsyncStatus::Completed;

    bool completed() const { return status == AsyncStatus::Completed; }
    std::string_view statusName() const {
        switch (status) {
        case AsyncStatus::Completed:
            return "Completed";
        case AsyncStatus::Failed:
            return "Failed";
        case AsyncStatus::Canceled:
            return "Canceled";
        }
        return "Unknown";
    }
};

using AsyncCallback = std::function<void(const AsyncResult&)>;

} // namespace sdk
