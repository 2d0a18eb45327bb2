#pragma once
// The name a player reads on tiles and prize cards, made from a template's name: "SniperRifle" reads
// "Sniper Rifle". Templates keep their one-word names, which scripts and saves refer to.
#include <string>

namespace content {

std::string DisplayName(const std::string& templateName);

} // namespace content
