#pragma once
// How the simulated ad network behaves: ads load and show; no ad ever fills; loaded ads fail to show;
// every load fails with a network error.
#include <optional>
#include <string_view>

namespace sdk {

enum class AdsMode { Ok, NoFill, FailShow, FailLoad };

// "ok", "nofill", "fail-show" or "fail-load"; none for anything else.
std::optional<AdsMode> ParseAdsMode(std::string_view text);
std::string_view AdsModeName(AdsMode mode);

} // namespace sdk
