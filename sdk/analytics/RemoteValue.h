#pragma once
// One remote-configuration value as the SDK holds it: text, read as a number on demand, and where it
// came from.
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

enum class RemoteValueSource { None, Default, Remote };

class RemoteValue {
public:
    RemoteValue() = default; // no such key
    RemoteValue(std::int64_t value, RemoteValueSource source = RemoteValueSource::Default);
    RemoteValue(int value, RemoteValueSource source = RemoteValueSource::Default)
        : RemoteValue(std::int64_t{value}, source) {}
    RemoteValue(std::string text, RemoteValueSource source = RemoteValueSource::Default);

    const std::string& text() const { return _text; }
    RemoteValueSource source() const { return _source; }
    // The value as a 64-bit whole number ("30", "30.0", " 30 "); none for other text, fractions, values
    // outside the 64-bit range and missing keys.
    std::optional<std::int64_t> LongValue() const;

private:
    std::string _text;
    RemoteValueSource _source = RemoteValueSource::None;
};

} // namespace sdk
