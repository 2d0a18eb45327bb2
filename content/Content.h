#pragma once
// Registers the game's scenes and templates and configures its services for one run.
#include "engine/app/AppOptions.h"
#include "engine/core/Engine.h"

#include <filesystem>

namespace content {

void Setup(engine::Engine& engine, const engine::AppOptions& options,
           const std::filesystem::path& dataFolder);

} // namespace content
