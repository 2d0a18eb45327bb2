/*
 * Checks lookup by name, replacement and the log line for a missing name. The registry is static
 * and outlives a test, so each test clears it before use.
 */
#include "engine/core/Log.h"
#include "engine/ui/SpriteRegistry.h"

#include <gtest/gtest.h>

using engine::Sprite;
using engine::SpriteRegistry;

TEST(SpriteRegistry, FindsASpriteByItsNameAndANewOneOfTheSameNameReplacesIt) {
    SpriteRegistry::Clear();
    auto first = Sprite::Solid("Crate", 200, 150, 90);
    SpriteRegistry::Register(first);
    EXPECT_EQ(SpriteRegistry::Get("Crate"), first);
    auto second = Sprite::Solid("Crate", 10, 10, 10);
    SpriteRegistry::Register(second);
    EXPECT_EQ(SpriteRegistry::Get("Crate"), second);
    // A null sprite is ignored and leaves the registered one in place.
    SpriteRegistry::Register(nullptr);
    EXPECT_TRUE(SpriteRegistry::Contains("Crate"));
    SpriteRegistry::Clear();
}

TEST(SpriteRegistry, AnUnknownNameGivesNoneWithOneLogLine) {
    SpriteRegistry::Clear();
    engine::LogCapture log;
    EXPECT_EQ(SpriteRegistry::Get("Nothing"), nullptr);
    // The repeated miss must not add a second log line.
    EXPECT_EQ(SpriteRegistry::Get("Nothing"), nullptr);
    EXPECT_EQ(log.Count("There is no sprite named Nothing"), 1);
}
