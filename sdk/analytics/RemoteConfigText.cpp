/*
 * Parses the server's JSON object into values marked Remote.
 */
#include "sdk/analytics/RemoteConfigText.h"

#include <nlohmann/json.hpp>

namespace sdk {

std::optional<RemoteConfigText::Values> RemoteConfigText::Parse(std::string_view text) {
    // The `false` turns exceptions off: broken text gives a discarded value, which the object
    // check rejects.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    Values values;
    // Non-texts become their JSON: true gives "true", 30 gives "30".
    for (const auto& [key, value] : json.items())
        values[key] = RemoteValue(value.is_string() ? value.get<std::string>() : value.dump(),
                                  RemoteValueSource::Remote);
    return values;
}

} // namespace sdk
