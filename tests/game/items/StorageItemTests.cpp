/*
 * Drives one storage item through its three kinds of unlock: for good, for a number of minutes,
 * and for the current scene. Tests move the fixture's clock by hand and then compare what the item
 * reports with the record it would save. Expiry is worked out from the clock when the item is
 * used, so a test moves the clock first and asks afterwards.
 */
#include "game/items/StorageItem.h"
#include "tests/support/StateTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Items::DataItem;
using Items::StorageItem;
using state_test::kStart;

namespace {

class StorageItemTest : public ::testing::Test, public state_test::StateTest {
protected:
    // The record's fields are the id, opened for good, opened temporarily, the start of the
    // temporary unlock and its length in minutes. Item 3 starts locked with an empty date.
    StorageItem item{DataItem{3, false, false, DateTime(), 0}};
};

} // namespace

TEST_F(StorageItemTest, TemporaryUnlockCountsDownAndExpiresExactlyAtItsEnd) {
    item.OpenTemporary(30);
    // 90.7 seconds are left, and the remaining time is cut down to whole seconds, giving 90.
    clock.Set(kStart + TimeSpan::FromMinutes(30) - TimeSpan::FromSeconds(90.7));
    EXPECT_TRUE(item.isOpened());
    EXPECT_TRUE(item.isTemporaryOpened());
    EXPECT_EQ(item.GetOpenDuration(), 90);

    clock.Set(kStart + TimeSpan::FromMinutes(30));
    EXPECT_FALSE(item.isOpened());
    EXPECT_EQ(item.GetOpenDuration(), 0);
    // Expiry clears the flag and the length but keeps the old start date.
    EXPECT_EQ(item.GetData(), (DataItem{3, false, false, kStart, 0}));
    EXPECT_EQ(item.GetData().temporaryOpenDate.kind(), DateTimeKind::Utc);
}

TEST_F(StorageItemTest, OpeningTemporarilyAgainExtendsFromTheOldStart) {
    item.OpenTemporary(15);
    clock.Advance(TimeSpan::FromMinutes(11));
    item.OpenTemporary(10);
    // The lengths add up to 15 + 10 = 25 minutes from the first start; 11 have passed, so 14
    // remain.
    EXPECT_EQ(item.GetData(), (DataItem{3, false, true, kStart, 25}));
    EXPECT_EQ(item.GetOpenDuration(), 14 * 60);
}

TEST_F(StorageItemTest, OpeningTemporarilyAfterExpiryStartsAFreshUnlockNow) {
    item.OpenTemporary(5);
    clock.Advance(TimeSpan::FromMinutes(6));
    // Nothing reads the item between expiry and this call, so OpenTemporary itself has to notice
    // that the old unlock ran out.
    item.OpenTemporary(5);
    EXPECT_EQ(item.GetData(), (DataItem{3, false, true, kStart + TimeSpan::FromMinutes(6), 5}));
}

TEST_F(StorageItemTest, OpeningForGoodEndsARunningTemporaryUnlockAtOnce) {
    item.OpenTemporary(30);
    item.Open();
    EXPECT_EQ(item.GetData(), (DataItem{3, true, false, kStart, 0}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StorageItemTest, UnlocksOfAnItemOpenForGoodAreLoggedAndChangeNothingTemporary) {
    item.Open();
    item.Open();
    item.OpenTemporary(10);
    item.OpenForScene();
    // The second Open, the temporary unlock and the scene unlock each log one line; the first Open
    // logs none.
    EXPECT_EQ(log.Count("Item already opened 3"), 3);
    EXPECT_EQ(item.GetData(), (DataItem{3, true, false, DateTime(), 0}));
    EXPECT_EQ(item.GetOpenDuration(), 0);
}

TEST_F(StorageItemTest, SceneUnlockIsNeverPartOfTheSavedRecord) {
    item.OpenForScene();
    EXPECT_TRUE(item.isOpened());
    EXPECT_EQ(item.GetData(), (DataItem{3, false, false, DateTime(), 0}));
}

TEST_F(StorageItemTest, ClockSetBackwardsRestartsTheUnlockRatherThanLengtheningIt) {
    item.OpenTemporary(10);
    const DateTime earlier = kStart - TimeSpan::FromHours(1);
    clock.Set(earlier);
    EXPECT_TRUE(item.isOpened());
    // Measured from the old start, 70 minutes would remain. The start moves to the new time
    // instead, which leaves the plain 10.
    EXPECT_EQ(item.GetOpenDuration(), 10 * 60);
    EXPECT_EQ(item.GetData().temporaryOpenDate, earlier);
    clock.Advance(TimeSpan::FromMinutes(10));
    EXPECT_FALSE(item.isOpened());
}

TEST_F(StorageItemTest, ExtendingByHugeAmountsSaturatesInsteadOfWrapping) {
    const int most = std::numeric_limits<int32_t>::max();
    item.OpenTemporary(most);
    item.OpenTemporary(most);
    EXPECT_EQ(item.GetData().openDuration, most);
    // The minutes are already at the limit, so turning them into seconds would overflow as well;
    // that result is capped too.
    EXPECT_EQ(item.GetOpenDuration(), std::numeric_limits<int>::max());
}
