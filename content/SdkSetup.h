#pragma once
// Points the stand-in SDKs at the run's data folder and the command line's remote config and ad mode.
#include "engine/app/AppOptions.h"

#include <filesystem>

namespace content {

void ConfigureSdk(const engine::AppOptions& options, const std::filesystem::path& dataFolder);

} // namespace content
