#pragma once
// Registers the game's scenes and templates and configures its services for one run.
#include "content/GameOptions.h"

#include <filesystem>

namespace content {

void Setup(const GameOptions& options, const std::filesystem::path& dataFolder);

} // namespace content
