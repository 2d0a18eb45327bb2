/*
 * Checks that the sensitivity setting is loaded from the preference store, saved on update and
 * replaced by 0.5 when the stored value is unusable. The manager and Prefs are used through static
 * calls, so a value or store set in one test stays until something replaces it. InitSettings must
 * run after a store is set, because it reads from the current one.
 */
#include "engine/prefs/SqlitePrefStore.h"
#include "game/settings/SettingsManager.h"
#include "tests/support/StateTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

using engine::Prefs;
using GameSettings::SettingsManager;

namespace {

class SettingsManagerTest : public ::testing::Test, public state_test::StateTest {
protected:
    // The loaded settings are shared by the whole process, so they are cleared before the next
    // test.
    void TearDown() override { SettingsManager::ClearSettings(); }
};

} // namespace

TEST_F(SettingsManagerTest, SensitivityStartsAtOneHalfAndSurvivesAReopenedStore) {
    const TempFolder folder("pocket-settings");
    const auto file = folder / "prefs.db";
    {
        engine::SqlitePrefStore store(file);
        Prefs::SetStore(&store);
        EXPECT_FALSE(SettingsManager::sensitivity().has_value());
        SettingsManager::InitSettings();
        EXPECT_EQ(SettingsManager::sensitivity(), 0.5f);
        SettingsManager::UpdateSensitivity(1.0f);
        EXPECT_EQ(SettingsManager::sensitivity(), 1.0f);
        // Clears the loaded value but not the stored one: the reopened store still yields 1.0
        // below.
        SettingsManager::ClearSettings();
        EXPECT_FALSE(SettingsManager::sensitivity().has_value());
    }
    {
        engine::SqlitePrefStore reopened(file);
        Prefs::SetStore(&reopened);
        SettingsManager::InitSettings();
        EXPECT_EQ(SettingsManager::sensitivity(), 1.0f);
    }
    // The reopened store was destroyed at the end of its block, so Prefs must stop pointing at it.
    Prefs::SetStore(&prefs.store);
}

TEST_F(SettingsManagerTest, AStoredSensitivityOutsideTheSlidersRangeFallsBackToTheDefaultWithOneLine) {
    const struct {
        float stored;
        const char* line;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "Stored sensitivity is not a number, using 0.5"},
        {std::numeric_limits<float>::infinity(), "Stored sensitivity is not a number, using 0.5"},
        {-5.0f, "Stored sensitivity -5 is outside 0.1 to 1, using 0.5"},
        {0.0f, "Stored sensitivity 0 is outside 0.1 to 1, using 0.5"},
        {40.0f, "Stored sensitivity 40 is outside 0.1 to 1, using 0.5"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison below proves that exactly one line was logged.
        log.lines.clear();
        Prefs::SetFloat("Sensitivity", c.stored);
        SettingsManager::InitSettings();
        EXPECT_EQ(SettingsManager::sensitivity(), 0.5f) << c.stored;
        EXPECT_EQ(log.lines, std::vector<std::string>{c.line}) << c.stored;
    }
    // The lower end of the range is itself accepted.
    Prefs::SetFloat("Sensitivity", 0.1f);
    SettingsManager::InitSettings();
    EXPECT_EQ(SettingsManager::sensitivity(), 0.1f);
}
