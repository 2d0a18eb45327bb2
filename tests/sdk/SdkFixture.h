#pragma once
// A headless engine, a fresh data folder and a fresh stand-in configuration for each test.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/SdkConfig.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

struct SdkFixture : ::testing::Test {
    SdkFixture() {
        engine::Log::SetEchoToStderr(false);
        Use();
    }
    ~SdkFixture() override { sdk::SdkConfig::Use({}); }
    // Installs the configuration with this test's data folder.
    void Use(sdk::SdkConfig config = {}) {
        config.dataFolder = folder;
        sdk::SdkConfig::Use(std::move(config));
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
    }

    TempFolder temp{"pocket-sdk"};
    const std::filesystem::path folder = temp.path();
    engine::LogCapture log;
    engine::Engine engine;
};
