#pragma once
// A calendar date and time: 100-nanosecond ticks since 0001-01-01T00:00:00 plus a kind.
// Values stay within 0001-01-01 .. 9999-12-31T23:59:59.9999999; arithmetic beyond that clamps to the ends.
#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    // The zero date, 0001-01-01T00:00:00 of unspecified kind.
    constexpr DateTime() = default;
    // Components out of range (month 13, 30 February, ...) log an error and give the zero date of that kind.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Ticks outside 0..MaxTicks are clamped.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }

    constexpr int64_t ticks() const { return _ticks; }
    constexpr DateTimeKind kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }

    // All keep the kind.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // The tick difference, whatever the kinds.
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a._ticks - b._ticks); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.ticks()); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a + -b; }
    // Compared by ticks only: the kind plays no part.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

    // Packed 64-bit value: ticks in bits 0..61, the kind in bits 62..63 (01 UTC, 00 unspecified).
    int64_t ToBinary() const;
    // Kind patterns other than 00 read as UTC; ticks beyond MaxTicks are clamped.
    static DateTime FromBinary(int64_t packed);
    // The packed value as plain decimal text, and back. The reader takes an optional '-' and digits that fit
    // an int64 and name a date within range; anything else gives none.
    std::string ToBinaryText() const;
    static std::optional<DateTime> ParseBinaryText(std::string_view text);

    // yyyy-MM-ddTHH:mm:ss[.fffffff]Z?: the fraction only when non-zero, without trailing zeros; Z for UTC.
    std::string ToIsoString() const;
    // Accepts what ToIsoString writes (1..7 fraction digits, optional Z meaning UTC); otherwise none.
    static std::optional<DateTime> ParseIso(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
    // Days since 0001-01-01 of a valid civil date.
    static int64_t DaysFromCivil(int year, int month, int day);
    void ToCivil(int& year, int& month, int& day) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine
