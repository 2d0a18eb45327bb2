#include "engine/prefs/SqlitePrefStore.h"
#include "game/settings/SettingsManager.h"
#include "tests/support/StateTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

using engine::Prefs;
using GameSettings::SettingsManager;

namespace {

class SettingsManagerTest : public ::testing::Test, public state_test::StateTest {
protected:
    void TearDown() override { SettingsManager::ClearSettings(); }
};

} // namespace

TEST_F(SettingsManagerTest, SensitivityStartsAtOneHalfAndSurvivesAReopenedStore) {
    const auto file =
        std::filesystem::temp_directory_path() /
        ("state-sensitivity-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(reinterpret_cast<uintptr_t>(this)) + ".db");
    std::filesystem::remove(file);
    {
        engine::SqlitePrefStore store(file);
        Prefs::SetStore(&store);
        EXPECT_FALSE(SettingsManager::sensitivity().has_value());
        SettingsManager::InitSettings();
        EXPECT_EQ(SettingsManager::sensitivity(), 0.5f);
        SettingsManager::UpdateSensitivity(1.0f);
        EXPECT_EQ(SettingsManager::sensitivity(), 1.0f);
        SettingsManager::ClearSettings();
        EXPECT_FALSE(SettingsManager::sensitivity().has_value());
    }
    {
        engine::SqlitePrefStore reopened(file);
        Prefs::SetStore(&reopened);
        SettingsManager::InitSettings();
        EXPECT_EQ(SettingsManager::sensitivity(), 1.0f);
    }
    Prefs::SetStore(&prefs.store);
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
}

TEST_F(SettingsManagerTest, ANonFiniteStoredSensitivityFallsBackToTheDefault) {
    Prefs::SetFloat("Sensitivity", std::numeric_limits<float>::quiet_NaN());
    SettingsManager::InitSettings();
    EXPECT_EQ(SettingsManager::sensitivity(), 0.5f);
    EXPECT_TRUE(log.Contains("Stored sensitivity is not a number, using 0.5"));
}
