#pragma once
// Points the stand-in SDKs at the run's data folder and the command line's remote config and ad mode.
#include "content/GameOptions.h"

#include <filesystem>

namespace content {

void ConfigureSdk(const GameOptions& options, const std::filesystem::path& dataFolder);

} // namespace content
