/*
 * Converts between ads modes and their text through one shared table, so both directions use the
 * same spelling.
 */
#include "sdk/ads/AdsMode.h"

#include <array>
#include <utility>

namespace sdk {

namespace {
constexpr std::array<std::pair<AdsMode, std::string_view>, 4> names{{
    {AdsMode::Ok, "ok"},
    {AdsMode::NoFill, "nofill"},
    {AdsMode::FailShow, "fail-show"},
    {AdsMode::FailLoad, "fail-load"},
}};
} // namespace

// The match is exact and case-sensitive: "NoFill" gives nothing.
std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    for (auto& [mode, name] : names)
        if (name == text)
            return mode;
    return std::nullopt;
}

std::string_view AdsModeName(AdsMode mode) {
    for (auto& [known, name] : names)
        if (known == mode)
            return name;
    // Reached only by a value that has no row in the table.
    return "ok";
}

} // namespace sdk
