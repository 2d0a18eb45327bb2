// Feeds any bytes to the ad settings reader as ads.json: it must never crash, every timing it gives must be
// a number of seconds from 0 to 3600, and the retry delay it leads to must stay between 1 s and its cap.
#include "sdk/ads/AdNetworkSettings.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEchoToStderr(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sdk::AdNetworkSettings settings = sdk::AdNetworkSettings::FromText(text, "ads.json");
    for (const float seconds : {settings.loadSeconds, settings.retrySeconds})
        if (!std::isfinite(seconds) || seconds < 0 || seconds > 3600)
            __builtin_trap();
    for (int failures = 1; failures < 80; ++failures) {
        const float delay = settings.RetryDelay(failures);
        if (!(delay >= 1) || delay > std::max(settings.retrySeconds, 64.0f))
            __builtin_trap();
    }
    return 0;
}
