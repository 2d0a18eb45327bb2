/*
 * Checks that byte channels divide by 255, so an alpha of 51 gives 0.2, that Lerp stops at its end
 * colour, and that colours multiply channel by channel.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

using engine::Color;

TEST(Color, BytesMapToUnitChannelsAndLerpClamps) {
    EXPECT_EQ(Color::FromRGBA8(255, 0, 255), Color::magenta());
    EXPECT_FLOAT_EQ(Color::FromRGBA8(0, 0, 0, 51).a, 0.2f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::white() * Color::red(), Color::red());
}
