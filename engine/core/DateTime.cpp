/*
 * Converts between calendar components, a tick count, a packed 64-bit integer and ISO text. Every
 * route ends in one tick count plus a kind: components go in through DaysFromCivil and come back
 * out through ToCivil, which undoes it. Raw tick counts and sums pass through FromTicks, whose
 * clamp keeps them in range. The two parsers check their input first and return nothing on
 * failure, so bad text neither logs nor gets clamped, unlike bad constructor arguments or packed
 * values.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {
constexpr int64_t kUtcFlag = int64_t{1} << 62;
// Covers bits 0..61. MaxTicks is below 2^62, so a valid tick count never touches the flag bit.
constexpr int64_t kTicksMask = kUtcFlag - 1;
constexpr int64_t kDaysTo1970 = 719'162; // days from 0001-01-01 to 1970-01-01

bool ValidComponents(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

// Reads exactly `count` decimal digits at `pos`; fails on anything else.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
    if (pos + count > text.size())
        return false;
    // On failure this may already hold a partial number, so use it only after a true result.
    // Callers ask for at most 7 digits, which fit an int.
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    if (!ValidComponents(year, month, day, hour, minute, second, millisecond)) {
        Log::Error("Invalid date-time {0}-{1}-{2}T{3}:{4}:{5}.{6}, using 0001-01-01T00:00:00", year, month,
                   day, hour, minute, second, millisecond);
        // _ticks keeps its default of 0, while the requested kind is already set.
        return;
    }
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, MaxTicks), kind);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Civil-calendar conversions after H. Hinnant's days_from_civil / civil_from_days.
int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = y / 400; // year >= 1, so y >= 0
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, with March as month 0. For 0001-01-01 the month is 10, giving
    // 1532 / 5 = 306; the last line then yields 306 - 719468 + 719162 = 0.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kDaysTo1970;
}

void DateTime::ToCivil(int& year, int& month, int& day) const {
    const int64_t z = _ticks / TimeSpan::TicksPerDay - kDaysTo1970 + 719468;
    const int64_t era = z / 146097; // z >= 306 for every valid date
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days so that dividing by 365 gives the year within the
    // 400-year era. On the era's last day, 146096, they give 146096 - 100 + 4 - 1 = 145999, hence
    // year 399; without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    ToCivil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    ToCivil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    ToCivil(y, m, d);
    return d;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // _ticks is within 0..MaxTicks, so clamping the addend first keeps the sum from overflowing.
    const int64_t step = std::clamp<int64_t>(ticks, -MaxTicks, MaxTicks);
    return FromTicks(_ticks + step, _kind);
}

int64_t DateTime::ToBinary() const {
    return _ticks | (_kind == DateTimeKind::Utc ? kUtcFlag : 0);
}

DateTime DateTime::FromBinary(int64_t packed) {
    const auto bits = static_cast<uint64_t>(packed);
    // The unsigned shift leaves just the top two bits. Patterns 10 and 11 also become UTC, so
    // ToBinary writes them back as 01.
    const DateTimeKind kind = (bits >> 62) == 0 ? DateTimeKind::Unspecified : DateTimeKind::Utc;
    return FromTicks(static_cast<int64_t>(bits & kTicksMask), kind);
}

std::string DateTime::ToBinaryText() const {
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::ParseBinaryText(std::string_view text) {
    int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, packed);
    // from_chars stops at the first character it can't use, so comparing ptr with end rejects
    // trailing text such as "12x".
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    // Checked here because FromBinary would clamp an excessive count instead of refusing it.
    if ((static_cast<uint64_t>(packed) & kTicksMask) > static_cast<uint64_t>(MaxTicks))
        return std::nullopt;
    return FromBinary(packed);
}

std::string DateTime::ToIsoString() const {
    int y = 0, mo = 0, d = 0;
    ToCivil(y, mo, d);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, mo, d, Hour(), Minute(), Second());
    if (const int64_t fraction = _ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        // Padding to seven digits keeps the leading zeros: 1230 ticks become "0001230", then
        // ".000123".
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    if (_kind == DateTimeKind::Utc)
        text += 'Z';
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The size test must come before the separator checks, which index the text directly.
    const bool fixedPart = ReadDigits(text, 0, 4, y) && text.size() >= 19 && text[4] == '-' &&
                           ReadDigits(text, 5, 2, mo) && text[7] == '-' && ReadDigits(text, 8, 2, d) &&
                           text[10] == 'T' && ReadDigits(text, 11, 2, h) && text[13] == ':' &&
                           ReadDigits(text, 14, 2, mi) && text[16] == ':' && ReadDigits(text, 17, 2, s);
    if (!fixedPart || !ValidComponents(y, mo, d, h, mi, s, 0))
        return std::nullopt;
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        size_t count = 0;
        while (pos + 1 + count < text.size() && text[pos + 1 + count] >= '0' && text[pos + 1 + count] <= '9')
            ++count;
        int digits = 0;
        if (count < 1 || count > 7 || !ReadDigits(text, pos + 1, count, digits))
            return std::nullopt;
        fraction = digits;
        // Scales to ticks by the number of digits written: ".05" reads as 5 and is multiplied by
        // ten five times, giving 500000.
        for (size_t i = count; i < 7; ++i)
            fraction *= 10;
        pos += 1 + count;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size() && text[pos] == 'Z') {
        kind = DateTimeKind::Utc;
        ++pos;
    }
    if (pos != text.size())
        return std::nullopt;
    // The fraction is under one second, so even the last valid second stays within MaxTicks.
    return DateTime(y, mo, d, h, mi, s, kind).AddTicks(fraction);
}

} // namespace engine
