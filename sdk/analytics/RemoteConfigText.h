#pragma once
// The remote configuration server's answer as values: every key of a JSON object, texts as they are and
// other values as their JSON. Pure text in, values out, so the reader can be fuzzed on its own.
#include "sdk/analytics/RemoteValue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class RemoteConfigText {
public:
    using Values = std::map<std::string, RemoteValue, std::less<>>;
    // Nothing when the answer is not a JSON object.
    static std::optional<Values> Parse(std::string_view text);
};

} // namespace sdk
