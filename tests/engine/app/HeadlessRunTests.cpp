#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/core/SceneDefinition.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {
// One headless frame of an empty scene 0; returns the first random draw the scene's builder makes.
float FirstDrawOfAHeadlessRun(const std::filesystem::path& dataDir) {
    float drawn = -1;
    RegisterSceneDefinition({0, "Empty", [&drawn] {
                                 drawn = Random::value();
                             }});
    AppOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = dataDir;
    App app(options);
    EXPECT_EQ(app.Run([](Engine&, const std::filesystem::path&) {}), 0);
    return drawn;
}
} // namespace

TEST(HeadlessRun, EveryHeadlessRunDrawsTheSameRandomNumbers) {
    const auto dataDir = std::filesystem::temp_directory_path() / "pocket-headless-run-test";
    std::filesystem::remove_all(dataDir);
    Random::InitState(11);
    const float first = FirstDrawOfAHeadlessRun(dataDir);
    Random::InitState(12); // whatever was drawn before, the next run starts from the same seed
    const float second = FirstDrawOfAHeadlessRun(dataDir);
    EXPECT_GE(first, 0.0f);
    EXPECT_EQ(first, second);
    std::filesystem::remove_all(dataDir);
}
