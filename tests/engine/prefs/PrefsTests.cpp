/*
 * Checks that the static Prefs calls reach whichever store is current, and a built-in memory store
 * when none is set. The current store is shared by the whole process, so each test leaves no store
 * of its own behind.
 */
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

TEST(Prefs, WithoutAStoreItUsesItsOwnMemoryStore) {
    Prefs::SetStore(nullptr);
    // The fallback store outlives a single test, so it is emptied before use and again at the end.
    Prefs::DeleteAll();
    Prefs::SetInt("LevelProgress", 2);
    EXPECT_TRUE(Prefs::HasKey("LevelProgress"));
    EXPECT_EQ(Prefs::Store().GetInt("LevelProgress"), 2);
    Prefs::DeleteAll();
}

TEST(Prefs, RoutesEveryOperationToTheStoreSetAndBack) {
    MemoryPrefStore appStore;
    Prefs::SetStore(&appStore);
    Prefs::SetInt("i", 1);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "three");
    EXPECT_EQ(appStore.GetInt("i"), 1);
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(Prefs::GetString("s"), "three");
    EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
    Prefs::DeleteKey("i");
    EXPECT_FALSE(appStore.HasKey("i"));
    // Detaching moves no values: "s" stays in appStore and does not appear in the fallback.
    Prefs::SetStore(nullptr);
    EXPECT_FALSE(Prefs::HasKey("s"));
    EXPECT_TRUE(appStore.HasKey("s"));
}

TEST(Prefs, AStoreDestroyedWhileCurrentDetachesItself) {
    auto appStore = std::make_unique<MemoryPrefStore>();
    Prefs::SetStore(appStore.get());
    Prefs::SetInt("k", 1);
    appStore.reset();
    EXPECT_FALSE(Prefs::HasKey("k")); // the fallback, not freed memory (ASan would catch it)
}
