// Feeds any bytes to the remote configuration reader as the server's answer: it must never crash, and every
// value it keeps must read as a whole number or as none, the way the ad wrapper reads "ad_delay".
#include "sdk/analytics/RemoteConfigText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = sdk::RemoteConfigText::Parse(text);
    if (!values)
        return 0;
    for (const auto& [key, value] : *values) {
        const auto number = value.LongValue();
        if (number && value.text().empty())
            __builtin_trap();
    }
    return 0;
}
