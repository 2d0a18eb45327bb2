/*
 * Stores each remote value as text, numbers included, and parses it only when a whole number is
 * asked for.
 */
#include "sdk/analytics/RemoteValue.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace sdk {

RemoteValue::RemoteValue(std::int64_t value, RemoteValueSource source)
    : _text(std::to_string(value)), _source(source) {}

RemoteValue::RemoteValue(std::string text, RemoteValueSource source)
    : _text(std::move(text)), _source(source) {}

std::optional<std::int64_t> RemoteValue::LongValue() const {
    if (_source == RemoteValueSource::None)
        return std::nullopt;
    std::string_view text = _text;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    // Whole numbers are tried first because a double would round large ones: 9007199254740993
    // would become 9007199254740992. "30.0" stops at the point, so `ptr` is not `end` and the
    // second parse takes it.
    if (auto [ptr, error] = std::from_chars(text.data(), end, whole); error == std::errc() && ptr == end)
        return whole;
    // Accepts forms such as "1e3", which gives 1000; "30.5" fails the comparison with its
    // truncated value.
    double real = 0;
    auto [ptr, error] = std::from_chars(text.data(), end, real);
    // 2^63 itself does not fit, so the upper bound is exclusive.
    if (error != std::errc() || ptr != end || !std::isfinite(real) || real != std::trunc(real) ||
        real < -9223372036854775808.0 || real >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(real);
}

} // namespace sdk
