/*
 * Exercises DateTime as a tick count paired with a kind: calendar construction, clamped
 * arithmetic, comparison and two stored forms, a packed 64-bit integer and ISO text. Equality
 * ignores the kind, so tests that care about it compare kind() on its own. The round-trip tests
 * write a value, read it back and check both ticks and kind. The text parsers report bad input as
 * an empty optional, while the calendar constructor logs and falls back to tick zero.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace engine;

namespace {
// The additions below rely on this time: 15 seconds more reach 12:31:00, and 30 minutes more reach
// 13:00:45.
const DateTime kNoon(2025, 3, 14, 12, 30, 45, DateTimeKind::Utc);
} // namespace

TEST(DateTime, ComponentsComeBackFromTicks) {
    // A leap day whose components all differ, so two swapped fields cannot cancel out.
    const DateTime date(2024, 2, 29, 23, 59, 58, 123, DateTimeKind::Utc);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ(date.Minute(), 59);
    EXPECT_EQ(date.Second(), 58);
    EXPECT_EQ(date.Millisecond(), 123);
    EXPECT_EQ(date.kind(), DateTimeKind::Utc);
    // Known tick counts: the Unix epoch and the last representable instant.
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0).ticks(), 621'355'968'000'000'000);
    // The constructor stops at milliseconds. A tick is 100 ns, so .999 s needs 9999 more ticks to
    // reach .9999999, the last instant.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
}

TEST(DateTime, MinValueIsTheZeroDateOfUnspecifiedKind) {
    EXPECT_EQ(DateTime::MinValue().ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime(), DateTime(1, 1, 1, 0, 0, 0));
}

TEST(DateTime, InvalidComponentsLogAndGiveTheZeroDate) {
    // Must exist before the bad date is built, because the constructor logs while it runs.
    LogCapture log;
    // 2023 is not a leap year, so 29 February does not exist. The ticks fall back to 0 but the
    // requested kind is kept.
    const DateTime bad(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(bad.ticks(), 0);
    EXPECT_EQ(bad.kind(), DateTimeKind::Utc);
    ASSERT_EQ(log.lines.size(), 1u);
    // The message shows the components as they were passed, without zero padding.
    EXPECT_EQ(log.lines[0], "Invalid date-time 2023-2-29T0:0:0.0, using 0001-01-01T00:00:00");
}

TEST(DateTime, AddingKeepsTheKindAndCrossesCalendarBoundaries) {
    const DateTime end = DateTime(2024, 12, 31, 23, 0, 0, DateTimeKind::Utc).AddHours(1);
    // The expected date is built without a kind. Equality passes on ticks alone, which is why the
    // kind is checked separately.
    EXPECT_EQ(end, DateTime(2025, 1, 1, 0, 0, 0));
    EXPECT_EQ(end.kind(), DateTimeKind::Utc);
    EXPECT_EQ(kNoon.AddDays(1).Day(), 15);
    EXPECT_EQ(kNoon.AddMinutes(30).Hour(), 13);
    EXPECT_EQ(kNoon.AddSeconds(15).Minute(), 31);
    // The sample lies exactly on second 45, so one tick less is 44.9999999.
    EXPECT_EQ(kNoon.AddTicks(-1).Second(), 44);
    // 14 March minus 14 days is 28 February, as 2025 has no leap day.
    EXPECT_EQ((kNoon - TimeSpan::FromDays(14)).Month(), 2);
    EXPECT_EQ((kNoon + TimeSpan::FromDays(1)).kind(), DateTimeKind::Utc);
}

TEST(DateTime, ArithmeticClampsToTheRepresentableRange) {
    EXPECT_EQ(DateTime::MinValue().AddDays(-1).ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromTicks(-5).ticks(), 0);
    // Zero plus INT64_MAX is the largest sum an int64 can hold, far above MaxTicks, and must still
    // clamp.
    EXPECT_EQ(DateTime::MinValue().AddTicks(INT64_MAX).ticks(), DateTime::MaxTicks);
}

TEST(DateTime, SubtractionGivesTheTickDifferenceWhateverTheKinds) {
    const DateTime utc = DateTime::FromTicks(1'000, DateTimeKind::Utc);
    const DateTime unspecified = DateTime::FromTicks(400, DateTimeKind::Unspecified);
    // The kinds cause no time zone shift: 1000 - 400 is 600, and the reverse keeps its sign.
    EXPECT_EQ((utc - unspecified).ticks(), 600);
    EXPECT_EQ((unspecified - utc).ticks(), -600);
    EXPECT_EQ(DateTime(2025, 1, 2, 10, 0, 0, DateTimeKind::Utc) - DateTime(2025, 1, 2, 9, 0, 0),
              TimeSpan::FromHours(1));
}

TEST(DateTime, ComparisonLooksAtTicksOnly) {
    const DateTime utc = DateTime::FromTicks(42, DateTimeKind::Utc);
    const DateTime unspecified = DateTime::FromTicks(42, DateTimeKind::Unspecified);
    EXPECT_EQ(utc, unspecified);
    EXPECT_LT(unspecified, utc.AddTicks(1));
    EXPECT_GT(kNoon, DateTime::MinValue());
}

TEST(DateTime, BinaryPackRoundTripsBothKinds) {
    // The kind sits above the ticks: bit 62 set means Utc, clear means Unspecified. MaxTicks is
    // below 2^62, so ticks cannot spill into the kind, and adding the flag equals setting the bit.
    const int64_t utcFlag = int64_t{1} << 62;
    EXPECT_EQ(kNoon.ToBinary(), kNoon.ticks() + utcFlag);
    const DateTime local = DateTime::FromTicks(kNoon.ticks(), DateTimeKind::Unspecified);
    EXPECT_EQ(local.ToBinary(), kNoon.ticks());
    // Covers both kinds and both ends of the tick range.
    for (const DateTime& date : {kNoon, local, DateTime::MinValue(), DateTime::MaxValue()}) {
        const DateTime back = DateTime::FromBinary(date.ToBinary());
        EXPECT_EQ(back.ticks(), date.ticks());
        EXPECT_EQ(back.kind(), date.kind());
        const auto fromText = DateTime::ParseBinaryText(date.ToBinaryText());
        // Asserts rather than expects, since the next lines dereference the optional.
        ASSERT_TRUE(fromText.has_value()) << date.ToBinaryText();
        EXPECT_EQ(fromText->ticks(), date.ticks());
        EXPECT_EQ(fromText->kind(), date.kind());
    }
    // 2^62 is 4611686018427387904, and the 5 ticks are added to it.
    EXPECT_EQ(DateTime::FromTicks(5, DateTimeKind::Utc).ToBinaryText(), "4611686018427387909");
}

TEST(DateTime, UnknownKindBitsReadAsUtc) {
    // The top two bits hold 2 here and 3 below. Shifting as uint64_t avoids signed overflow. Bit
    // 63 makes both values negative, so their text starts with a minus sign that the parser must
    // accept.
    const int64_t localPattern = static_cast<int64_t>(uint64_t{2} << 62) | 77;
    const int64_t bothBits = static_cast<int64_t>(uint64_t{3} << 62) | 77;
    for (int64_t packed : {localPattern, bothBits}) {
        EXPECT_EQ(DateTime::FromBinary(packed).kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::FromBinary(packed).ticks(), 77);
        const auto parsed = DateTime::ParseBinaryText(std::to_string(packed));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ticks(), 77);
    }
}

TEST(DateTime, BinaryTextReaderRejectsAnythingButAnInt64NamingAValidDate) {
    // The whole text has to be a decimal number, with a minus as the only sign allowed. The last
    // entry is 2^62 - 1: its kind bits are clear, so all of it counts as ticks.
    for (const char* text : {"", "-", "+5", " 5", "5 ", "12a", "0x10", "1.5", "1e9",
                             "9223372036854775808",  // one past int64
                             "4611686018427387903"}) // ticks past 9999-12-31
        EXPECT_FALSE(DateTime::ParseBinaryText(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(DateTime::ParseBinaryText("0")->ticks(), 0);
    // Leading zeros are accepted, although they are not part of the number's usual text.
    EXPECT_EQ(DateTime::ParseBinaryText("007")->ticks(), 7);
}

TEST(DateTime, IsoTextDropsTrailingFractionZerosAndMarksUtc) {
    const DateTime base(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    // Same ticks as base but the other kind, so the two differ in the text by the Z alone.
    const DateTime plain = DateTime::FromTicks(base.ticks(), DateTimeKind::Unspecified);
    struct Case {
        DateTime date;
        const char* text;
    };
    // One tick is the seventh decimal of a second: 5'000'000 ticks print as .5, while a single
    // tick needs its leading zeros and prints as .0000001.
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {base, "2025-01-02T03:04:05Z"},
        {plain, "2025-01-02T03:04:05"},
        {base.AddTicks(5'000'000), "2025-01-02T03:04:05.5Z"},
        {base.AddTicks(1'200'000), "2025-01-02T03:04:05.12Z"},
        {base.AddTicks(1'230'000), "2025-01-02T03:04:05.123Z"},
        {plain.AddTicks(1'234'000), "2025-01-02T03:04:05.1234"},
        {base.AddTicks(1'234'500), "2025-01-02T03:04:05.12345Z"},
        {base.AddTicks(1'234'560), "2025-01-02T03:04:05.123456Z"},
        {base.AddTicks(1'234'567), "2025-01-02T03:04:05.1234567Z"},
        {base.AddTicks(1), "2025-01-02T03:04:05.0000001Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    // Each text serves twice, as the writer's expected output and as the reader's input, so the
    // two must agree to the tick.
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToIsoString(), c.text);
        const auto parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->ticks(), c.date.ticks()) << c.text;
        EXPECT_EQ(parsed->kind(), c.date.kind()) << c.text;
    }
}

TEST(DateTime, IsoReaderRejectsWhatTheWriterNeverWrites) {
    // The first entries break the shape: missing parts, wrong separators, short fields, or a sign
    // where a digit belongs. From year 0000 on, the shape is right but the date or time does not
    // exist; hour 24 and second 60 are refused too.
    for (const char* text : {"",
                             "2025-01-02",
                             "2025-01-02T03:04",
                             "2025-01-02 03:04:05",
                             "2025/01/02T03:04:05",
                             "25-01-02T03:04:05",
                             "2025-1-02T03:04:05",
                             "2025-01-02T03:04:05z",
                             "2025-01-02T03:04:05ZZ",
                             "2025-01-02T03:04:05+00:00",
                             "2025-01-02T03:04:05.",
                             "2025-01-02T03:04:05.12345678",
                             "2025-01-02T03:04:05.1x",
                             "2025-01-02T03:04:05 ",
                             " 2025-01-02T03:04:05",
                             "2025-0a-02T03:04:05",
                             "+025-01-02T03:04:05",
                             "0000-01-01T00:00:00",
                             "2025-13-01T00:00:00",
                             "2025-00-01T00:00:00",
                             "2025-02-29T00:00:00",
                             "2025-04-31T00:00:00",
                             "2025-01-00T00:00:00",
                             "2025-01-01T24:00:00",
                             "2025-01-01T00:60:00",
                             "2025-01-01T00:00:60"})
        EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << '"' << text << '"';
    // The counterpart of the rejected 2025-02-29: the same day is valid in a leap year.
    EXPECT_TRUE(DateTime::ParseIso("2024-02-29T00:00:00").has_value());
}
