/*
 * Checks both directions between stored items and their JSON text. One known list and its exact
 * text serve as the reference for writing and for reading back. The remaining tests cover two
 * levels of failure: text that is not a JSON array fails as a whole with an error and no items,
 * while a bad record inside an array is dropped with a message and its neighbours survive.
 */
#include "game/items/StorageItemsText.h"

#include <gtest/gtest.h>

#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using Items::DataItem;
using Items::DataManagement::StorageItemsText;

namespace {

// The comparison is exact, so key order, indentation and the lack of a final line break all
// matter. The three dates cover the fraction forms: none for a whole second, all seven digits, and
// .5 with its trailing zeros dropped. The empty date carries no Z because it has no UTC kind.
const char* const kKnownText = R"([
  {
    "uniqueId": 0,
    "isOpened": true,
    "isTemporaryOpened": false,
    "temporaryOpenDate": "0001-01-01T00:00:00",
    "openDuration": 0
  },
  {
    "uniqueId": 1,
    "isOpened": false,
    "isTemporaryOpened": true,
    "temporaryOpenDate": "2025-03-04T05:06:07.1234567Z",
    "openDuration": 30
  },
  {
    "uniqueId": 2,
    "isOpened": false,
    "isTemporaryOpened": false,
    "temporaryOpenDate": "2024-12-31T23:59:59.5Z",
    "openDuration": 0
  }
])";

// The same three records as the known text, in the same order. A tick is 100 nanoseconds, so
// 1234567 ticks give the fraction .1234567; the 500 milliseconds of the other date are written as
// .5.
std::vector<DataItem> KnownItems() {
    const DateTime running = DateTime(2025, 3, 4, 5, 6, 7, DateTimeKind::Utc).AddTicks(1234567);
    const DateTime expired = DateTime(2024, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    return {{0, true, false, DateTime(), 0}, {1, false, true, running, 30}, {2, false, false, expired, 0}};
}

} // namespace

TEST(StorageItemsText, WritesTheKnownStorageByteForByte) {
    EXPECT_EQ(StorageItemsText::Write(KnownItems()), kKnownText);
    EXPECT_EQ(StorageItemsText::Write({}), "[]");
}

TEST(StorageItemsText, ReadsBackExactlyWhatItWroteIncludingTheUtcKind) {
    const auto read = StorageItemsText::Read(kKnownText);
    // Stops here on failure, since the checks below index into the items.
    ASSERT_TRUE(read.valid) << read.error;
    EXPECT_EQ(read.items, KnownItems());
    // The kind is checked apart from the items, so the test does not rest on equality comparing
    // it. A missing Z has to come back as Unspecified, not as UTC.
    EXPECT_EQ(read.items[0].temporaryOpenDate.kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(read.items[1].temporaryOpenDate.kind(), DateTimeKind::Utc);
    EXPECT_TRUE(read.skipped.empty());
    EXPECT_TRUE(StorageItemsText::Read("[]").valid);
}

TEST(StorageItemsText, ReadsRecordsWithExtraOrMissingKeysAndSkipsOnesWithoutAnId) {
    // Keys may come in any order, and unknown ones are passed over even when they hold nested
    // values. Absent fields take their defaults, but uniqueId has none, so the second record is
    // dropped.
    const auto read = StorageItemsText::Read(R"([
        {"openDuration": 5, "uniqueId": 7, "colour": "red", "nested": {"a": [1, 2]}},
        {"isOpened": true},
        {"uniqueId": 8, "isOpened": true}
    ])");
    ASSERT_TRUE(read.valid) << read.error;
    const std::vector<DataItem> expected = {{7, false, false, DateTime(), 5},
                                            {8, true, false, DateTime(), 0}};
    EXPECT_EQ(read.items, expected);
    // The number in the message is the zero-based position in the array, not an id.
    EXPECT_EQ(read.skipped, std::vector<std::string>{"Stored item 1 has no uniqueId, skipped"});
}

TEST(StorageItemsText, RejectsTextThatIsNotAJsonArray) {
    // Empty text, an array left open, a second value after the first, and valid JSON of the wrong
    // type. The first three fail in parsing, the last only in the check for an array.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "not JSON"},
        {"[{\"uniqueId\": 1}", "not JSON"},
        {"[] []", "not JSON"},
        {"{\"uniqueId\": 1}", "not an array"},
    };
    for (const auto& c : cases) {
        const auto read = StorageItemsText::Read(c.text);
        EXPECT_FALSE(read.valid) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_TRUE(read.items.empty()) << c.text;
    }
}

TEST(StorageItemsText, ADamagedRecordIsSkippedAndEveryOtherRecordIsKept) {
    // Each record breaks one field. Values are not converted between types: "1" is no id, 1 is no
    // flag and true is no length. The ids 2147483648 and -2147483649 lie one step outside the
    // 32-bit range, and 30 February has the right form but is no real day.
    const struct {
        const char* record;
        const char* skipped;
    } cases[] = {
        {"3", "Stored item 1 is not an object, skipped"},
        {"{\"uniqueId\": \"1\"}", "Stored item 1 has a bad \"uniqueId\", skipped"},
        {"{\"uniqueId\": 1.5}", "Stored item 1 has a bad \"uniqueId\", skipped"},
        {"{\"uniqueId\": 2147483648}", "Stored item 1 has a bad \"uniqueId\", skipped"},
        {"{\"uniqueId\": -2147483649}", "Stored item 1 has a bad \"uniqueId\", skipped"},
        {"{\"uniqueId\": 1, \"isOpened\": 1}", "Stored item 1 has a bad \"isOpened\", skipped"},
        {"{\"uniqueId\": 1, \"isTemporaryOpened\": null}",
         "Stored item 1 has a bad \"isTemporaryOpened\", skipped"},
        {"{\"uniqueId\": 1, \"temporaryOpenDate\": \"yesterday\"}",
         "Stored item 1 has a bad \"temporaryOpenDate\", skipped"},
        {"{\"uniqueId\": 1, \"temporaryOpenDate\": \"2025-02-30T00:00:00Z\"}",
         "Stored item 1 has a bad \"temporaryOpenDate\", skipped"},
        {"{\"uniqueId\": 1, \"temporaryOpenDate\": 0}",
         "Stored item 1 has a bad \"temporaryOpenDate\", skipped"},
        {"{\"uniqueId\": 1, \"openDuration\": true}", "Stored item 1 has a bad \"openDuration\", skipped"},
    };
    const std::vector<DataItem> good = {{0, true, false, DateTime(), 0}, {2, true, false, DateTime(), 0}};
    for (const auto& c : cases) {
        // The damaged record sits between two good ones, so it is number 1 in the messages and
        // reading has to carry on past it to reach id 2.
        const std::string text = std::string("[{\"uniqueId\": 0, \"isOpened\": true}, ") + c.record +
                                 ", {\"uniqueId\": 2, \"isOpened\": true}]";
        const auto read = StorageItemsText::Read(text);
        ASSERT_TRUE(read.valid) << text;
        EXPECT_EQ(read.items, good) << text;
        EXPECT_EQ(read.skipped, std::vector<std::string>{c.skipped}) << text;
    }
}
