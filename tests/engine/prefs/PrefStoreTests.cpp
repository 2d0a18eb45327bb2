// Behaviour every preference store shares, run against the memory store and the SQLite store.
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

using namespace engine;

namespace {
struct StoreFactory {
    const char* name;
    // Builds a store for one test; the folder is where a store that needs a file may put it, and
    // the memory store ignores it.
    std::function<std::unique_ptr<PrefStore>(const std::filesystem::path& folder)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreFactory. Failure messages then show the name instead of raw bytes.
void PrintTo(const StoreFactory& factory, std::ostream* out) {
    *out << factory.name;
}

// Adding an entry here runs every AnyPrefStore test against the new store too.
const StoreFactory kFactories[] = {
    {"Memory",
     [](const std::filesystem::path&) {
         return std::make_unique<MemoryPrefStore>();
     }},
    {"Sqlite",
     [](const std::filesystem::path& folder) {
         return std::make_unique<SqlitePrefStore>(folder / "p.db");
     }},
};

class AnyPrefStore : public testing::TestWithParam<StoreFactory> {
protected:
    // Declared before the store because members are built in order and destroyed in reverse: the
    // folder exists when make runs, and the SQLite file is closed before the folder is removed.
    TempFolder folder;
    std::unique_ptr<PrefStore> store = GetParam().make(folder.path());
};
} // namespace

TEST_P(AnyPrefStore, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(store->HasKey("Sensitivity"));
    EXPECT_EQ(store->GetInt("LevelProgress"), 0);
    EXPECT_EQ(store->GetInt("lastChoicedWeaponId", 4), 4);
    EXPECT_EQ(store->GetFloat("Sensitivity", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("StorageItems"), "");
    EXPECT_EQ(store->GetString("StorageItems", "[]"), "[]");
}

TEST_P(AnyPrefStore, EachKindComesBackAsWritten) {
    store->SetInt("LevelProgress", -123456);
    // 0.1 has no exact binary form, yet the comparison below is exact: a store may widen the float
    // to double, but must return the same float.
    store->SetFloat("Sensitivity", 0.1f);
    store->SetString("StorageItems", "[\n  {\n    \"uniqueId\": 0\n  }\n]");
    store->SetString("Empty", "");
    EXPECT_EQ(store->GetInt("LevelProgress"), -123456);
    EXPECT_EQ(store->GetFloat("Sensitivity"), 0.1f);
    EXPECT_EQ(store->GetString("StorageItems"), "[\n  {\n    \"uniqueId\": 0\n  }\n]");
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "x"), "");
    store->SetFloat("Nan", std::nanf(""));
    // NaN is unequal to itself, so EXPECT_EQ could not check this. SQLite turns a bound NaN into
    // NULL, which makes it a case of its own for that store.
    EXPECT_TRUE(std::isnan(store->GetFloat("Nan")));
}

TEST_P(AnyPrefStore, AKeyReadWithAnotherKindsGetterGivesTheDefault) {
    store->SetInt("Tutorial", 1);
    EXPECT_EQ(store->GetFloat("Tutorial", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("Tutorial", "none"), "none");
    store->SetString("Tutorial", "1"); // a write of another kind replaces the value and its kind
    EXPECT_EQ(store->GetInt("Tutorial", -1), -1);
    EXPECT_EQ(store->GetString("Tutorial"), "1");
}

TEST_P(AnyPrefStore, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that was never set must do nothing, and leave "b" as it is.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // The store has to stay usable after DeleteAll, not just be empty.
    store->SetInt("b", 3);
    EXPECT_EQ(store->GetInt("b"), 3);
}

TEST_P(AnyPrefStore, KeysAndValuesWithQuotesAndSemicolonsAreJustText) {
    const char* keys[] = {"it's", "a\"b", "x'; DROP TABLE prefs; --", "semi;colon", "", "ключ"};
    // All keys are written before the first is read, so a key or value that ran as SQL would also
    // show up as damage to the others.
    for (const char* key : keys)
        store->SetString(key, std::string("v:") + key + "'); DELETE FROM prefs; --");
    for (const char* key : keys)
        EXPECT_EQ(store->GetString(key), std::string("v:") + key + "'); DELETE FROM prefs; --") << key;
    store->DeleteKey("x'; DROP TABLE prefs; --");
    EXPECT_TRUE(store->HasKey("it's"));
    EXPECT_FALSE(store->HasKey("x'; DROP TABLE prefs; --"));
}

TEST_P(AnyPrefStore, CopyValueKeepsTheKindAndTheValueAndAnAbsentKeyCopiesNothing) {
    store->SetInt("StorageItems", 7);
    store->SetString("Kept", "older copy");
    EXPECT_TRUE(store->CopyValue("StorageItems", "Kept"));
    EXPECT_EQ(store->GetInt("Kept", -1), 7);
    // Kept held a text before the copy. Getting the default back shows that the int replaced the
    // old kind as well as the old value.
    EXPECT_EQ(store->GetString("Kept", "not a text"), "not a text");
    EXPECT_FALSE(store->CopyValue("Absent", "Other"));
    EXPECT_FALSE(store->HasKey("Other"));
}

// The factory name becomes the last part of each test name, as in
// Stores/AnyPrefStore.DeleteKeyAndDeleteAll/Sqlite, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, AnyPrefStore, testing::ValuesIn(kFactories),
                         [](const testing::TestParamInfo<StoreFactory>& info) { return info.param.name; });
