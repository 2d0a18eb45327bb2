#pragma once
// A headless engine, a fresh data folder and a fresh stand-in configuration for each test.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/SdkConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

struct SdkFixture : ::testing::Test {
    SdkFixture() {
        engine::Log::SetEchoToStderr(false);
        folder = std::filesystem::temp_directory_path() /
                 ("pocket-sdk-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Use();
    }
    ~SdkFixture() override {
        sdk::SdkConfig::Use({});
        std::filesystem::remove_all(folder);
    }
    // Installs the configuration with this test's data folder.
    void Use(sdk::SdkConfig config = {}) {
        config.dataFolder = folder;
        sdk::SdkConfig::Use(std::move(config));
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
    engine::LogCapture log;
    engine::Engine engine;
};
